#pragma once
// The visual memory test's settings dialog: four option groups side by side (duration
// and time per round, each with a free entry that is enabled only while its "Freely
// selectable:" option is chosen; the kinds of pictures; the degree of difficulty with
// its slider).
#include "families/common/SettingsDialogBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace cv {

class modViM;

class frmViMStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmViMStart(modViM& module);

    void optDauer_Click(int index);
    void optGeschwindigkeit_Click(int index);
    void optLevel_Click(int index);

    QGroupBox* fraDauer = nullptr;
    std::array<QRadioButton*, 4> optDauer {};
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QGroupBox* fraGeschwindigkeit = nullptr;
    std::array<QRadioButton*, 4> optGeschwindigkeit {};
    QLineEdit* txtGeschwindigkeit = nullptr;
    QLabel* lblAufblendungen = nullptr;
    QGroupBox* fraDarstellung = nullptr;
    std::array<QRadioButton*, 3> optGrafiken {}; // by value: 0 both, 1 symbols, 2 graphics
    QGroupBox* fraSchwierigkeitsgrad = nullptr;
    QLabel* lblErklaerung = nullptr;
    std::array<QRadioButton*, 2> optLevel {}; // 0 select degree, 1 random
    QSlider* sldLevel = nullptr;

protected:
    void setEnglishTexts() override;
    BoxIcon checkIcon() const override { return BoxIcon::Warning; }
};

} // namespace cv
