/*
 * Builds the schedule editor: two radio buttons choose between a deactivated and an active
 * schedule, seven weekday lists hold the time entries, and three boxes hold the repeat interval.
 * The constructor fills these from the selected plan and records the plan's current next date in
 * g_oldDate. cmdOK_Click checks the input, writes the schedule string, places NextDateIndex
 * against that record, resets CyclePosition and saves. A mouse press on one weekday list clears
 * the selection of the others, so cmdRemove_Click finds at most one selected entry.
 * frmTrainingScheduleAdd appends its entries straight into lstDay.
 */
#include "frmTrainingSchedule.h"

#include "PlanTabPrompts.h"
#include "frmTrainingScheduleAdd.h"
#include "training/PlanModel.h"
#include "training/Schedule.h"
#include "core/Helpers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {
// The date the plan was at when the editor last opened on a plan that was at a date.
// Kept from one opening to the next, as the editor's own variables are.
ScheduleMark g_oldDate;
} // namespace

frmTrainingSchedule::frmTrainingSchedule(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts)
    : PlanDialog(opener, prompts, QStringLiteral("Training schedule"), QSize(689, 425))
    , m_model(model)
{
    lblTxtIntroduction = label(QStringLiteral("Here you have the possibility of setting up the weekly dates for the "
                                              "execution of the selected training plan."),
        QRect(16, 16, 657, 41), true);
    optActivation[0] = new QRadioButton(QStringLiteral("Deactivate schedule (only aperiodic practice)"), this);
    optActivation[0]->setGeometry(16, 56, 593, 17);
    optActivation[1] = new QRadioButton(QStringLiteral("Activate schedule"), this);
    optActivation[1]->setGeometry(16, 80, 593, 17);
    // The default is the active schedule; setScheduleString overrides it when a plan is selected.
    // With no plan, the lists stay empty, so OK refuses until the schedule is deactivated or a
    // date is added.
    optActivation[1]->setChecked(true);
    // Each lambda captures its own i, so one slot serves both buttons. clicked fires only on user
    // clicks, not on setChecked.
    for (int i = 0; i < 2; ++i)
        connect(optActivation[i], &QRadioButton::clicked, this, [this, i] { optActivation_Click(i); });

    static const char* const names[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    for (int d = 0; d < 7; ++d) {
        const int left = 16 + 96 * d;
        lblTxtDay[d] = label(QString::fromLatin1(names[d]), QRect(left, 120, d == 1 ? 129 : 121, 17), true);
        lstDay[d] = new QListWidget(this);
        lstDay[d]->setGeometry(left, 136, 81, 79);
        lstDay[d]->setFont(arial(9));
        // Entries are kept sorted by their text whatever order they are added in, and lists()
        // reads them in that order.
        lstDay[d]->setSortingEnabled(true);
        // Mouse presses reach a list widget through its viewport, so the filter is installed
        // there, not on the list itself.
        lstDay[d]->viewport()->installEventFilter(this);
    }
    cmdAdd = button(QStringLiteral("Add new date..."), QRect(16, 232, 177, 27));
    cmdRemove = button(QStringLiteral("Remove selected date"), QRect(208, 232, 177, 27));
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, &frmTrainingSchedule::cmdRemove_Click);
    QLabel* hour24 = label(QStringLiteral("(24-hour notation)"), QRect(568, 232, 105, 17));
    hour24->setAlignment(Qt::AlignRight | Qt::AlignTop);

    label(QStringLiteral("Below you can set up how often a passed test has to be repeated."), QRect(16, 304, 657, 25),
        true);
    label(QStringLiteral("Repeat a passed test every:"), QRect(16, 328, 377, 25));
    auto box = [this](QRect geometry) {
        auto* t = new QLineEdit(QStringLiteral("00"), this);
        t->setFont(arial(9));
        t->setGeometry(geometry);
        return t;
    };
    txtDays = box(QRect(288, 326, 25, 22));
    label(QStringLiteral("Days"), QRect(320, 328, 65, 25));
    txtHours = box(QRect(360, 326, 25, 22));
    label(QStringLiteral("Hours"), QRect(392, 328, 65, 25));
    txtMinutes = box(QRect(448, 326, 25, 22));
    label(QStringLiteral("Minutes"), QRect(480, 328, 65, 25));
    cmdOK = button(QStringLiteral("OK"), QRect(576, 384, 97, 25), true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingSchedule::cmdOK_Click);

    QWidget* order[] = { cmdOK, optActivation[0], optActivation[1], lstDay[0], lstDay[1], lstDay[2], lstDay[3],
        lstDay[4], lstDay[5], lstDay[6], cmdAdd, cmdRemove, txtDays, txtHours, txtMinutes };
    // Links consecutive pairs: 15 widgets give 14 setTabOrder calls, from OK through the radios,
    // lists and buttons to the minutes box.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    cmdOK->setFocus();

    // Without a selected plan the dialog keeps its defaults: active, empty lists, "00" in each
    // box.
    if (const TrainingPlan* plan = m_model.selectedPlan()) {
        setScheduleString(plan->Schedule);
        const RepeatBoxes boxes = RepeatBoxesFromMinutes(plan->RepeatMinutes);
        txtDays->setText(boxes.days);
        txtHours->setText(boxes.hours);
        txtMinutes->setText(boxes.minutes);
        // A value of -1 means the plan has no next date. Otherwise that date's day and time are
        // recorded, so cmdOK_Click can locate it again in the edited schedule through
        // KeptNextDateIndex. If the time text does not parse, time keeps its earlier value.
        if (plan->NextDateIndex >= 0) {
            const QString t = GetScheduleDateTime(plan->Schedule, plan->NextDateIndex);
            if (const auto value = ToInt32(t))
                g_oldDate.time = *value;
            g_oldDate.day = GetScheduleDateDay(plan->Schedule, plan->NextDateIndex);
        }
    }
}

ScheduleLists frmTrainingSchedule::lists() const
{
    ScheduleLists lists;
    // Only the deactivate button is tested, so active is true whenever the first radio is
    // unchecked.
    lists.active = !optActivation[0]->isChecked();
    for (int d = 0; d < 7; ++d)
        for (int i = 0; i < lstDay[d]->count(); ++i)
            lists.days[std::size_t(d)].append(lstDay[d]->item(i)->text());
    return lists;
}

QString frmTrainingSchedule::getScheduleString() const
{
    return ScheduleStringFromLists(lists());
}

// Items are added to whatever the lists already hold, not put in their place. setChecked does not
// emit clicked, so optActivation_Click is called directly to enable or disable the lists.
void frmTrainingSchedule::setScheduleString(const QString& s)
{
    const ScheduleLists parsed = ScheduleListsFromString(s);
    for (int d = 0; d < 7; ++d)
        lstDay[d]->addItems(parsed.days[std::size_t(d)]);
    const int index = parsed.active ? 1 : 0;
    optActivation[index]->setChecked(true);
    optActivation_Click(index);
}

// Deactivating only disables the controls. The entries stay and lists() still writes them into the
// schedule string.
void frmTrainingSchedule::optActivation_Click(int index)
{
    const bool on = index == 1;
    for (QListWidget* list : lstDay)
        list->setEnabled(on);
    cmdAdd->setEnabled(on);
    cmdRemove->setEnabled(on);
}

// The event is always passed on, so the pressed list still selects its own item after the others
// are cleared.
bool frmTrainingSchedule::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int d = 0; d < 7; ++d)
            if (watched == lstDay[d]->viewport())
                lstDay_MouseDown(d);
    }
    return PlanDialog::eventFilter(watched, event);
}

void frmTrainingSchedule::lstDay_MouseDown(int index)
{
    for (int d = 0; d < 7; ++d) {
        if (d != index) {
            lstDay[d]->clearSelection();
            lstDay[d]->setCurrentRow(-1);
        }
    }
}

// Deletes a single entry, the first selected one in weekday order. lstDay_MouseDown normally
// leaves at most one selected across the lists.
void frmTrainingSchedule::cmdRemove_Click()
{
    for (QListWidget* list : lstDay) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty()) {
            // takeItem only detaches the item, so delete is what frees it.
            delete list->takeItem(list->row(selected.first()));
            return;
        }
    }
}

frmTrainingScheduleAdd* frmTrainingSchedule::cmdAdd_Click()
{
    auto* dialog = new frmTrainingScheduleAdd(this, m_prompts);
    // open() returns at once, leaving the editor free to run while the add dialog is shown.
    dialog->open();
    return dialog;
}

void frmTrainingSchedule::cmdOK_Click()
{
    const QString notCorrect = QStringLiteral("The input for the repetition of passed tests is not correct!");
    const ScheduleLists current = lists();
    // An active schedule needs at least one entry. A deactivated one may be empty.
    if (current.active && current.empty()) {
        m_prompts.showMessage(QStringLiteral("Either at least one training date must be set up, or however the "
                                             "schedule has to be deactivated."),
            QString(), PlanPrompts::Icon::Information);
        return;
    }
    // Every input is checked before the plan changes: a refused OK leaves it as it was.
    RepeatBoxes boxes { txtDays->text(), txtHours->text(), txtMinutes->text() };
    // The hours and minutes boxes are refilled from boxes after the conversion. Whatever
    // RepeatMinutesFromBoxes leaves in them shows even when the input is refused.
    const auto repeatMinutes = RepeatMinutesFromBoxes(boxes);
    txtHours->setText(boxes.hours);
    txtMinutes->setText(boxes.minutes);
    if (!repeatMinutes) {
        m_prompts.showMessage(notCorrect, QString(), PlanPrompts::Icon::Information);
        return;
    }

    if (TrainingPlan* plan = m_model.selectedPlan()) {
        // The old string is kept for FreshNextDateIndex, since the plan's field is overwritten on
        // the next line.
        const QString old = plan->Schedule;
        plan->Schedule = ScheduleStringFromLists(current);
        // With no next date, a fresh one is chosen from the old schedule, the new lists and the
        // current time. Otherwise the index is moved to where g_oldDate sits in the new string.
        if (plan->NextDateIndex == -1)
            plan->NextDateIndex = FreshNextDateIndex(old, current, m_model.now());
        else
            plan->NextDateIndex = KeptNextDateIndex(plan->Schedule, g_oldDate, plan->NextDateIndex);
        plan->CyclePosition = -1;
        plan->RepeatMinutes = *repeatMinutes;
        m_model.SaveTrainingPlans();
    }
    // The properties view is refreshed and the dialog closed even when no plan was selected.
    if (PlanView* view = m_model.view())
        view->ShowPlanProperties();
    close();
}

} // namespace cv
