/*
 * Turns a dice arithmetic run's counts into its score, its result lines and the outcome passed to
 * the shared result code, and builds the per-minute chart. ScoreWsu fills the score fields in
 * order, since the speed factor needs the rate and the overall value needs the average, the right
 * share and the factor; WsuDetails and WsuOutcome only format a finished score.
 */
#include "WsuScoring.h"

#include "families/common/NumberText.h"

namespace cv {

double WsuSpeedFactor(double inputsPerMinute)
{
    // Rounding first makes the factor step by whole answers: 3.5 rounds to 4 and gives 0.6, 2.5
    // rounds to 2 and gives 0.3, 6 gives 0.9.
    const double rounded = RoundHalfEven(inputsPerMinute);
    if (rounded <= 0)
        return 0;
    if (rounded >= 7)
        return 1;
    return 0.15 * rounded;
}

WsuScore ScoreWsu(const WsuCounts& c)
{
    WsuScore s;
    const double answers = double(c.right) + double(c.wrong);
    // The divisor is answers + 1 because diceShown includes the last task, shown but unanswered: 3
    // answers with 12 dice shown give 12 / 4 = 3.0.
    s.averageDice = RoundHalfEven(double(c.diceShown) / (answers + 1), 1);
    s.rightShare = answers == 0 ? 0 : double(c.right) / answers * 100;
    s.wrongShare = answers == 0 ? 0 : double(c.wrong) / answers * 100;
    const double elapsed = double(c.runSeconds) - double(c.remainingSeconds);
    // Nothing elapsed (Exit before the first clock step): no rate, no score.
    s.inputsPerMinute = elapsed <= 0 ? 0 : answers / (elapsed / 60);
    s.speedFactor = WsuSpeedFactor(s.inputsPerMinute);
    // An average of 3 dice, factor 1 and a right share of 100 give 100; an average of 4.5 with the
    // same values gives 150, as nothing clamps it.
    s.overall = (s.averageDice / 3) * (s.speedFactor * s.rightShare);
    return s;
}

QStringList WsuDetails(const WsuCounts& counts, const WsuScore& score)
{
    return { StandardNumberText(score.averageDice), CountText(counts.right, score.rightShare),
        CountText(counts.wrong, score.wrongShare), StandardNumberText(RoundHalfEven(score.inputsPerMinute, 1)) };
}

RunOutcome WsuOutcome(const WsuCounts& counts, const WsuScore& score)
{
    RunOutcome outcome;
    // Clamped at zero so a remaining time above the configured time never books negative seconds.
    outcome.bookedSeconds = int16(std::max(0, counts.runSeconds - counts.remainingSeconds));
    outcome.messageSeconds = counts.runSeconds;
    outcome.percent = score.overall;
    outcome.overallText = PercentText(score.overall);
    outcome.details = WsuDetails(counts, score);
    return outcome;
}

WsuChart WsuMinuteChart(const std::vector<int>& perMinute, int minutes, double width, double height)
{
    WsuChart chart;
    // Slots outside the vector count as 0, so `minutes` may exceed the vector's size.
    auto slot = [&](int k) { return k >= 0 && k < int(perMinute.size()) ? perMinute[std::size_t(k)] : 0; };
    for (int k = 0; k < minutes; ++k) {
        // The strict comparison keeps the first, lowest slot on a tie; lower slots are later
        // minutes, so with 3 minutes and slots 0 and 1 both 5, minute 3 wins.
        if (slot(k) > chart.busiestCount) {
            chart.busiestCount = slot(k);
            chart.busiestMinute = minutes - k;
        }
    }
    chart.busiestText = QStringLiteral("In minute ") + QString::number(chart.busiestMinute)
        + QStringLiteral(" there were done most of the inputs ( ") + QString::number(chart.busiestCount)
        + QStringLiteral(" ).");
    // Without a right answer there is no scale to draw against, so the chart keeps only its text.
    if (chart.busiestCount <= 0 || minutes <= 0)
        return chart;
    // Column j takes slot i - 1, which is minute j + 1, so the first minute is drawn leftmost.
    for (int i = minutes; i >= 1; --i) {
        const int j = minutes - i;
        const double v = slot(i - 1);
        // A 30-twip margin sits above and below: with height 600 the busiest minute lies at 30, a
        // zero at 570 and half the busiest at 300.
        const double y = 30 + (height - 60) - (height - 60) * v / chart.busiestCount;
        chart.lines.emplace_back(width / minutes * j, y, width / minutes * (j + 1), y);
    }
    return chart;
}

} // namespace cv
