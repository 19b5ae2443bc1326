#pragma once
// The acoustical memory test's settings dialog: duration, block size (five option
// buttons), digits, vowels and the announcement speed on a three-step slider.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace cv {

class modAkM;

class frmAkMStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmAkMStart(modAkM& module);

    // The set option with the highest index, -1 when none is.
    int selectedPattern() const;

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtGroesse = nullptr;
    std::array<QRadioButton*, 5> optModus {};
    QCheckBox* chkZiffern = nullptr;
    QCheckBox* chkVokale = nullptr;
    QLabel* lblTxtGeschwindigkeit = nullptr;
    QSlider* sldGeschwindigkeit = nullptr;
    QLabel* lblTxtSchnell = nullptr;
    QLabel* lblTxtLangsam = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
