#pragma once
// The mental arithmetic test's settings dialog: duration, output on screen or spoken with
// its speed, numbers per problem and the upper bound of the range, the six operations,
// the input time per operation, the warning sound and the feedback after each problem.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modKRe;

class frmKReStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmKReStart(modKRe& module);

    static QString longGenerationQuestion();

    QLineEdit* txtDauer = nullptr;
    std::array<QRadioButton*, 2> optOutput {};
    QComboBox* cmbSpeed = nullptr;
    QLineEdit* txtAnzZahlen = nullptr;
    QLineEdit* txtZahlenVon = nullptr;
    QLineEdit* txtZahlenBis = nullptr;
    std::array<QCheckBox*, 6> chkOperator {};
    QLineEdit* txtEingabezeit = nullptr;
    QCheckBox* chkSignal = nullptr;
    QLineEdit* txtSignal = nullptr;
    QCheckBox* chkFeedback = nullptr;

protected:
    void setEnglishTexts() override;
    // With a range above 1000 and multiplication or division the user may go back.
    bool confirmInputs() override;
    BoxIcon checkIcon() const override { return BoxIcon::Information; }
    int runSeconds() const override;

private:
    modKRe& m_kre;
    QList<QLabel*> m_labels;
};

} // namespace cv
