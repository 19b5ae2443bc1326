#pragma once
// Checking one answer of a gear-train task against its solution, the feedback texts, and
// the evaluation of a run: the shares of right and wrong answers and the result message.
#include "families/common/RunOutcome.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cv::zr {

struct AnswerCheck {
    bool right = false;
    QString feedback; // "Correct!" or "Wrong!", a carriage return and the correction
    // Type 1: per check box, whether it was right.
    std::vector<bool> boxRight;
};

// The captions of the sixteen ratio buttons of type 4, by button index.
const QStringList& ratioCaptions();
// The answer a ratio button passes: its caption without blanks and without one trailing
// "x" ("1/128x" gives "1/128", "else" stays).
QString ratioAnswer(const QString& caption);

// Checks `wert` (types 0, 3, 4, 5) or the ticked boxes (type 1) against `solution`.
AnswerCheck checkAnswer(
    int type, const QString& solution, const QString& wert, const std::vector<bool>& ticked = {});

// One line of the speed list: "wheel 3:  1/2x".
QString speedLine(int wheel, float speed);

// The rounded right and wrong shares of a run (both 0 without answers).
struct Shares {
    double right = 0;
    double wrong = 0;
};
Shares sharesOf(int right, int wrong);
// "(66.7 %)".
QString shareText(double share);
// The run's outcome: nothing booked, the right share as the result and the counts with
// their shares as details; `seconds` is the seminar run's time used.
RunOutcome gearOutcome(int right, int wrong, int seconds);

} // namespace cv::zr
