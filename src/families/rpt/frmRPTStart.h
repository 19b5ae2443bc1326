#pragma once
// The relative dot position test's settings dialog: duration, the number of dot
// positions (2, 4, 8, 12 or a free number of one or two digits) and the input mode.
// The sorted buttons are offered only with a fixed number of positions, the clock
// buttons only with 12.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modRPT;

class frmRPTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmRPTStart(modRPT& module);

    // The rule of the positions' options: which input modes they allow.
    void optPunkte_Click(int index);

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblPunktpositionen = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QRadioButton*, 5> optPunkte {};
    QLineEdit* txtPunkte = nullptr;
    QLabel* lblEingabeart = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QRadioButton*, 4> optEingabe {};

protected:
    void setEnglishTexts() override;
};

} // namespace cv
