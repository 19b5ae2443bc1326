#pragma once
// The operative multitasking test's settings dialog: the duration in minutes.
#include "families/common/SettingsDialogBase.h"

class QLabel;
class QLineEdit;

namespace cv {

class modTOM;

class frmTOMStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmTOMStart(modTOM& module);

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;

protected:
    void setEnglishTexts() override;
    // The stored duration itself (the received one in participant mode).
    int runSeconds() const override;

private:
    modTOM& m_tom;
};

} // namespace cv
