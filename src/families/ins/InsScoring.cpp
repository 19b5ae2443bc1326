/*
 * Turns a run's per-answer correctness and answer times into a score, a progress curve, result
 * texts, an outcome and chart points. ScoreIns produces the InsScore that InsOutcome formats
 * through InsDetails and PercentText. InsProgressCurve's output goes with the task starts and
 * answer times into InsChart, which maps them into a pixel box. The functions share no state and
 * each works only on its arguments.
 */
#include "InsScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

InsScore ScoreIns(const std::vector<bool>& correct, const std::vector<float>& seconds, int elapsedSeconds, int n, int m)
{
    InsScore s;
    // Only indices present in both vectors are scored; any extra entries in the longer vector are
    // ignored.
    const std::size_t answers = std::min(correct.size(), seconds.size());
    float sum = 0;
    for (std::size_t i = 0; i < answers; ++i) {
        sum += seconds[i];
        s.maxSeconds = std::max(s.maxSeconds, seconds[i]);
        // Picks the right or the wrong counter by reference, so right + wrong always equals
        // answers.
        ++(correct[i] ? s.right : s.wrong);
    }
    // With no answers the mean falls back to the elapsed seconds, so speed is derived from that,
    // e.g. 600 s clamps speed to 0.
    s.meanSeconds = answers > 0 ? sum / float(answers) : float(elapsedSeconds);
    // Guarded by answers > 0, so right + wrong is never 0 here.
    s.accuracy = answers > 0 ? float(s.right) / float(s.right + s.wrong) : 0.0f;
    // A mean of 0.8 s or less gives 1 and 2 s or more gives 0; e.g. 1.4 s gives 1 - 0.6 / 1.2 =
    // 0.5.
    s.speed = std::clamp(1.0f - (s.meanSeconds - 0.8f) / (2.0f - 0.8f), 0.0f, 1.0f);
    // Dials map as n 2 to 0, n 3 to 0.5, n 4 or more to 1; positions below map as m 2 to 0, m 4 to
    // 1/3, m 8 or more to 1.
    s.dialFactor = std::clamp(float(n - 2) / float(4 - 2), 0.0f, 1.0f);
    s.positionFactor = std::clamp(float(m - 2) / float(8 - 2), 0.0f, 1.0f);
    // Without a single answer there is nothing to score, however quickly the run ended.
    s.score = answers == 0 ? 0.0
                           : (double(s.accuracy) + double(s.accuracy) + double(s.speed)) / 3.0 * double(s.dialFactor)
            * double(s.positionFactor);
    // Example: accuracy 0.9, speed 0.5, n 4, m 8 gives (0.9 + 0.9 + 0.5) / 3 = 0.767.
    return s;
}

std::vector<float> InsProgressCurve(const std::vector<bool>& correct)
{
    const int n = int(correct.size());
    std::vector<float> curve(std::size_t(n), 0.0f);
    // Below 10 answers each point is the raw +1 or -1, with no smoothing.
    if (n < 10) {
        for (int i = 0; i < n; ++i)
            curve[std::size_t(i)] = correct[std::size_t(i)] ? 1.0f : -1.0f;
        return curve;
    }
    // Only indices whose 7-wide window fits inside the answers are computed; for n 10 that is i 3
    // to 6.
    for (int i = 3; i <= n - 4; ++i) {
        int balance = 0;
        for (int j = i - 3; j <= i + 3; ++j)
            balance += correct[std::size_t(j)] ? 1 : -1;
        // Example: 5 right and 2 wrong in the window give balance 3, so 3 / 7 = 0.43.
        curve[std::size_t(i)] = float(balance) / 7.0f;
    }
    // The three edge points on each side copy the nearest computed value; n >= 10 keeps index n -
    // 4 at 6 or above, past the first three.
    for (int i = 0; i < 3; ++i) {
        curve[std::size_t(i)] = curve[3];
        curve[std::size_t(n - 1 - i)] = curve[std::size_t(n - 4)];
    }
    return curve;
}

QStringList InsDetails(const InsScore& score)
{
    const double rightPercent = RoundHalfEven(double(score.accuracy) * 100.0, 1);
    // Derived from the rounded right percentage so the two always add up to 100, e.g. 90.0 and
    // 10.0 for accuracy 0.9.
    const double wrongPercent = RoundHalfEven(100.0 - rightPercent, 1);
    return { QString::number(score.right) + QStringLiteral("  (") + StandardNumberText(rightPercent)
            + QStringLiteral(" %)"),
        QString::number(score.wrong) + QStringLiteral("  (") + StandardNumberText(wrongPercent) + QStringLiteral(" %)"),
        StandardNumberText(RoundHalfEven(double(score.meanSeconds), 2)) + QStringLiteral(" Sek.  (")
            + StandardNumberText(RoundHalfEven(double(score.speed) * 100.0, 1)) + QStringLiteral(" %)") };
}

RunOutcome InsOutcome(const InsScore& score, int bookedSeconds, int messageSeconds)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    // The score runs 0 to 1, so the percent runs 0 to 100.
    outcome.percent = score.score * 100.0;
    outcome.overallText = PercentText(outcome.percent);
    outcome.details = InsDetails(score);
    return outcome;
}

InsChartLines InsChart(const std::vector<qint64>& taskStarts, const std::vector<float>& seconds,
    const std::vector<float>& curve, float maxSeconds, int w, int h)
{
    InsChartLines lines;
    // Uses the shortest of the three vectors, so unanswered task starts beyond the answers are
    // dropped.
    const std::size_t n = std::min({ taskStarts.size(), seconds.size(), curve.size() });
    if (n < 2)
        return lines;
    // The horizontal span runs from the first to the last used task start.
    const double span = double(taskStarts[n - 1] - taskStarts[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // The first start maps to x 10 and the last to w - 10, e.g. 343 for w 353; with a zero
        // span every point sits at 10.
        const double x = span > 0 ? double(taskStarts[i] - taskStarts[0]) / span * (w - 20) + 10 : 10;
        const double t = maxSeconds > 0 ? double(seconds[i]) / double(maxSeconds) : 0;
        // The largest answer time maps to y 10 and 0 s to h - 10.
        lines.seconds.emplace_back(x, (1.0 - t) * (h - 20) + 10);
        // +1 maps to y 10, -1 to h - 10 and 0 to the middle, e.g. 40.5 for h 81.
        lines.progress.emplace_back(x, (0.5 - double(curve[i]) / 2.0) * (h - 20) + 10);
    }
    return lines;
}

QString InsMaxSecondsText(float maxSeconds)
{
    return StandardNumberText(RoundHalfEven(double(maxSeconds), 2)) + QStringLiteral(" s");
}

} // namespace cv
