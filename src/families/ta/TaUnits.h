#pragma once
// Units of the area and volume tasks: conversions a number of steps down the unit list
// (areas: mm², cm², dm², m², a, ha, km², 100 per step; volumes: mm³ to m³, 1000 per
// step) and the unit words.
#include "core/Types.h"

#include <QString>

namespace cv {

class RandomSource;

struct TaConversion {
    double value = 0; // in `unit`
    QString unit;
    double result = 0; // the same amount in `targetUnit`
    QString targetUnit;
    QString resultText; // `result` in plain digits
};

// `value` in a unit drawn from index `steps` up to the last, converted `steps` down.
TaConversion TaAreaConvertRandom(RandomSource& random, int32 value, int32 steps);
// `value` in area unit `unit`, converted `steps` down.
TaConversion TaAreaConvert(int32 value, int16 unit, int16 steps);
// "mm", "cm", "dm", "m", "a", "ha", "km"; empty for any other index.
QString TaAreaUnitBase(int16 index);

TaConversion TaVolumeConvertRandom(RandomSource& random, int32 value, int32 steps);
TaConversion TaVolumeConvert(int32 value, int16 unit, int16 steps);
// "mm", "cm", "dm", "m"; empty for any other index.
QString TaLengthUnitName(int16 index);

} // namespace cv
