#pragma once
// The texts, checks and calculations behind the training-plan tab and its dialogs. No
// widgets: the tab and the dialogs show what these give and pass the user's input here.
#include "training/PlanModel.h"
#include "core/Types.h"
#include "training/PlanTypes.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace cv {

class ResultStore;

// --- Rows of the plan test list ------------------------------------------------------

// Mean result and total time of the runs of a test that were booked under planId.
// Runs booked without a plan id or under another one do not count; 0 when none does.
float PlanTestMeanResult(const ResultStore& store, int16 testId, const QString& planId);
int32 PlanTestTotalTime(const ResultStore& store, int16 testId, const QString& planId);

// Plan positions in result order: ascending means, ties in plan order.
std::vector<int> PositionsByResult(const std::vector<float>& means);

// A number rounded to one decimal (half to even), without trailing zero: "66.7", "80".
QString OneDecimalText(double value, QChar separator);
// "66.7 %", "80 %", "0 %".
QString MeanResultText(float mean, QChar separator);
// Whole minutes (at least two digits), ":" and two-digit seconds: "01:15", "100:00".
QString TotalTimeText(int32 seconds);
// "passed" once no pass is needed, else " 3 times to pass".
QString PassStatusText(int passesLeft);

// --- Answers of the input boxes --------------------------------------------------------

// The number of passes typed by the user: numeric, at most 3 characters, 0 to 999.
// Nothing when the box must be shown again (an empty answer is Cancel, handled before).
std::optional<int16> PassesFromAnswer(const QString& answer);
// The goal typed by the user: numeric, at most 6 characters, 0 to 100.
std::optional<float> TargetFromAnswer(const QString& answer);
// How a number stands as the default text of an input box: "80", "72.5".
QString NumberDefaultText(float value, QChar separator);

// --- Schedule editor -------------------------------------------------------------------

// The editor's working copy of a schedule: the mode and the date entries ("08:00 ") of
// each weekday, Monday first, each list in text order (which is time order).
struct ScheduleLists {
    bool active = false;
    std::array<QStringList, 7> days;

    bool empty() const;
    void sort();
};

// The lists of a schedule string; an empty string is on demand without dates. Entries
// of a day outside 0..6 are dropped.
ScheduleLists ScheduleListsFromString(const QString& schedule);
// The schedule string of the lists: all seven day groups, dates also when inactive.
QString ScheduleStringFromLists(const ScheduleLists& lists);

// Index of the date (weekday, hhmm) in the schedule string, -1 when there is none; with
// `last` the index of the last date (-1 without dates).
int IndexOfTimeInSchedule(const QString& schedule, int weekday, const QString& time, bool last);

// The date a schedule editor found the plan at when it opened (weekday -1 when the
// stored schedule had no such date; time hhmm).
struct ScheduleMark {
    int day = 0;
    int time = 0;
};

// The date index after a schedule change, for a plan that was at no date yet
// (NextDateIndex -1): the date whose span holds the present moment, or the week's last
// date when the present lies before the first date or after the last. -1 when no rule
// places it, or when the schedule did not change.
int16 FreshNextDateIndex(const QString& oldSchedule, const ScheduleLists& lists, const QDateTime& now);
// The date index after a schedule change for a plan that was at the date `mark`: the
// same date again, or the date before it in the new schedule; the last date when the mark
// lies before the first date; `current` unchanged otherwise.
int16 KeptNextDateIndex(const QString& newSchedule, ScheduleMark mark, int16 current);

// The three repetition boxes of the editor.
struct RepeatBoxes {
    QString days;
    QString hours;
    QString minutes;
};
RepeatBoxes RepeatBoxesFromMinutes(int32 minutes);
// The repetition interval in minutes, or nothing when the boxes are refused (days not a
// number, or any value out of 0..365 days, 0..23 hours, 0..59 minutes). Hours or
// minutes that are not numbers count as "0" and are set so in the boxes.
std::optional<int32> RepeatMinutesFromBoxes(RepeatBoxes& boxes);

// The date entry ("07:05 ") of a time typed into the add-date dialog, or nothing for an
// invalid time (not numeric, longer than two characters, out of range).
std::optional<QString> DateEntryFromTime(const QString& hours, const QString& minutes);

// --- Export and import -----------------------------------------------------------------

// The file name the export dialog proposes for a plan: its name with ".pln", with every
// path separator and control character replaced by "_", so it names a file inside the
// chosen folder.
QString ProposedExportFileName(const QString& planName);
// True when the typed export name names a file directly inside a folder: no path
// separator, no control character, not "." or "..".
bool IsPlainFileName(const QString& name);


} // namespace cv
