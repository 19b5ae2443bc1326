#pragma once
// The word-problem test's settings dialog: mode, topics, type of tasks, degree of
// difficulty, and for the instructor the run's duration.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modWisTextaufgaben;

class frmWisTextaufgabenStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmWisTextaufgabenStart(modWisTextaufgaben& module);

    // OK: the table's checks, the instructor's duration, then the frame's road.
    void cmdOK_Click() override;
    void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) override;
    void cmdMarkierenAlle_Click();
    void cmdMarkierenKeine_Click();

    std::array<QRadioButton*, 2> optModus {};
    std::array<QCheckBox*, 8> chkTyp {}; // by topic number
    QPushButton* cmdMarkierenAlle = nullptr;
    QPushButton* cmdMarkierenKeine = nullptr;
    std::array<QRadioButton*, 3> optTyp {};
    std::array<QRadioButton*, 3> optLevel {};
    QWidget* picAC = nullptr;
    QLineEdit* txtDauer = nullptr;

protected:
    void setEnglishTexts() override;

private:
    modWisTextaufgaben& m_ta;
    QLabel* lblTxtModus = nullptr;
    QLabel* lblTxtThemengebiete = nullptr;
    QLabel* lblTxtAufgabentyp = nullptr;
    QLabel* lblTxtSchwierigkeitsgrad = nullptr;
};

} // namespace cv
