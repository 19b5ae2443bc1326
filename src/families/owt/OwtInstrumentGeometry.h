#pragma once
// The drawing of one pointer instrument, as geometry: the dial (150 x 150), eight ticks
// clockwise from the top, the digit labels (17 x 17) with the digits 1 to 8 from the zero
// point on, the hand towards the digit value + 1, the centre dot, and which digits the
// digit options leave visible. Coordinates are relative to the dial's top-left corner.
#include "OwtRounds.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <array>

namespace cv {

// How the digits are hidden: at random down to `visibleDigits`, or (twoAway) only the
// digits two places behind and/or in front of the hand's digit, with a third one near
// the opposite side.
struct OwtDigitOptions {
    int16 visibleDigits = 3; // 1..8, the random rule
    bool twoAway = false;
    int16 twoAwayMode = 0; // 0 "2 positions behind", 1 "2 positions in front", 2 both
    bool thirdDigit = false;
};

struct OwtInstrumentPicture {
    static constexpr double Side = 150;
    static constexpr double LabelSize = 17;
    static constexpr double DotSize = 14;

    bool square = false;
    bool white = false;
    std::array<QLineF, 8> ticks {}; // from the outer end on the edge to the inner end
    std::array<QPointF, 8> labelTopLeft {};
    std::array<QString, 8> digits {}; // "1".."8" by scale position
    std::array<bool, 8> visible {};
    QLineF hand; // from the centre (75, 75)
    QPointF dotTopLeft { 68, 68 };
};

// The geometry without digit hiding: every digit visible.
OwtInstrumentPicture OwtInstrumentLayout(int16 shape, int16 colour, int16 zero, int16 value);

// The instrument with the digit options applied (the random rule draws from `random`).
OwtInstrumentPicture OwtBuildInstrument(
    const OwtInstrument& instrument, const OwtDigitOptions& digits, RandomSource& random);

} // namespace cv
