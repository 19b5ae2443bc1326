/*
 * Holds the instructor window's logic that needs no widgets. It parses the settings page's port
 * and delay; lists, names, copies, renames and deletes run files in one folder; and turns a user's
 * result table into passes, paged row indexes and display texts. Every run file path comes from
 * runPath, so all run functions agree on the "<folder>/<name>.run" form.
 */
#include "InstructorData.h"

#include "SeminarProtocol.h"
#include "core/Helpers.h"
#include "registry/TimeStamps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

// Accepts only ASCII digits after trimming, because isDigit also passes other scripts' digits and
// the code-point test drops them. At most nine digits keeps the value below 1,000,000,000, so
// toInt cannot overflow. "-5", "+5" and "" give nullopt.
std::optional<int> wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    }
    return t.toInt();
}

QStringList listByExtension(const QString& folder, const QString& extension)
{
    QDir dir(folder);
    QStringList names;
    const QFileInfoList files
        = dir.entryInfoList(QStringList { QStringLiteral("*.") + extension }, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : files) {
        // The name filter can also match other letter cases of the extension, so only the exact
        // suffix is kept. completeBaseName keeps inner dots, so "a.b.run" lists as "a.b".
        if (info.suffix() == extension)
            names << info.completeBaseName();
    }
    // Case-insensitive order with a case-sensitive tie-break, so "Run" and "run" always come out
    // in the same order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString runPath(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".run");
}

} // namespace

std::optional<int32> ParseServerPort(const QString& text)
{
    const auto n = wholeNumber(text);
    if (!n || *n < 1 || *n > 65535)
        return std::nullopt;
    return int32(*n);
}

std::optional<int16> ParseDelayBetweenTests(const QString& text)
{
    const auto n = wholeNumber(text);
    if (!n || *n > MaxDelayBetweenTests)
        return std::nullopt;
    return int16(*n);
}

QStringList ListRunNames(const QString& folder) { return listByExtension(folder, QStringLiteral("run")); }

QStringList ListResultUsers(const QString& folder) { return listByExtension(folder, QStringLiteral("res")); }

RunNameCheck CheckRunName(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return RunNameCheck::Empty;
    if (IsInvalidFileName(name))
        return RunNameCheck::Invalid;
    // A leading dot makes a hidden file that no list shows; the file name with its
    // extension must fit the file system's 255 bytes.
    if (name.startsWith(QLatin1Char('.')) || QFile::encodeName(name + QStringLiteral(".run")).size() > 255)
        return RunNameCheck::Invalid;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return RunNameCheck::Invalid;
    }
    if (FileExists(runPath(folder, name)))
        return RunNameCheck::Exists;
    return RunNameCheck::Ok;
}

bool CopyRunFile(const QString& folder, const QString& from, const QString& to)
{
    const QString source = runPath(folder, from);
    const QString target = runPath(folder, to);
    // Copying a run onto itself is refused, because removing the target first would delete the
    // source.
    if (source == target || !QFile::exists(source))
        return false;
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so the old target is removed first.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool RenameRunFile(const QString& folder, const QString& from, const QString& to)
{
    const QString target = runPath(folder, to);
    if (QFile::exists(target))
        return false;
    return QFile::rename(runPath(folder, from), target);
}

bool DeleteRunFile(const QString& folder, const QString& name) { return QFile::remove(runPath(folder, name)); }

QList<ResultPass> ResultPasses(const UserResultTable& table)
{
    QList<ResultPass> passes;
    for (const ResultRecord& r : table) {
        // A linear search over the passes found so far keeps them in first-seen order. Later
        // records of a known run id are skipped, so each label comes from the pass's first record.
        if (std::any_of(passes.begin(), passes.end(), [&r](const ResultPass& p) { return p.runningId == r.runningId; }))
            continue;
        passes.append({ r.runningId, r.runName + QStringLiteral(" (") + ResultTimeText(r.time) + QLatin1Char(')') });
    }
    return passes;
}

ResultRows SelectResultRows(const UserResultTable& table, int32 runningId, int firstRow)
{
    ResultRows rows;
    // Counting starts at 1: with firstRow 21, the 21st to 40th matches are kept, while matching
    // still counts every match.
    const int first = std::max(firstRow, 1);
    for (int i = 0; i < int(table.size()); ++i) {
        if (runningId != 0 && table[std::size_t(i)].runningId != runningId)
            continue;
        ++rows.matching;
        if (rows.matching >= first && rows.matching < first + ResultRowsShown)
            rows.rows << i;
    }
    return rows;
}

QString ResultPercentText(float value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    const double scale = std::pow(10.0, decimals);
    // Rounds to the nearest step, with halves to even in the default rounding mode. For example,
    // 12.36 with one decimal becomes 123.6, then 124, then 12.4.
    const double rounded = std::nearbyint(double(value) * scale) / scale;
    return SeminarNumberText(float(rounded)) + QStringLiteral(" %");
}

QString ResultTimeText(const QString& stamp)
{
    QString padded = stamp;
    const QDateTime when = TimestampToDate(padded);
    return when.toString(QStringLiteral("dd.MM. hh:mm"));
}

QString ResultDurationText(int seconds)
{
    // Negative input shows as 00:00. Minutes are not capped, so 125 gives 02:05 and 6000 gives
    // 100:00.
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QStringList ResultWindowValues(const ResultRecord& record)
{
    QStringList values { ResultPercentText(record.result, 2) };
    const QString& details = record.details;
    qsizetype from = 0;
    // Each "|" closes one value: details "3|7|" yield "3" and "7", and "a|b" yields only "a".
    for (qsizetype i = 0; i < details.size(); ++i) {
        if (details[i] == QLatin1Char('|')) {
            values << details.mid(from, i - from);
            from = i + 1;
        }
    }
    return values;
}

} // namespace cv
