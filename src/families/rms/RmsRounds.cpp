/*
 * Provides stateless helpers for the running memory span test: series length, digit count, each
 * digit, the pause between digits, the question text, and a run's score and outcome text. frmRMS
 * calls them for each round and when it scores the run.
 */
#include "RmsRounds.h"

#include "core/Random.h"
#include "families/common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace cv {

// The lower bound is the larger of 10 and 8 x interval, and the result is floor((31 - lo) x r +
// lo). With a 2-second interval, lo is 16, giving floor(15r + 16).
int RmsRoundSeconds(RandomSource& random, float wartezeit)
{
    float lo = 10;
    if (8 * wartezeit > 10)
        lo = 8 * wartezeit;
    return int(std::floor((30 - lo + 1) * random.next() + lo));
}

// The negated test treats zero, negative and NaN intervals alike; 25 seconds at 1.5 seconds each
// gives 16 digits.
int RmsDigitCount(int seconds, float wartezeit)
{
    if (!(wartezeit > 0))
        return 0;
    return int(std::floor(float(seconds) / wartezeit));
}

int RmsDrawDigit(RandomSource& random, bool noNull)
{
    // With noNull the result is floor(9r + 1), otherwise floor(10r).
    const int lo = noNull ? 1 : 0;
    return int(std::floor(float(9 - lo + 1) * random.next() + float(lo)));
}

int RmsPauseMs(float wartezeit)
{
    // Rounds down to a multiple of 50 ms: 1.23 s gives 1230 / 50 = 24.6, then 24 x 50 = 1200 ms.
    return int(std::floor(wartezeit * 1000 / 50)) * 50;
}

QString RmsQuestionText(int fromBehind)
{
    return QStringLiteral("Number ") + QString::number(fromBehind) + QStringLiteral(" from behind?");
}

// The round rate counts 12.5 per right digit per counted round. Example: 20 right digits over 4
// counted rounds at 2 s gives 62.5, and overall = (3 x 62.5 + 62.5 / 2) / 4 = 54.6875. Intervals
// under 1 s divide by 1, and an interval of 0 leaves the overall result at 0.
RmsScore ScoreRms(int32 right, int32 roundsStarted, float wartezeit)
{
    RmsScore s;
    s.right = right;
    s.rounds = std::max<int32>(0, roundsStarted - 1);
    if (s.rounds != 0)
        s.roundRate = double(right) / double(s.rounds) * 100.0 / 8.0;
    if (wartezeit != 0) {
        const double d = wartezeit >= 1 ? double(wartezeit) : 1.0;
        s.overall = (3 * s.roundRate + s.roundRate / d) / 4;
    }
    if (s.overall > 100)
        s.overall = 100;
    return s;
}

RunOutcome RmsOutcome(const RmsScore& score, float wartezeit, int secondsUsed, int configuredSeconds,
    bool participant)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(secondsUsed);
    outcome.messageSeconds = configuredSeconds;
    // The result travels as a single-precision number (seven significant digits).
    outcome.percent = QString::number(float(score.overall), 'g', 7).toDouble();
    outcome.overallText = StandardNumberText(RoundHalfEven(score.overall, 2)) + QStringLiteral(" %");
    // The divisor is at least 1, so the per-round average never divides by zero even when no round
    // was counted.
    const int32 divisor = std::max<int32>(1, score.rounds);
    outcome.details = {
        QString::number(participant ? divisor : score.rounds),
        StandardNumberText(RoundHalfEven(double(wartezeit), 1)) + QStringLiteral(" sec."),
        StandardNumberText(RoundHalfEven(double(score.right) / double(divisor), 1)) + QStringLiteral(" (")
            + StandardNumberText(RoundHalfEven(score.roundRate)) + QStringLiteral(" %)"),
    };
    return outcome;
}

} // namespace cv
