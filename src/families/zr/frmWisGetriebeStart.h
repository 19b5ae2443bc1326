#pragma once
// The gear-train test's settings dialog: mode, wheel kinds, task types, degree of
// difficulty with the user-defined numbers, and for the instructor the run's duration.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modWisGetriebe;

class frmWisGetriebeStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmWisGetriebeStart(modWisGetriebe& module);

    // OK: the checks (the instructor's duration after the table's), then the frame's road.
    void cmdOK_Click() override;
    // The user-defined numbers are open for the user-defined level only.
    void optLevel_Click(int index);

    std::array<QRadioButton*, 2> optModus {};
    std::array<QCheckBox*, 3> chkArt {};
    QCheckBox* chkArtGemischt = nullptr;
    std::array<QCheckBox*, 6> chkTyp {};
    std::array<QRadioButton*, 4> optLevel {};
    QLineEdit* txtRaeder = nullptr;
    QLineEdit* txtRaederAbweichung = nullptr;
    QLineEdit* txtRadius = nullptr;
    QLineEdit* txtRadiusAbweichung = nullptr;
    QLineEdit* txtZaehne = nullptr;
    QLineEdit* txtZaehneAbweichung = nullptr;
    QWidget* picAC = nullptr;
    QLineEdit* txtDauer = nullptr;

protected:
    void setEnglishTexts() override;
    QString digitsOnlyMessage() const override;

private:
    modWisGetriebe& m_zr;
    QLabel* lblModus = nullptr;
    QLabel* lblRaederArt = nullptr;
    QLabel* lblAufgabentypen = nullptr;
    QLabel* lblSchwierigkeitsgrad = nullptr;
    std::array<QLabel*, 8> m_userLabels {};
};

} // namespace cv
