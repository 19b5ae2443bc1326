#pragma once
// The instrument coordination settings dialog: duration, unlimited time, all levels or
// one of nine, preset targets, turbulence, the four rate sliders, random rates at every
// level and the acoustic task.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace cv {

class modMIC;

class frmMICStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmMICStart(modMIC& module);

    QLineEdit* txtDauer = nullptr;
    QCheckBox* chkUnbegrenzt = nullptr;
    QCheckBox* chkGesamt = nullptr;
    std::array<QLabel*, 3> lblModus {};
    std::array<QRadioButton*, 9> optModus {};
    QLineEdit* txtKurs = nullptr;
    QLineEdit* txtHoehe = nullptr;
    QLineEdit* txtFahrt = nullptr;
    QCheckBox* chkTurbulenzen = nullptr;
    QSlider* sldTurbulenzen = nullptr;
    QSlider* sldMaxRate = nullptr;
    QSlider* sldTraegheit = nullptr;
    QSlider* sldPunkt = nullptr;
    QCheckBox* chkAutoParameters = nullptr;
    QCheckBox* chkAkustik = nullptr;

    // View-only also disables "Restore defaults", so the configuration shown stays as it is.
    void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) override;

    void chkGesamt_Click();
    void chkUnbegrenzt_Click();
    void chkTurbulenzen_Click();

protected:
    void setEnglishTexts() override;
    // A run through all levels lasts twelve levels of 90 s.
    int runSeconds() const override;

private:
    QList<QLabel*> m_labels;
};

} // namespace cv
