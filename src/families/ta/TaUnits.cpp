/*
 * Converts an integer amount from one area or volume unit to the unit a given number of steps down
 * the list, multiplying by 100 or 1000 per step, and names units by index. The random variants
 * only draw the starting unit and then go through the same convert as the fixed ones, which fills
 * both unit names, the double result and its digit text.
 */
#include "families/ta/TaUnits.h"

#include "families/ta/TaGenerator.h"

#include <cmath>

namespace cv {

namespace {

const char* const kAreaUnits[] = { "mm\u00b2", "cm\u00b2", "dm\u00b2", "m\u00b2", "a", "ha", "km\u00b2" };
const char* const kAreaBases[] = { "mm", "cm", "dm", "m", "a", "ha", "km" };
const char* const kVolumeUnits[] = { "mm\u00b3", "cm\u00b3", "dm\u00b3", "m\u00b3" };
const char* const kLengths[] = { "mm", "cm", "dm", "m" };

QString unitAt(const char* const* list, int size, int index)
{
    // An index outside the list gives an empty name instead of reading past the array.
    return index >= 0 && index < size ? QString::fromUtf8(list[index]) : QString();
}

QString plainText(double value)
{
    // Whole values below 9·10^15 go through qint64 so they print as integer digits; any other
    // value prints with up to 15 significant digits.
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

TaConversion convert(const char* const* units, int size, double factor, int32 value, int unit, int steps)
{
    TaConversion c;
    c.value = value;
    c.unit = unitAt(units, size, unit);
    // The target unit sits `steps` places earlier in the list: area unit 3 (m²) with 2 steps gives
    // cm², and 7 m² becomes 7·100² = 70000.
    c.targetUnit = unitAt(units, size, unit - steps);
    c.result = double(value) * std::pow(factor, steps);
    c.resultText = plainText(c.result);
    return c;
}

} // namespace

TaConversion TaAreaConvertRandom(RandomSource& random, int32 value, int32 steps)
{
    const int16 unit = TaRandomInteger(random, int16(steps), 6);
    return convert(kAreaUnits, 7, 100, value, unit, steps);
}

TaConversion TaAreaConvert(int32 value, int16 unit, int16 steps) { return convert(kAreaUnits, 7, 100, value, unit, steps); }

QString TaAreaUnitBase(int16 index) { return unitAt(kAreaBases, 7, index); }

TaConversion TaVolumeConvertRandom(RandomSource& random, int32 value, int32 steps)
{
    const int16 unit = TaRandomInteger(random, int16(steps), 3);
    return convert(kVolumeUnits, 4, 1000, value, unit, steps);
}

TaConversion TaVolumeConvert(int32 value, int16 unit, int16 steps)
{
    return convert(kVolumeUnits, 4, 1000, value, unit, steps);
}

QString TaLengthUnitName(int16 index) { return unitAt(kLengths, 4, index); }

} // namespace cv
