#pragma once
// The add-test dialog: the tests the selected plan does not hold yet, each with a check
// box; OK appends the ticked ones to the plan with their default goal and passes.
#include "PlanDialog.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace cv {

class PlanModel;

class frmTrainingAddTest : public PlanDialog {
    Q_OBJECT
public:
    frmTrainingAddTest(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts);

    // Fills the list with the offered test names (the list sorts them alphabetically,
    // without regard to case).
    void fill(const QStringList& names);
    // Ticks or unticks the entry with this name.
    void setTicked(const QString& name, bool ticked);
    // The ticked names in list order.
    QStringList tickedNames() const;

    void cmdOK_Click();

    QLabel* lblTxtInfo = nullptr;
    QListWidget* lstTests = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    PlanModel& m_model;
};

} // namespace cv
