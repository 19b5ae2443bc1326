#pragma once
// The optical perception test's settings dialog: duration, display time, shape, the
// critical feature, the digit positions, the number of visible digits, successive values
// and the zero point. The option rules keep at most one critical feature ticked (a
// ticked one fixes the shape on "both shapes"), and the digit count in line with the
// digit-position boxes; they run on every change, made by the user or by code.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace cv {

class modOWT;

class frmOWTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmOWTStart(modOWT& module);

    void chkNurForm_Click();
    void chkNurFarbe_Click();
    void chkFormUndFarbe_Click();
    void chk2Dahinter_Click();
    void chk2Davor_Click();
    void chkGegenueber_Click();
    void scrAnzeigen_Scroll();
    void scrZiffern_Scroll();

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblAnzeigedauer = nullptr;
    QScrollBar* scrAnzeigen = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblAnzeigen = nullptr;
    QLabel* lblSekunden = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblForm = nullptr;
    std::array<QRadioButton*, 3> optForm {};
    QLabel* picRund = nullptr;
    QLabel* picEckig = nullptr;
    QCheckBox* chkNurForm = nullptr;
    QLabel* lblNurFormZeile2 = nullptr;
    QCheckBox* chkNurFarbe = nullptr;
    QLabel* lblNurFarbeZeile2 = nullptr;
    QCheckBox* chkFormUndFarbe = nullptr;
    QLabel* lblZweiStellen = nullptr;
    QCheckBox* chk2Dahinter = nullptr;
    QCheckBox* chk2Davor = nullptr;
    QCheckBox* chkGegenueber = nullptr;
    QLabel* lblSichtbareZiffern = nullptr;
    QScrollBar* scrZiffern = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* lblZiffern = nullptr;
    QLabel* Label14 = nullptr;
    QCheckBox* chkOWTTwoTargetInstrumentsNotSame = nullptr;
    QLabel* lblAufeinanderfolgendeZeile2 = nullptr;
    QCheckBox* chkNullpunkt = nullptr;
    QLabel* lblNullpunktZeile2 = nullptr;

protected:
    void setEnglishTexts() override;

private:
    void criticalFeatureRule(QCheckBox* x, QCheckBox* y, QCheckBox* z);
    void digitPositionRule(QCheckBox* o, QCheckBox* p);
    void recount();
    void setShapeOptionsEnabled(bool enabled);
};

} // namespace cv
