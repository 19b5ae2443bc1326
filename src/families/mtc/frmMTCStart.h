#pragma once
// The multitasking coordination test's settings dialog: the level on a slider beside
// the five level captions, the duration in minutes and the swap of the horizon's up and
// down steering.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace cv {

class modMTC;

class frmMTCStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmMTCStart(modMTC& module);

    QLabel* lblTeststufen = nullptr;
    QLabel* lblWahl = nullptr;
    QSlider* sldEinstieg = nullptr;
    std::array<QLabel*, 5> lblStufe {};
    QLabel* lblHinweis = nullptr;
    QLabel* lblTestdauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QCheckBox* chkVertauschen = nullptr;
    QLabel* lblVertauschenZeile2 = nullptr;

protected:
    void setEnglishTexts() override;
    // The stored duration itself (the received one in participant mode).
    int runSeconds() const override;

private:
    modMTC& m_mtc;
};

} // namespace cv
