#pragma once
// Scoring of an instruments concentration run: accuracy counts twice, speed once (a mean
// answer time from 0.8 s to 2 s), times the difficulty of the dials (full from 4) and of
// the hand positions (full from 8). The progress curves of the result window's chart.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QPointF>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace cv {

struct InsScore {
    int32 right = 0;
    int32 wrong = 0;
    float meanSeconds = 0; // the elapsed seconds when nothing was answered
    float maxSeconds = 0;
    float accuracy = 0;
    float speed = 0;
    float dialFactor = 0;
    float positionFactor = 0;
    double score = 0; // 0 to 1
};

// `seconds` the answer times, `elapsedSeconds` the seconds the run has used, n dials, m
// positions. A run without an answer scores 0.
InsScore ScoreIns(const std::vector<bool>& correct, const std::vector<float>& seconds, int elapsedSeconds, int n, int m);

// Per answer +1 (right) or -1 (wrong); from 10 answers on the centred mean over 7
// answers, the first and last three level with their neighbours at 3 and n - 4.
std::vector<float> InsProgressCurve(const std::vector<bool>& correct);

// "45  (90 %)", "5  (10 %)", "1.1 Sek.  (75 %)".
QStringList InsDetails(const InsScore& score);

// The road's outcome: `bookedSeconds` booked, `messageSeconds` sent; the overall text
// rounded to one decimal.
RunOutcome InsOutcome(const InsScore& score, int bookedSeconds, int messageSeconds);

// The chart's two lines in a box of w x h pixels with a margin of 10: x from the first
// task's start to the last answered task's start; the answer times (largest at the top,
// 0 at the bottom) and the progress curve (+1 at the top, -1 at the bottom). Empty with
// fewer than two answers.
struct InsChartLines {
    std::vector<QPointF> seconds;
    std::vector<QPointF> progress;
};
InsChartLines InsChart(const std::vector<qint64>& taskStarts, const std::vector<float>& seconds,
    const std::vector<float>& curve, float maxSeconds, int w, int h);

// The chart's top-left label: the largest answer time, "2.35 s".
QString InsMaxSecondsText(float maxSeconds);

} // namespace cv
