#pragma once
// Numbers of the word problems as text: the number text form in which solutions are
// stored and compared, the display steps of a placeholder value, the clock helpers and
// the highest common factor and lowest common multiple. The decimal separator is passed
// in (the user's locale in the program).
#include "core/Types.h"

#include <QChar>
#include <QString>

namespace cv {

// The unset marker of the generator, for every field and every type.
inline constexpr int16 TaUnset = -32766;
inline bool TaIsSet(double value) { return value != double(TaUnset); }

// The number text form of a single-precision value: at most seven significant digits,
// no trailing zeros, no separator for whole numbers, "-" for negatives. Never an
// exponent: whole numbers are written with all their digits, so every stored solution
// can be typed.
QString TaNumberText(float value, QChar decimalPoint);

// `value` with exactly `decimals` decimals, halves away from zero; an unset count gives
// the number text form, 0 or a negative count a whole number.
QString TaWithDecimals(float value, int16 decimals, QChar decimalPoint);
// At least `digits` characters before the first "," or "." (leading zeros); unset leaves
// the text as it is. Zeros go after a leading minus sign.
QString TaWithLeadingDigits(const QString& text, int16 digits);
// A currency amount with two decimals and no digit before the separator below 1
// (".50"); off leaves the text as it is.
QString TaAsCurrency(const QString& text, bool on, QChar decimalPoint);
// A number of minutes after midnight as "hh:mm"; off leaves the text as it is.
QString TaMinutesAsClock(const QString& text, bool on, QChar decimalPoint);

// Hour of the day 0..23 and minute of the hour 0..59 of a minute count.
int16 TaHourOfMinutes(int16 minutes);
int16 TaMinuteOfMinutes(int16 minutes);

// Highest common factor of two whole numbers; 0 when either is 0 or not whole.
int32 TaGcd(double a, double b);
// Lowest common multiple with the sign of a x b; 0 when undefined or out of range.
int32 TaLcm(double a, double b);

} // namespace cv
