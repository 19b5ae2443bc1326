/*
 * Stores the answers of one arithmetic run and derives from that list the counts, percentages,
 * review entries and the seminar outcome. record is the only writer of the answer list and the
 * right count. Every percentage divides by the number of recorded answers, so an empty record
 * yields 0 or empty text instead of dividing.
 */
#include "KreAnswers.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

bool KreAnswers::record(const QString& problem, int solution, const QString& input)
{
    // Once the record is full, an answer is neither stored nor counted and is reported as wrong.
    if (solvedCount() >= Capacity)
        return false;
    KreAnswer a;
    a.problem = problem;
    a.solution = solution;
    bool fits = true;
    qint64 value = 0;
    // Characters that are not digits are skipped, so "1a2" reads as 12. For "40000" the value
    // reaches 40000 at the fifth digit, fits becomes false, and the answer is stored as 0 and
    // wrong.
    for (QChar c : input) {
        if (!c.isDigit())
            continue;
        value = value * 10 + c.digitValue();
        if (value > 32767) {
            fits = false;
            break;
        }
    }
    a.input = fits ? int(value) : 0;
    a.right = fits && value == solution;
    if (a.right)
        ++m_right;
    m_answers.push_back(a);
    return a.right;
}

double KreAnswers::percentOf(int count) const
{
    if (solvedCount() == 0)
        return 0;
    return RoundHalfEven(double(count) / double(solvedCount()) * 100.0, 1);
}

QString KreAnswers::summary() const
{
    if (solvedCount() == 0)
        return {};
    return QStringLiteral("Right: %1 (%2 %) ,  Wrong: %3 (%4 %)")
        .arg(rightCount())
        .arg(StandardNumberText(percentOf(rightCount())))
        .arg(wrongCount())
        .arg(StandardNumberText(percentOf(wrongCount())));
}

QStringList KreAnswers::entries(int filter) const
{
    QStringList list;
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        const bool right = m_answers[i].right;
        if (filter == 0 || (filter == 1 && right) || (filter == 2 && !right))
            list << QStringLiteral("%1.  %2").arg(i + 1).arg(m_answers[i].problem);
    }
    return list;
}

int KreAnswers::indexOfEntry(const QString& entry)
{
    // Entries are built as "n.  problem", so the number ends at the first period. Text with no
    // period gives 0, and text whose part before the period is not a number gives -1.
    const int dot = entry.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    return entry.left(dot).toInt() - 1;
}

RunOutcome KreAnswers::outcome(int durationSeconds) const
{
    RunOutcome o;
    o.book = false;
    // The booked seconds are clamped to the int16 range, while the message keeps the unclamped
    // duration.
    o.bookedSeconds = int16(std::clamp(durationSeconds, 0, 32767));
    o.messageSeconds = durationSeconds;
    o.percent = percentOf(rightCount());
    o.overallText = summary();
    o.details = QStringList { QStringLiteral("Right: "),
        QStringLiteral("%1 (%2 %)").arg(rightCount()).arg(StandardNumberText(percentOf(rightCount()))),
        QStringLiteral("Wrong: "),
        QStringLiteral("%1 (%2 %)").arg(wrongCount()).arg(StandardNumberText(percentOf(wrongCount()))) };
    return o;
}

} // namespace cv
