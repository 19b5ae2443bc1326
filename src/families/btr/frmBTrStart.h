#pragma once
// The character tracking test's settings dialog: the table of the sixteen levels with
// the first and last level on two vertical sliders beside it, the minutes per level and
// the vowels.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace cv {

class modBTr;

class frmBTrStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmBTrStart(modBTr& module);

    QLabel* lblTxtTeststufen = nullptr;
    QSlider* sldEinstieg = nullptr;
    QSlider* sldAusstieg = nullptr;
    std::array<QLabel*, 16> lblStufe {};
    std::array<QLabel*, 16> lblTxtAbfrageArt {};
    std::array<QLabel*, 16> lblTxtAbfrageWiedergabe {};
    QLabel* lblTxtHinweis = nullptr;
    QLabel* lblTxtDauerProStufe = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtSpezielleBuchstaben = nullptr;
    QCheckBox* chkVokale = nullptr;

protected:
    void setEnglishTexts() override;
    // The whole run: the stored seconds per level times the levels of the range.
    int runSeconds() const override;

private:
    modBTr& m_btr;
};

} // namespace cv
