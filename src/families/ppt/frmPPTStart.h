#pragma once
// The dice folding test's settings dialog: duration, the nine net categories (each
// with a sketch of its first net), simplification and feedback.
#include "PptTasks.h"

#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace cv {

class modPPT;

class frmPPTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmPPTStart(modPPT& module);

    // No category ticked: the message, the focus on the first category, the dialog stays.
    void cmdOK_Click() override;
    void cmdSetzen_Click();
    void cmdEntfernen_Click();

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblGrundflaechen = nullptr;
    std::array<QCheckBox*, PptNetCategories> chkArt {};
    QPushButton* cmdSetzen = nullptr;
    QPushButton* cmdEntfernen = nullptr;
    QCheckBox* chkGleicheLage = nullptr;
    QCheckBox* chkLoesungAnzeigen = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
