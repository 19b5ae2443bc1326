/*
 * Turns an optical perception run's counts and settings into its score and result texts;
 * OwtOutcome builds on OwtHitRate and OwtScore.
 */
#include "OwtScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace cv {

double OwtHitRate(const OwtRunFacts& facts)
{
    const int32 answered = facts.right + facts.wrong;
    return answered == 0 ? 0.0 : double(facts.right) / double(answered) * 100.0;
}

double OwtScore(const OwtRunFacts& facts)
{
    const double z = facts.zeroPerInstrument ? 1.0 : 1.2;
    const double t = double(facts.displayMs) / 1000.0;
    // With 3 digits, 1.75 s and a zero per instrument, k = 6^0.25 / 1.75 ≈ 1.5651 / 1.75 ≈ 0.8943,
    // which the divisor cancels to 1; a shared zero (z 1.2) gives about 0.83 of the hit rate.
    const double k = std::pow(double(9 - facts.visibleDigits), 0.25) / (z * t);
    return std::min(100.0, OwtHitRate(facts) * k / 0.894334045756164);
}

RunOutcome OwtOutcome(const OwtRunFacts& facts, int bookedSeconds, int messageSeconds)
{
    const double p = OwtHitRate(facts);
    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.percent = OwtScore(facts);
    outcome.overallText = StandardNumberText(RoundHalfEven(outcome.percent, 1)) + QStringLiteral(" %");
    auto share = [](int32 count, double percent) {
        return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(percent))
            + QStringLiteral(" %)");
    };
    // The wrong share is 100 − p, so a run without answers shows "0 (0 %)" and "0 (100 %)".
    outcome.details = { share(facts.right, p), share(facts.wrong, 100.0 - p) };
    return outcome;
}

} // namespace cv
