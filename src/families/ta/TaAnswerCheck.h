#pragma once
// The check of a typed answer: the boxes' texts against the solutions' number text
// forms, character by character, with no tolerance.
#include <QChar>
#include <QString>

#include <array>

namespace cv {

enum class TaAnswerVerdict {
    Right,
    Wrong,
    BadCharacter, // "Only digits, minus sign and decimal separator are allowed for input!"
    InvalidInput, // "At least one input is invalid!"
};

// `inputs` are the five boxes; an empty box counts as "0" and is changed to it, box by
// box, up to a rejected one. `solutionTexts` hold "-32766" for a box not in use.
TaAnswerVerdict TaCheckAnswer(std::array<QString, 5>& inputs, const std::array<QString, 5>& solutionTexts,
    QChar decimalPoint);

} // namespace cv
