/*
 * Adds one time of day to the schedule editor's weekday lists: seven checkable weekday items pick
 * the days, and two boxes give the hour and minute. OK turns the boxes into an entry text through
 * DateEntryFromTime and appends it to the editor's list of each ticked day. It refuses a day that
 * already holds the same text. m_editor is a QPointer, so if the editor is gone, OK adds nothing
 * and only closes.
 */
#include "frmTrainingScheduleAdd.h"

#include "PlanTabLogic.h"
#include "PlanTabPrompts.h"
#include "frmTrainingSchedule.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace cv {

frmTrainingScheduleAdd::frmTrainingScheduleAdd(frmTrainingSchedule* editor, PlanTabPrompts& prompts)
    : PlanDialog(editor, prompts, QStringLiteral("Add training date"), QSize(217, 329))
    , m_editor(editor)
{
    lblTxtWeekday
        = label(QStringLiteral("Select the weekdays, at which the date has to be added:"), QRect(16, 16, 193, 57));
    lstDays = new QListWidget(this);
    lstDays->setGeometry(16, 72, 185, 123);
    lstDays->setFont(arial(9));
    static const char* const names[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    for (const char* name : names) {
        auto* item = new QListWidgetItem(QString::fromLatin1(name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        lstDays->addItem(item);
    }
    label(QStringLiteral("Time, at which you are reminded of training:"), QRect(16, 216, 185, 41));
    txtHours = new QLineEdit(QStringLiteral("12"), this);
    txtHours->setGeometry(16, 248, 22, 19);
    label(QStringLiteral(":"), QRect(38, 250, 9, 17));
    txtMinutes = new QLineEdit(QStringLiteral("00"), this);
    txtMinutes->setGeometry(42, 248, 22, 19);
    QLabel* hour24 = label(QStringLiteral("(24-hour notation)"), QRect(96, 250, 105, 17));
    hour24->setAlignment(Qt::AlignRight | Qt::AlignTop);
    cmdOK = button(QStringLiteral("OK"), QRect(128, 288, 73, 25), true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingScheduleAdd::cmdOK_Click);
    setTabOrder(lstDays, txtHours);
    setTabOrder(txtHours, txtMinutes);
    setTabOrder(txtMinutes, cmdOK);
    lstDays->setFocus();
}

void frmTrainingScheduleAdd::setTicked(int weekday, bool ticked)
{
    // An index outside 0 to 6 gives a null item, and nothing changes.
    if (QListWidgetItem* item = lstDays->item(weekday))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void frmTrainingScheduleAdd::cmdOK_Click()
{
    const auto entry = DateEntryFromTime(txtHours->text(), txtMinutes->text());
    // A refused time leaves the dialog open with every list untouched.
    if (!entry) {
        m_prompts.showMessage(QStringLiteral("Invalid time!"), QString(), PlanPrompts::Icon::Exclamation);
        return;
    }
    for (int d = 0; d < 7; ++d) {
        if (lstDays->item(d)->checkState() != Qt::Checked || !m_editor)
            continue;
        QListWidget* list = m_editor->lstDay[std::size_t(d)];
        // The match is exact and case-sensitive on the entry text. On a duplicate the loop stops,
        // but days before it keep the entry just added.
        if (!list->findItems(*entry, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            m_prompts.showMessage(
                QStringLiteral("This date already exists!"), QString(), PlanPrompts::Icon::Exclamation);
            return;
        }
        // The editor's lists sort themselves, so the new entry lands in time order.
        list->addItem(*entry);
    }
    close();
}

} // namespace cv
