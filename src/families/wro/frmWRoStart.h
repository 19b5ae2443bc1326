#pragma once
// The cube rotation test's settings dialog: duration, automatic commands and the wait
// between them, text or spoken commands, rotation commands per round.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modWRo;

class frmWRoStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmWRoStart(modWRo& module);

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QCheckBox* chkAutomatisch = nullptr;
    QLabel* lblTxtWartezeit = nullptr;
    QLineEdit* txtWartezeit = nullptr;
    QLabel* lblTxtSekunden = nullptr;
    QLabel* lblTxtAusgabe = nullptr;
    std::array<QRadioButton*, 2> optBefehle {}; // optically, acoustically
    QLabel* lblTxtRotationen = nullptr;
    QLineEdit* txtRotationen = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
