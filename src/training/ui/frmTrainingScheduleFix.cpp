/*
 * Lets the user pick the selected plan's next training date. Row i of lstDates is schedule date i,
 * so the chosen row number is stored directly as NextDateIndex and the plans are saved. If nothing
 * is selected, OK changes nothing and only refreshes the view and closes.
 */
#include "frmTrainingScheduleFix.h"

#include "training/PlanModel.h"
#include "training/Schedule.h"

#include <QListWidget>
#include <QPushButton>

namespace cv {

frmTrainingScheduleFix::frmTrainingScheduleFix(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts)
    : PlanDialog(opener, prompts, QStringLiteral("Set up next training date"), QSize(241, 353))
    , m_model(model)
{
    lblTxtWeekday = label(
        QStringLiteral("Select the date which represents the next training date:"), QRect(16, 16, 209, 57));
    lstDates = new QListWidget(this);
    lstDates->setGeometry(16, 72, 209, 214);
    lstDates->setFont(arial(9));
    lblTxt24Hour = label(QStringLiteral("(24-hour notation)"), QRect(16, 288, 105, 17));
    cmdOK = button(QStringLiteral("OK"), QRect(152, 312, 73, 25), true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingScheduleFix::cmdOK_Click);

    // Entry i stands for schedule date i.
    if (const TrainingPlan* plan = m_model.selectedPlan()) {
        // GetScheduleDateDay gives a negative day past the last date, which ends the loop. With
        // three dates, indices 0, 1 and 2 are listed and index 3 stops it.
        for (int i = 0; GetScheduleDateDay(plan->Schedule, i) >= 0; ++i)
            lstDates->addItem(
                ScheduleDateText(GetScheduleDateDay(plan->Schedule, i), GetScheduleDateTime(plan->Schedule, i)));
    }
    // No row starts selected, so OK without a choice leaves NextDateIndex as it was.
    lstDates->setCurrentRow(-1);
}

void frmTrainingScheduleFix::cmdOK_Click()
{
    TrainingPlan* plan = m_model.selectedPlan();
    const QList<QListWidgetItem*> selected = lstDates->selectedItems();
    if (plan && !selected.isEmpty()) {
        plan->NextDateIndex = int16(lstDates->row(selected.first()));
        // Saved at once, so reopening the tab does not lose the choice.
        m_model.SaveTrainingPlans();
    }
    if (PlanView* view = m_model.view())
        view->ShowPlanProperties();
    close();
}

} // namespace cv
