#pragma once
// What the instructor window's pages compute without widgets: the checks of the
// settings page's inputs, the list and the name checks of the run files, and the rows,
// passes and texts of the results page.
#include "core/Types.h"
#include "seminar/ResultFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace cv {

// Settings page inputs: a port is a whole number from 1 to 65535, a delay between tests
// a whole number of seconds from 0 to MaxDelayBetweenTests. Anything else is refused.
inline constexpr int16 MaxDelayBetweenTests = 32767;
std::optional<int32> ParseServerPort(const QString& text);
std::optional<int16> ParseDelayBetweenTests(const QString& text);

// Run files: "<folder>/<name>.run".
// The names of every run file of `folder`, sorted alphabetically without regard to case.
QStringList ListRunNames(const QString& folder);

enum class RunNameCheck { Empty, Invalid, Exists, Ok };
// The checks of a name typed for a new, copied or renamed run: a name that cannot be a
// file name, that begins with "." or whose file name would be longer than 255 bytes is
// Invalid.
RunNameCheck CheckRunName(const QString& folder, const QString& name);

// Copies a run file over `to` (replacing it); renames one (never replacing); deletes one.
bool CopyRunFile(const QString& folder, const QString& from, const QString& to);
bool RenameRunFile(const QString& folder, const QString& from, const QString& to);
bool DeleteRunFile(const QString& folder, const QString& name);

// Result files: the user names of "<folder>/*.res", sorted without regard to case.
QStringList ListResultUsers(const QString& folder);

// One pass of a user through a test run: the results with one run id.
struct ResultPass {
    int32 runningId = 0;
    QString label; // "<run name> (dd.MM. hh:mm)" of the pass's first result
};
// The user's passes in the order their first results were stored.
QList<ResultPass> ResultPasses(const UserResultTable& table);

// The results page's rows.
inline constexpr int ResultRowsShown = 20;
struct ResultRows {
    QList<int> rows; // indexes into the table of the results shown, at most ResultRowsShown
    int matching = 0; // results of the pass (all results for run id 0)
};
// The results of `runningId` (0: all), from the `firstRow`-th match on (counted from 1;
// 0 counts as 1).
ResultRows SelectResultRows(const UserResultTable& table, int32 runningId, int firstRow);

// Texts of a row: the result to one decimal with " %", the time "dd.MM. hh:mm", the
// duration "mm:ss" (minutes at least two digits).
QString ResultPercentText(float value, int decimals);
QString ResultTimeText(const QString& stamp);
QString ResultDurationText(int seconds);

// What a family's result window gets: the result to two decimals with " %", then the
// stored detail values in order (text after the last "|" is dropped).
QStringList ResultWindowValues(const ResultRecord& record);

} // namespace cv
