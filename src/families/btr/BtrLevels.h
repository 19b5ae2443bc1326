#pragma once
// The character tracking test's fixed ladder of sixteen levels and the run's timing: each
// level lasts the same number of seconds, and the clock decides which level is current.
#include "core/Types.h"

#include <optional>

namespace cv {

inline constexpr int BtrLevelCount = 16;

struct BtrLevel {
    int setSize = 5; // letters of the memory set: 5 (odd levels) or 7 (even levels)
    int queryLetters = 1; // 1 for a single letter, 5 for a chain
    bool spoken = false; // levels 9 to 16
    bool stereo = false; // levels 13 to 16: left and right channel
    bool tracking = false; // levels 3, 4, 7, 8, 11, 12, 15, 16
};

// The ladder's row for `level` 1 to 16; an empty row for any other.
BtrLevel BtrLevelInfo(int level);

// The seconds of a whole run over `first` to `last`, `secondsPerLevel` each. A range
// outside 1 to 16, a reversed range or a duration below one second gives nothing.
std::optional<int32> BtrTotalSeconds(int secondsPerLevel, int first, int last);

// The level current with `remaining` seconds left of a run ending with level `last`.
int BtrLevelAt(int remaining, int secondsPerLevel, int last);

} // namespace cv
