#pragma once
// The triangle test's settings dialog: duration, the three properties, rule display
// time, triangle time and the inputs per rule block.
#include "families/common/SettingsDialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace cv {

class modDET;

class frmDETStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmDETStart(modDET& module);

    // Fewer than two properties: the message, all three boxes checked, the dialog stays.
    void cmdOK_Click() override;

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtEigenschaften = nullptr;
    QCheckBox* chkAusrichtung = nullptr;
    QCheckBox* chkFarbe = nullptr;
    QCheckBox* chkPunkte = nullptr;
    QLabel* lblTxtAnzeigedauerRegeln = nullptr;
    QLineEdit* txtAnzeigedauer = nullptr;
    QLabel* lblTxtSekunden1 = nullptr;
    QLabel* lblTxtAnzeigedauerDreieck = nullptr;
    QLineEdit* txtMaxAnzeigezeit = nullptr;
    QLabel* lblTxtSekunden2 = nullptr;
    QLabel* lblTxtNeueRegeln = nullptr;
    QLineEdit* txtNeueRegeln = nullptr;
    QLabel* lblTxtDurchgaenge = nullptr;

protected:
    void setEnglishTexts() override;
    // The stored duration itself (the received one in participant mode), not the box's
    // minutes.
    int runSeconds() const override;

private:
    modDET& m_det;
};

} // namespace cv
