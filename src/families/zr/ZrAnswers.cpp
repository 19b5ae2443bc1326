/*
 * Judges gear-train answers and sums up a run. checkAnswer compares the typed or clicked answer
 * with the task's solution string, according to the task type, and builds the feedback text. The
 * ratio helpers give the button captions and the answers those buttons send. sharesOf, shareText
 * and gearOutcome turn the right and wrong counts into percentages and the run outcome.
 */
#include "ZrAnswers.h"

#include "ZrMaths.h"

#include "families/common/NumberText.h"

#include <set>

namespace cv::zr {

namespace {
const QString Correct = QStringLiteral("Correct!");
QString wrong(const QString& correction)
{
    // QChar(13) is a carriage return, so the correction appears on the line after "Wrong!".
    return QStringLiteral("Wrong!") + QChar(13) + correction;
}
} // namespace

const QStringList& ratioCaptions()
{
    static const QStringList captions { QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x"),
        QStringLiteral("8x"), QStringLiteral("16x"), QStringLiteral("32x"), QStringLiteral("1/2x"),
        QStringLiteral("1/4x"), QStringLiteral("1/8x"), QStringLiteral("1/16x"), QStringLiteral("1/32x"),
        QStringLiteral("else"), QStringLiteral("64x"), QStringLiteral("1/64x"), QStringLiteral("128x"),
        QStringLiteral("1/128x") };
    return captions;
}

QString ratioAnswer(const QString& caption)
{
    // Trims, drops one trailing x, then trims again, so a blank before the x also goes: "2 x"
    // gives "2".
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char('x')))
        text.chop(1);
    return text.trimmed();
}

AnswerCheck checkAnswer(
    int type, const QString& solution, const QString& wert, const std::vector<bool>& ticked)
{
    AnswerCheck check;
    switch (type) {
    case 0:
        // Direction task: a solution of "L" gives the anticlockwise correction, and any other
        // solution gives the clockwise one.
        check.right = wert == solution;
        if (!check.right)
            check.feedback
                = wrong(solution == QLatin1String("L") ? QStringLiteral("Anticlockwise is correct.")
                                                       : QStringLiteral("Clockwise is correct."));
        break;
    case 1: {
        std::set<int> marked;
        // The solution lists wheel indices separated by semicolons. Pieces that are not integers
        // or lie outside 0..1999 are skipped, so a solution with no valid index marks no wheel.
        for (const QString& piece : solution.split(QLatin1Char(';'))) {
            bool ok = false;
            const int wheel = piece.toInt(&ok);
            if (ok && wheel >= 0 && wheel < 2000)
                marked.insert(wheel);
        }
        check.right = true;
        // A box is right when its ticked state matches whether its index is in the set, so an
        // unticked box for an unmarked wheel also counts as right. All boxes must be right for the
        // answer to be right.
        for (std::size_t k = 0; k < ticked.size(); ++k) {
            const bool boxRight = ticked[k] == (marked.count(int(k)) > 0);
            check.boxRight.push_back(boxRight);
            check.right = check.right && boxRight;
        }
        if (!check.right)
            check.feedback = wrong(QStringLiteral("See above for solutions."));
        break;
    }
    case 3:
        check.right = wert == solution;
        if (!check.right) {
            // "S" is shown as faster, "L" as slower, and anything else as equal.
            const QString word = solution == QLatin1String("S") ? QStringLiteral("faster")
                : solution == QLatin1String("L")                ? QStringLiteral("slower")
                                                                : QStringLiteral("equal");
            check.feedback = wrong(QStringLiteral("Correct would be: ") + word);
        }
        break;
    case 4: {
        bool found = false;
        // "else" is accepted only when no caption starts with the solution. For "3/4" no caption
        // matches, so "else" is right. For "1/2" the caption "1/2x" matches, so "else" is wrong.
        for (const QString& caption : ratioCaptions())
            if (caption.trimmed().startsWith(solution))
                found = true;
        check.right = wert == solution || (wert.toLower() == QLatin1String("else") && !found);
        if (!check.right)
            check.feedback = wrong(QStringLiteral("Correct would be: ") + solution + QLatin1Char('x'));
        break;
    }
    case 5:
        check.right = wert == solution;
        if (!check.right)
            check.feedback
                = wrong(QStringLiteral("Correct would be wheel ") + QString::number(solution.toInt() + 1));
        break;
    // Unknown types return a wrong result with empty feedback, skipping the "Correct!" step.
    default:
        return check;
    }
    if (check.right)
        check.feedback = Correct;
    return check;
}

QString speedLine(int wheel, float speed)
{
    return QStringLiteral("wheel ") + QString::number(wheel + 1) + QStringLiteral(":  ")
        + AlsBruch(double(speed), true) + QLatin1Char('x');
}

Shares sharesOf(int right, int wrong)
{
    // With no answers both shares are zero, which avoids dividing by zero.
    if (right + wrong == 0)
        return {};
    // The right share passes through float and is rounded to one decimal. The wrong share is 100
    // minus the unrounded right share, so 2 right of 3 gives 66.7 and 33.3.
    const float p = static_cast<float>(double(right) / double(right + wrong) * 100);
    return { RoundHalfEven(double(p), 1), RoundHalfEven(100 - double(p), 1) };
}

QString shareText(double share)
{
    return QLatin1Char('(') + StandardNumberText(share) + QStringLiteral(" %)");
}

RunOutcome gearOutcome(int right, int wrong, int seconds)
{
    // The overall result and its percentage are the right share. The details pair each caption
    // with its count and share.
    const Shares s = sharesOf(right, wrong);
    RunOutcome outcome;
    outcome.book = false;
    outcome.messageSeconds = seconds;
    outcome.percent = s.right;
    outcome.overallText = StandardNumberText(s.right) + QStringLiteral(" %");
    outcome.details = { QStringLiteral("Right inputs:"),
        QString::number(right) + QStringLiteral(" (") + StandardNumberText(s.right) + QStringLiteral(" %)"),
        QStringLiteral("Wrong inputs:"),
        QString::number(wrong) + QStringLiteral(" (") + StandardNumberText(s.wrong) + QStringLiteral(" %)") };
    return outcome;
}

} // namespace cv::zr
