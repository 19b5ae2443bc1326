#pragma once
// The dice arithmetic test's settings dialog: duration, the dice-count option, the side
// on which the result is marked and the feedback after every answer.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cv {

class modWSu;

class frmWSuStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmWSuStart(modWSu& module);

    // The selected option of each group, -1 when none is.
    int selectedAnzahl() const;
    int selectedMarkieren() const;

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtAnzahlWuerfel = nullptr;
    QWidget* Frame1 = nullptr;
    std::array<QRadioButton*, 6> optAnzahlWuerfel {};
    QLabel* lblTxtMarkierungsseite = nullptr;
    std::array<QRadioButton*, 2> optMarkieren {};
    QCheckBox* chkFeedback = nullptr;

protected:
    void setEnglishTexts() override;
    // The stored duration itself (the received one in participant mode).
    int runSeconds() const override;

private:
    modWSu& m_wsu;
};

} // namespace cv
