/*
 * Computes an instrument picture's geometry in dial coordinates. OwtInstrumentLayout places the
 * eight ticks, the digit labels and the hand with every digit visible; OwtBuildInstrument then
 * applies the digit options, hiding digits either at random or all but those two places from the
 * hand's digit. The painter draws exactly the returned picture.
 */
#include "OwtInstrumentGeometry.h"

#include <algorithm>
#include <cmath>

namespace cv {

namespace {
constexpr double D = OwtInstrumentPicture::Side;
constexpr double W = OwtInstrumentPicture::LabelSize;
constexpr double H = OwtInstrumentPicture::LabelSize;
} // namespace

OwtInstrumentPicture OwtInstrumentLayout(int16 shape, int16 colour, int16 zero, int16 value)
{
    OwtInstrumentPicture pic;
    pic.square = shape == OwtSquare;
    pic.white = colour == OwtWhite;
    // On the round dial the diagonal ticks start a = 150 / 6.7 ≈ 22.4 pixels in from the corner on
    // each axis, near the rim, and s = 12 / √2 ≈ 8.49 makes them 12 pixels long like the straight
    // ticks.
    const double a = D / 6.7;
    const double s = 12.0 / std::sqrt(2.0);

    // Ticks, outer end first.
    auto axis = [&](QPointF outer, QPointF inward) { return QLineF(outer, outer + inward); };
    pic.ticks[0] = axis({ D / 2, 0 }, { 0, 12 });
    pic.ticks[2] = axis({ D, D / 2 }, { -12, 0 });
    pic.ticks[4] = axis({ D / 2, D }, { 0, -12 });
    pic.ticks[6] = axis({ 0, D / 2 }, { 12, 0 });
    if (pic.square) {
        pic.ticks[1] = axis({ D, 0 }, { -12, 12 });
        pic.ticks[3] = axis({ D, D }, { -12, -12 });
        pic.ticks[5] = axis({ 0, D }, { 12, -12 });
        pic.ticks[7] = axis({ 0, 0 }, { 12, 12 });
    } else {
        pic.ticks[1] = axis({ D - a, a }, { -s, s });
        pic.ticks[3] = axis({ D - a, D - a }, { -s, -s });
        pic.ticks[5] = axis({ a, D - a }, { s, -s });
        pic.ticks[7] = axis({ a, a }, { s, s });
    }

    // Digit labels beside the ticks' inner ends.
    auto inner = [&](int p) { return pic.ticks[std::size_t(p)].p2(); };
    // The top label is centred across and starts 5 pixels below the top tick's inner end, at y 17.
    pic.labelTopLeft[0] = { (D - W) / 2, inner(0).y() + 5 };
    // A diagonal label touches its tick's inner end with one corner and lies on the side towards
    // the centre, e.g. down-left of the top-right tick.
    pic.labelTopLeft[1] = { inner(1).x() - W, inner(1).y() };
    pic.labelTopLeft[2] = { inner(2).x() - 5 - W, (D - H) / 2 };
    pic.labelTopLeft[3] = { inner(3).x() - W, inner(3).y() - H };
    pic.labelTopLeft[4] = { (D - W) / 2, inner(4).y() - 5 - H };
    pic.labelTopLeft[5] = { inner(5).x(), inner(5).y() - H };
    pic.labelTopLeft[6] = { inner(6).x() + 5, (D - H) / 2 };
    pic.labelTopLeft[7] = { inner(7).x(), inner(7).y() };
    if (pic.square) {
        // Corner digits level with the top or bottom digit, in line with the side digits.
        pic.labelTopLeft[1] = { pic.labelTopLeft[2].x(), pic.labelTopLeft[0].y() };
        pic.labelTopLeft[3] = { pic.labelTopLeft[2].x(), pic.labelTopLeft[4].y() };
        pic.labelTopLeft[5] = { pic.labelTopLeft[6].x(), pic.labelTopLeft[4].y() };
        pic.labelTopLeft[7] = { pic.labelTopLeft[6].x(), pic.labelTopLeft[0].y() };
    }

    // Digit k + 1 sits at position (zero + k) % 8; zero 6 puts "1" at the left, "2" top-left and
    // "3" at the top. zero must be 0..7, since a negative value gives a negative index.
    for (int k = 0; k < 8; ++k) {
        const int p = (zero + k) % 8;
        pic.digits[std::size_t(p)] = QString::number(k + 1);
        pic.visible[std::size_t(p)] = true;
    }

    // The hand, pulled from the digit's centre towards the dial's centre.
    const QPointF o(D / 2, D / 2);
    // The hand aims at the label showing digit value + 1 and is pulled back towards the centre by
    // 30 % (round) or 45 % (square). Round, label at the top: centre (75, 25.5), end (75, 25.5 +
    // 49.5 × 0.3) = (75, 40.35).
    const QPointF c = pic.labelTopLeft[std::size_t((zero + value) % 8)] + QPointF(W / 2, H / 2);
    QPointF e = c - (c - o) * (pic.square ? 0.45 : 0.3);
    if (pic.square) {
        // On the square dial, a hand lying on the horizontal or vertical axis is pushed 30 %
        // further out; the top hand's end moves from y 47.8 to about 39.6.
        if (std::lround(e.y()) == std::lround(o.y()))
            e.setX(e.x() + (e.x() - o.x()) * 0.3);
        if (std::lround(e.x()) == std::lround(o.x()))
            e.setY(e.y() + (e.y() - o.y()) * 0.3);
    }
    pic.hand = QLineF(o, e);
    return pic;
}

OwtInstrumentPicture OwtBuildInstrument(
    const OwtInstrument& instrument, const OwtDigitOptions& digits, RandomSource& random)
{
    OwtInstrumentPicture pic
        = OwtInstrumentLayout(instrument.shape, instrument.colour, instrument.zero, instrument.value);
    auto showDigit = [&pic](int digit) {
        for (std::size_t p = 0; p < 8; ++p)
            if (pic.digits[p] == QString::number(digit))
                pic.visible[p] = true;
    };
    const int handDigit = instrument.value + 1;
    if (!digits.twoAway) {
        // The random rule hides 8 − clamp(visibleDigits, 1, 8) digits, redrawing a position until
        // it finds one still visible; 3 visible digits means 5 hidden. At most 7 are hidden, so
        // one always remains and the loop ends.
        const int hide = 8 - std::clamp<int>(digits.visibleDigits, 1, 8);
        for (int n = 0; n < hide; ++n) {
            int p = OwtUniform(random, 0, 7);
            while (!pic.visible[std::size_t(p)])
                p = OwtUniform(random, 0, 7);
            pic.visible[std::size_t(p)] = false;
        }
        return pic;
    }
    // The two-away rule starts with all digits hidden and shows them by digit text, wrapping
    // within 1..8: hand digit 7 plus 2 gives 1, hand digit 2 minus 2 gives 8.
    pic.visible.fill(false);
    if (digits.twoAwayMode == 0 || digits.twoAwayMode == 2)
        showDigit(handDigit + 2 > 8 ? handDigit + 2 - 8 : handDigit + 2);
    if (digits.twoAwayMode == 1 || digits.twoAwayMode == 2)
        showDigit(handDigit - 2 < 1 ? handDigit - 2 + 8 : handDigit - 2);
    if (digits.thirdDigit) {
        // For draws in [0, 1), r is 2, 3 or 4, and the third digit is value − r, wrapped once by
        // 8; value 3 with r 4 gives −1, shown as 7.
        const int r = int(3 * random.next()) + 2;
        const int third = instrument.value - r;
        showDigit(third < 1 ? third + 8 : third);
    }
    return pic;
}

} // namespace cv
