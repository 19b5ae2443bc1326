#pragma once
// The aircraft positioning test's settings dialog: duration and turn symbols per task.
#include "families/common/SettingsDialogBase.h"

class QLabel;
class QLineEdit;

namespace cv {

class modFPT;

class frmFPTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmFPTStart(modFPT& module);

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtDrehungen = nullptr;
    QLineEdit* txtDrehungen = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
