#pragma once
// The instruments concentration test's settings dialog: duration, number of dials and of
// hand positions (editable lists), and the display mode with its display time.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modInS;

class frmInSStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmInSStart(modInS& module);

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtInstrumente = nullptr;
    QLabel* lblTxtAnzahlInstrumente = nullptr;
    QComboBox* cmbAnzInstrumente = nullptr;
    QLabel* lblTxtAnzahlZeigerstellungen = nullptr;
    QComboBox* cmbAnzZahlen = nullptr;
    QLabel* lblTxtAnzeigemodus = nullptr;
    QWidget* picModusBox = nullptr;
    std::array<QRadioButton*, 2> optModus {};
    QLineEdit* txtEinblendedauer = nullptr;
    QLabel* lblTxtSek = nullptr;

    // The display time counts only when the display is limited.
    void optModus_Click(int index);
    // Viewing a stored result's configuration locks the lists as well as their texts.
    void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) override;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
