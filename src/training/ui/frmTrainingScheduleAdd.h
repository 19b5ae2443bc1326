#pragma once
// The add-date dialog of the schedule editor: one time of day for the ticked weekdays,
// appended to the editor's weekday lists. Nothing reaches the plan before the editor's
// OK.
#include "PlanDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cv {

class frmTrainingSchedule;

class frmTrainingScheduleAdd : public PlanDialog {
    Q_OBJECT
public:
    frmTrainingScheduleAdd(frmTrainingSchedule* editor, PlanTabPrompts& prompts);

    void setTicked(int weekday, bool ticked);
    void cmdOK_Click();

    QLabel* lblTxtWeekday = nullptr;
    QListWidget* lstDays = nullptr;
    QLineEdit* txtHours = nullptr;
    QLineEdit* txtMinutes = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    QPointer<frmTrainingSchedule> m_editor;
};

} // namespace cv
