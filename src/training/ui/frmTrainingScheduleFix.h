#pragma once
// The next-date dialog: lists the dates of the selected plan's schedule; OK makes the
// chosen one the plan's next training date and saves the plans.
#include "PlanDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace cv {

class PlanModel;

class frmTrainingScheduleFix : public PlanDialog {
    Q_OBJECT
public:
    frmTrainingScheduleFix(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts);

    void cmdOK_Click();

    QLabel* lblTxtWeekday = nullptr;
    QListWidget* lstDates = nullptr;
    QLabel* lblTxt24Hour = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    PlanModel& m_model;
};

} // namespace cv
