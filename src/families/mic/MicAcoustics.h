#pragma once
// The spoken-number side task: every 4 s a number from 1 to 10; when the last three heard
// are all even the green button is right, when all odd the red one. Counts run over the
// whole run; the digits start afresh at every level.
#include "core/Types.h"

#include <QString>

#include <array>

namespace cv {

class RandomSource;

inline constexpr int MicAcousticMs = 4000;

// True for 0, 2, 4, 6, 8 and 10; false for odd numbers and anything outside 0..10.
bool Gerade(int16 digit);

class MicAcousticTask {
public:
    std::array<int16, 3> lastDigits { -1, -1, -1 }; // [0] the newest; -1: none
    int32 right = 0;
    int32 wrong = 0;
    int32 missed = 0;
    bool answered = false;

    // A new run: counts and the answer flag cleared, no digits.
    void startRun();
    void setDigits(int16 value) { lastDigits = { value, value, value }; }
    bool hasTriple() const;
    bool allEven() const;
    bool allOdd() const;
    // The 4 s tick: the last triple evaluated (a missed one counted), then a new number
    // drawn and returned.
    int16 tick(RandomSource& random);
    // The answers; ignored while no triple has been heard.
    void answerGreen();
    void answerRed();
};

// The spoken number's file, relative to the program folder.
QString MicNumberSoundPath(int16 number);

} // namespace cv
