#pragma once
// The benchmarks' goals, each defined here and nowhere else. bench/run-all reads this
// file for its table, so every goal stays on one line of the form
//     inline constexpr Goal Name { value, Bound::Below or Bound::AtMost, "unit" };
#include <cstdio>
#include <string>

namespace cv::bench {

enum class Bound { Below, AtMost };

struct Goal {
    double value;
    Bound bound;
    const char* unit;

    bool met(double figure) const { return bound == Bound::Below ? figure < value : figure <= value; }
    // "< 1000 us", "<= 1.2x bare".
    std::string text() const
    {
        char number[32];
        std::snprintf(number, sizeof number, "%g", value);
        const std::string u = unit;
        return std::string(bound == Bound::Below ? "< " : "<= ") + number + (u.empty() || u[0] == 'x' ? "" : " ")
            + u;
    }
};

// Start-up: the main window enabled at most this long after it is due.
inline constexpr Goal StartupLateMs { 150, Bound::AtMost, "ms" };
// A run window's tick jitter (p99) against a bare precise timer's at the same interval.
inline constexpr Goal RunWindowJitterRatio { 1.2, Bound::AtMost, "x bare" };
// The longest event the main thread dispatches while a run window runs (CPU time).
inline constexpr Goal RunWindowHandlerMs { 5, Bound::AtMost, "ms" };
// The slowest single task a generator makes on the user-interface thread (CPU time).
inline constexpr Goal TaskWorstUs { 5000, Bound::AtMost, "us" };
// The longest stall of the instructor's event loop with 200 participants.
inline constexpr Goal InstructorStallMs { 50, Bound::Below, "ms" };
// Starting a sound read ahead, the 99th percentile of a start.
inline constexpr Goal SoundStartP99Us { 1000, Bound::Below, "us" };
// The longest stall of the event loop while a play waits for a sound being read ahead.
inline constexpr Goal SoundWaitStallMs { 50, Bound::Below, "ms" };

} // namespace cv::bench
