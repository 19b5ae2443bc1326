/*
 * Checks a typed answer of five boxes in two passes. It first checks every box's characters and
 * stops at the first rejected box. It then compares each box's text with its solution text,
 * skipping unused solutions.
 */
#include "families/ta/TaAnswerCheck.h"

namespace cv {

TaAnswerVerdict TaCheckAnswer(std::array<QString, 5>& inputs, const std::array<QString, 5>& solutionTexts,
    QChar decimalPoint)
{
    for (QString& box : inputs) {
        if (box.isEmpty())
            box = QStringLiteral("0");
        // The minus sign may appear only first, and the separator neither first nor last. So "3-",
        // ".5" and "5." give InvalidInput, while "a" gives BadCharacter.
        for (qsizetype i = 0; i < box.size(); ++i) {
            const QChar c = box[i];
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!digit && c != QLatin1Char('-') && c != decimalPoint)
                return TaAnswerVerdict::BadCharacter;
            if ((c == QLatin1Char('-') && i > 0) || (c == decimalPoint && (i == 0 || i == box.size() - 1)))
                return TaAnswerVerdict::InvalidInput;
        }
    }
    const QString unused = QStringLiteral("-32766");
    // The compare is on text, so "2.50" against "2.5" counts as wrong.
    for (std::size_t k = 0; k < 5; ++k) {
        if (solutionTexts[k] != unused && inputs[k] != solutionTexts[k])
            return TaAnswerVerdict::Wrong;
    }
    return TaAnswerVerdict::Right;
}

} // namespace cv
