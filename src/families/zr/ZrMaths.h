#pragma once
// Small number helpers of the gear-train test: circumference, a remainder that drops the
// sign, a number written as a fraction, and the digits-only test of the dialog's boxes.
#include <QString>

namespace cv::zr {

// The program's value of pi.
inline constexpr double Pi = 3.14159265359;

// Circumference of a circle of radius r, in single precision.
float Umfang(float r);

// Remainder of |wert| by |teiler| (0 <= result < |teiler|); `teiler` becomes its absolute
// value. A divisor of 0 (or one that is not finite) gives 0.
float RestWert(float wert, float& teiler);

// `wert` as "numerator/denominator" by continued-fraction convergents, the sign in the
// numerator; with `ganzOhneNenner` a whole number is written plainly ("4", not "4/1").
// The expansion stops at the first convergent equal to the value, and in any case after
// a bounded number of terms or before a term would leave 32 bits.
QString AlsBruch(double wert, bool ganzOhneNenner);

// True when every character is one of the ASCII digits (the empty text too).
bool NurZiffern(const QString& text);

// RoundHalfEven(value, decimals) (a half to the even digit, decided on the value's
// 15-digit decimal form), without the text round trip for the values that lie clearly
// off a half: their 15-digit form rounds the same way. The generator rounds every drawn
// single this way, thousands of times a task.
double ZrRoundHalfEven(double value, int decimals);

} // namespace cv::zr
