#pragma once
// The running memory span test's settings dialog: duration in minutes, seconds between
// two announced digits and the no-zero box.
#include "families/common/SettingsDialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace cv {

class modRMS;

class frmRMSStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmRMSStart(modRMS& module);

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblZeitlicherAbstand = nullptr;
    QLineEdit* txtWartezeit = nullptr;
    QLabel* lblSekunden = nullptr;
    QCheckBox* chkNull = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
