#pragma once
// The symbol addition test's settings dialog: duration, number of symbols, the symbol
// set (three option buttons with the pictures of each set) and rearranging.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modSAd;

class frmSAdStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmSAdStart(modSAd& module);

    // The selected set, -1 when none is.
    int selectedSet() const;

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblAnzahlSymbole = nullptr;
    QLineEdit* txtAnzahlSymbole = nullptr;
    QLabel* lblVerwendeterSymbolsatz = nullptr;
    std::array<QRadioButton*, 3> optSymbolsatz {};
    QCheckBox* chkNeuAnordnen = nullptr;

protected:
    void setEnglishTexts() override;
    // The stored duration itself (the received one in participant mode).
    int runSeconds() const override;

private:
    modSAd& m_sad;
};

} // namespace cv
