#pragma once
// Number texts of settings, configuration strings, result labels and result messages:
// the user's decimal separator, no thousands separator, at most 15 significant digits,
// no trailing zeros, whole numbers without a decimal part. Rounding sends a half to the
// even digit.
#include "core/Types.h"

#include <QString>

#include <optional>

namespace cv {

// `value` rounded to `decimals` places, a half going to the even digit.
double RoundHalfEven(double value, int decimals = 0);

// The standard number text of `value`; a value that is not finite gives "0".
QString StandardNumberText(double value);

// "90 (85.7 %)": a count with its share rounded to one decimal.
QString CountText(int count, double percent);
// "85.7 %": a result rounded to one decimal.
QString PercentText(double percent);


// A settings box's text as a whole number: digits only, saturating at the largest int32
// for longer numbers. Empty or anything but digits gives nothing.
std::optional<int32> BoxNumber(const QString& text);

} // namespace cv
