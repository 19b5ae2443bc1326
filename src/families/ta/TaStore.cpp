/*
 * Keeps the tasks of a session with their answers and formats them. add appends a record for each
 * new task, recordAnswer completes the newest record, and m_count counts the completed ones.
 * details writes the records as '~'-separated strings after a result line and a count, and rebuild
 * reads such a list back. The free functions format the result line, the numbered task list and
 * wrong-answer messages.
 */
#include "TaStore.h"

#include "core/Helpers.h"
#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

void TaSolvedTasks::clear()
{
    m_records.clear();
    m_count = 0;
}

bool TaSolvedTasks::add(const TaTask& task)
{
    // An unanswered newest record (a task replaced before its answer) is given up.
    if (!m_records.empty() && !m_records.back().answered)
        m_records.pop_back();
    // At Capacity the task is not recorded and false is returned.
    if (int(m_records.size()) >= Capacity)
        return false;
    TaRecord r;
    r.question = task.question;
    r.before = task.before;
    r.solution = task.solutionTexts;
    r.after = task.after;
    m_records.push_back(r);
    return true;
}

void TaSolvedTasks::recordAnswer(const std::array<QString, 5>& inputs, bool right)
{
    // Only an unanswered newest record takes an answer, so a second call for the same task is
    // ignored and m_count counts each task once.
    if (m_records.empty() || m_records.back().answered)
        return;
    TaRecord& r = m_records.back();
    r.input = inputs;
    r.right = right;
    r.answered = true;
    ++m_count;
}

bool TaSolvedTasks::full() const
{
    return m_count >= Capacity;
}

int TaSolvedTasks::rightCount() const
{
    int right = 0;
    // Only the first m_count records are counted.
    for (int i = 0; i < m_count; ++i)
        right += m_records[std::size_t(i)].right ? 1 : 0;
    return right;
}

QStringList TaSolvedTasks::details(QChar decimalPoint) const
{
    QStringList out { TaResultLine(rightCount(), m_count, decimalPoint), QString::number(m_count) };
    for (int i = 0; i < m_count; ++i) {
        const TaRecord& r = m_records[std::size_t(i)];
        QString task = r.question + QLatin1Char('~');
        // Each record gives the question, then its before, solution, after and input texts, then
        // the 1/0 flag. Every field is followed by '~', in the order that rebuild reads.
        for (const auto* texts : { &r.before, &r.solution, &r.after, &r.input })
            for (const QString& t : *texts)
                task += t + QLatin1Char('~');
        task += (r.right ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char('~');
        out << task;
    }
    return out;
}

QString TaSolvedTasks::rebuild(const QStringList& results)
{
    clear();
    // Index 0 is not read. The result line is at 1, the count at 2, and the task strings start at
    // 3.
    const QString line = results.value(1);
    // An unreadable count gives 0, and any count is held to 0..Capacity.
    const int count = int(std::clamp<int32>(ToInt32(results.value(2)).value_or(0), 0, Capacity));
    // Task strings are read up to Capacity even past the count. m_count then limits what is
    // counted and listed.
    for (int j = 3; j < results.size() && int(m_records.size()) < Capacity; ++j) {
        QString task = results.at(j);
        auto field = [&task](int f) { return GetField(task, QStringLiteral("~"), f); };
        TaRecord r;
        r.question = field(0);
        for (int k = 0; k < 5; ++k) {
            r.before[std::size_t(k)] = field(1 + k);
            r.solution[std::size_t(k)] = field(6 + k);
            r.after[std::size_t(k)] = field(11 + k);
            r.input[std::size_t(k)] = field(16 + k);
        }
        r.right = CheckToBool(ToInt16(field(21)).value_or(0));
        r.answered = true;
        m_records.push_back(r);
    }
    // Positions the count names without a task string are listed empty.
    while (int(m_records.size()) < count) {
        TaRecord r;
        r.answered = true;
        // Each solution of a filler record is marked with TaUnset.
        for (QString& s : r.solution)
            s = QString::number(TaUnset);
        m_records.push_back(r);
    }
    m_count = count;
    return line;
}

double TaPercent(int right, int total)
{
    // No tasks gives 0 % instead of dividing by zero.
    return total > 0 ? double(right) / double(total) * 100.0 : 0.0;
}

QString TaResultLine(int right, int total, QChar decimalPoint)
{
    const double percent = TaPercent(right, total);
    // One decimal, printed without trailing zeros, with '.' replaced by the given decimal point.
    // Example 1 of 3: 33.3 % right and 66.7 % wrong.
    auto share = [decimalPoint](double value) {
        QString text = QString::number(RoundHalfEven(value, 1), 'g', 15);
        text.replace(QLatin1Char('.'), decimalPoint);
        return text;
    };
    return QStringLiteral("Right: ") + QString::number(right) + QStringLiteral(" (") + share(percent)
        + QStringLiteral(" %) ,  Wrong: ") + QString::number(total - right) + QStringLiteral(" (")
        + share(100.0 - percent) + QStringLiteral(" %)");
}

QString TaListEntry(int position, const QString& question)
{
    QString oneLine = question;
    // Carriage returns become ";  " so the entry stays on one line. Positions are shown counting
    // from 1.
    oneLine.replace(QChar(13), QStringLiteral(";  "));
    return QString::number(position + 1) + QStringLiteral(".  ") + oneLine;
}

int TaEntryPosition(const QString& entry)
{
    // Inverse of TaListEntry: "12.  text" gives 11. A text with no number before its first '.'
    // gives -1.
    const int dot = entry.indexOf(QLatin1Char('.'));
    const auto number = dot > 0 ? ToInt32(entry.left(dot)) : std::nullopt;
    return number ? *number - 1 : -1;
}

QString TaDetailLine(const QString& before, const QString& value, const QString& after)
{
    QString line;
    // The two-space gaps appear only beside non-empty texts.
    if (!before.isEmpty())
        line = before + QStringLiteral("  ");
    line += value;
    if (!after.isEmpty())
        line += QStringLiteral("  ") + after;
    return line;
}

QString TaWrongAnswerMessage(const std::array<float, 10>& solutions, QChar decimalPoint)
{
    QString text = QStringLiteral("Your input was wrong.") + QChar(13)
        + QStringLiteral("The right solution is ") + TaNumberText(solutions[0], decimalPoint);
    // The first solution is always shown. Later ones are shown only when TaIsSet, joined by "; ".
    for (std::size_t i = 1; i < solutions.size(); ++i)
        if (TaIsSet(solutions[i]))
            text += QStringLiteral("; ") + TaNumberText(solutions[i], decimalPoint);
    return text + QLatin1Char('.');
}

} // namespace cv
