#pragma once
// The symbols memory test's settings dialog: duration, the n-back levels and how the run
// moves between them, symbols per round, different symbols, display and answer time.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modSGT;

class frmSGTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmSGTStart(modSGT& module);

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblGedaechtnisleistung = nullptr;
    std::array<QCheckBox*, 4> chkBack {}; // 2 to 5 back
    std::array<QRadioButton*, 2> optModus {};
    QLabel* lblModus0_Line2 = nullptr;
    QLabel* lblModus1_Line2 = nullptr;
    QLabel* lblSymbole = nullptr;
    QLabel* lblAnzahlSymbole = nullptr;
    QLineEdit* txtAnzahlSymbole = nullptr;
    QLabel* lblUnterschiedlicheSymbole = nullptr;
    QComboBox* cmbAnzahlUnterschiedliche = nullptr;
    QLabel* lblGeschwindigkeit = nullptr;
    QLabel* lblEinblendedauer = nullptr;
    QLineEdit* txtEinblendedauer = nullptr;
    QLabel* lblSek1 = nullptr;
    QLabel* lblMaxEingabedauer = nullptr;
    QLineEdit* txtEingabedauer = nullptr;
    QLabel* lblSek2 = nullptr;

protected:
    void setEnglishTexts() override;
    int runSeconds() const override;

private:
    modSGT& m_sgt;
};

} // namespace cv
