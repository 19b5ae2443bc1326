/*
 * Derives each level's row of the tracking test's ladder from the level number alone, plus the
 * run's total time and the level current at a clock reading.
 */
#include "BtrLevels.h"

namespace cv {

BtrLevel BtrLevelInfo(int level)
{
    BtrLevel info;
    if (level < 1 || level > BtrLevelCount)
        return BtrLevel{0, 0, false, false, false};
    info.setSize = level % 2 == 1 ? 5 : 7;
    // Single letters on levels 1 to 4, 9 and 10; five-letter chains on 5 to 8 and 11 to 16.
    info.queryLetters = (level >= 5 && level <= 8) || level >= 11 ? 5 : 1;
    info.spoken = level >= 9;
    info.stereo = level >= 13;
    const int inBlock = (level - 1) % 4; // 0..3 within each block of four
    info.tracking = inBlock >= 2;
    return info;
}

std::optional<int32> BtrTotalSeconds(int secondsPerLevel, int first, int last)
{
    if (secondsPerLevel < 1 || first < 1 || last > BtrLevelCount || first > last)
        return std::nullopt;
    return int32(secondsPerLevel) * int32(last - first + 1);
}

int BtrLevelAt(int remaining, int secondsPerLevel, int last)
{
    if (secondsPerLevel <= 0)
        return last;
    // Example: 120 s per level ending at 16 with 250 s left gives 16 - 2 = level 14; a length of
    // zero or less gives last.
    return last - remaining / secondsPerLevel;
}

} // namespace cv
