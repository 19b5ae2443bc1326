// Speed, distance and time: unit conversions, one quantity from the other two, and
// stories with clock times.
#include "families/ta/TaGenerator.h"

#include <cmath>

namespace cv {

namespace {

using Ranges = std::array<TaRange, 3>;

// Replaces the ranges of all three degrees of one placeholder at once.
void setRanges(TaTaskSetup& setup, int index, Ranges ranges) { setup.params[std::size_t(index)].stage = ranges; }

// The value is first narrowed to float, then scaled and rounded in the current rounding mode,
// which sends ties to even by default. Example: roundedTo(116.67, 0) gives 117.
float roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return float(std::nearbyint(double(float(value)) * scale) / scale);
}

} // namespace

// Example: 14 h and 90 min give 15. TaMinutesRest(90) gives the 30 minutes left over.
int16 TaHoursAfter(int16 hours, int16 minutes) { return int16(hours + int(std::floor(minutes / 60.0))); }

// C++ % keeps the sign of its left operand, so negative minutes give a negative rest.
int16 TaMinutesRest(int16 minutes) { return int16(minutes % 60); }

// Every range is set for all three degrees, so the degree argument is not needed here.
bool TaSetupSpeed(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    // A carriage return separates the two lines of a question. TaListEntry later turns it into ";
    // ".
    const QString cr = QString(QChar(13));
    if (setup.type == TaCalculation) {
        // Variants 0..4 map to task ids 41..45.
        setup.variant = TaRandomInteger(random, 0, 4);
        setup.taskId = 41 + setup.variant;
        // The conversions need one drawn value, and the distance, time and speed tasks need two.
        if (setup.taskId <= 42) {
            setRanges(setup, 0, { { { 2, 10 }, { 10, 100 }, { 100, 330, 2 } } });
        } else {
            setRanges(setup, 0, { { { 3, 10 }, { 8, 30 }, { 24, 48 } } });
            setRanges(setup, 1, { { { 3, 10 }, { 12, 60 }, { 30, 90 } } });
        }
        switch (setup.taskId) {
        case 41:
            texts.question = QStringLiteral("Conversion:   $1 m/s  =  ___ km/h ?");
            texts.after[0] = QStringLiteral("km/h");
            break;
        case 42:
            texts.question = QStringLiteral("Conversion: $1 km/h in m/s?");
            texts.after[0] = QStringLiteral("m/s");
            break;
        case 43:
            texts.question = QStringLiteral("Information:  distance = $1 m,  time = $2 s") + cr
                + QStringLiteral("Calculate:  speed (m/s)");
            texts.after[0] = QStringLiteral("m/s");
            break;
        case 44:
            texts.question = QStringLiteral("Information:  distance = $2 m,  speed = $1 m/s") + cr
                + QStringLiteral("Calculate:  time (s)");
            texts.after[0] = QStringLiteral("s");
            break;
        default:
            texts.question = QStringLiteral("Information:  speed = $1 m/s,  time = $2 s") + cr
                + QStringLiteral("Calculate:  distance (m)");
            texts.after[0] = QStringLiteral("m");
            break;
        }
        return true;
    }
    if (setup.type != TaStory)
        return false;
    // Seven stories, chosen through `ids` in table order.
    setup.variant = TaRandomInteger(random, 0, 6);
    static const int32 ids[] = { 29, 30, 31, 32, 33, 70, 71 };
    setup.taskId = ids[setup.variant];
    switch (setup.taskId) {
    case 29:
        setRanges(setup, 0, { { { 150, 300, 50 }, { 150, 350, 10 }, { 150, 350, 1 } } });
        setRanges(setup, 1, { { { 1, 3 }, { 1, 3 }, { 1, 3 } } });
        // Three placeholders: the solver fills $3 from the drawn $1 and $2.
        setup.paramCount = 3;
        texts.question = QStringLiteral("A pilot's reaction time is $2 sec. How many meters does an aircraft, which "
                                        "has a speed of $3 km/h, travel at this time, before the pilot is able to "
                                        "interfere?");
        break;
    case 30:
        setRanges(setup, 0, { { { 700, 1000, 100 }, { 720, 980, 20 }, { 720, 980, 5 } } });
        setRanges(setup, 1, { { { 2, 4 }, { 2, 5 }, { 3, 9 } } });
        setRanges(setup, 2, { { { 30, 90, 30 }, { 12, 54, 6 }, { 12, 54, 6 } } });
        texts.question = QStringLiteral("An aircraft flies at $1 km/h to a destination $2 flying hours away. It "
                                        "crashes $3 minutes before its arrival. How many kilometers from the "
                                        "departure airport is the crash site?");
        break;
    case 31:
        setRanges(setup, 0, { { { 1, 2 }, { 1, 3 }, { 2, 6 } } });
        setRanges(setup, 1, { { { 1, 2 }, { 1, 3 }, { 2, 6 } } });
        setRanges(setup, 2, { { { 32, 60, 4 }, { 40, 80, 2 }, { 40, 120, 2 } } });
        texts.question = QStringLiteral("A car drives from A to B at $1 km/h in $3 hours and back from B to A at $2 "
                                        "km/h. What is its average speed in km/h?");
        break;
    case 32:
        setRanges(setup, 0, { { { 9, 16 }, { 9, 16 }, { 9, 16 } } });
        setRanges(setup, 1, { { { 30, 90, 30 }, { 20, 100, 20 }, { 30, 150, 5 } } });
        setRanges(setup, 2, { { { 40, 80, 20 }, { 50, 120, 10 }, { 50, 140, 2 } } });
        setRanges(setup, 3, { { { 40, 80, 20 }, { 50, 120, 10 }, { 50, 140, 2 } } });
        // Five placeholders. $2 and $5, the clock time asked about, are filled by the solver from
        // $1 and $2.
        setup.paramCount = 5;
        setup.params[1].leadingDigits = 2;
        setup.params[4].leadingDigits = 2;
        texts.question = QStringLiteral("Two motorcyclists meet at $1 o'clock and ride on away from each other at $3 "
                                        "and $4 km/h. How many kilometers apart are they at $2:$5 o'clock? (Round to "
                                        "whole numbers if necessary.)");
        break;
    case 33:
        setRanges(setup, 0, { { { 60, 120, 20 }, { 70, 140, 10 }, { 70, 140, 5 } } });
        setRanges(setup, 1, { { { 60, 120, 20 }, { 70, 140, 10 }, { 70, 140, 5 } } });
        setRanges(setup, 2, { { { 900, 1380, 60 }, { 840, 1425, 15 }, { 840, 1425, 3 } } });
        setRanges(setup, 3, { { { 1, 1 }, { 1, 2 }, { 3, 6 } } });
        setup.paramCount = 4;
        // $3 is drawn as a minute of the day, and the solver overwrites both $3 and $4 with the
        // two start times.
        setup.params[2].asClockTime = true;
        setup.params[3].asClockTime = true;
        texts.question = QStringLiteral("Two cars go from Frankfurt to Hamburg. The first car starts at $3 o'clock "
                                        "and has a constant speed of $1 km/h. The second car starts at $4 o'clock and "
                                        "has a constant speed of $2 km/h. At what time does the second car overhaul "
                                        "the first one?");
        // The answer is entered as hours and minutes in two boxes.
        texts.before[0] = QStringLiteral("Hours:");
        texts.before[1] = QStringLiteral("Minutes:");
        break;
    case 70:
        setRanges(setup, 0, { { { 50, 100, 10 }, { 50, 120, 5 }, { 50, 140, 2 } } });
        setRanges(setup, 1, { { { 60, 300, 30 }, { 60, 300, 15 }, { 60, 300, 2 } } });
        texts.question = QStringLiteral("Two cities are $2 km apart. How long does the trip take at an average speed "
                                        "of $1 km/h?");
        texts.after[0] = QStringLiteral("Hours");
        texts.after[1] = QStringLiteral("Minutes");
        break;
    default:
        setRanges(setup, 0, { { { 50, 150, 50 }, { 50, 200, 25 }, { 50, 200, 2 } } });
        setRanges(setup, 1, { { { 50, 150, 50 }, { 50, 200, 25 }, { 50, 200, 2 } } });
        setRanges(setup, 2, { { { 120, 300, 60 }, { 120, 300, 20 }, { 120, 300, 5 } } });
        // $3 is drawn as a trip duration in minutes, 120 to 300.
        setup.params[2].asClockTime = true;
        texts.question = QStringLiteral("A car drives the first half of the way between two cities at $1 km/h and the "
                                        "second half at $2 km/h. It needs $3 hours in all. How many kilometers apart "
                                        "are the cities? (Round if necessary.)");
        texts.after[0] = QStringLiteral("km");
        break;
    }
    return true;
}

bool TaSolveSpeed(TaAttempt& a)
{
    // The drawn values in placeholder order. Several cases overwrite a shown value from them, so
    // that the asked quantity is one of the drawn numbers and comes out even.
    const double d1 = a.drawn[0], d2 = a.drawn[1], d3 = a.drawn[2], d4 = a.drawn[3];
    double answer = 0;
    switch (a.setup.taskId) {
    case 41:
        answer = d1 * 3.6;
        break;
    case 42:
        // The shown km/h value is derived from the drawn m/s value. Example: d1 = 5 gives $1 = 18
        // km/h and the answer 5 m/s.
        a.values[0] = float(d1 * 3.6);
        answer = d1;
        break;
    case 43:
        // The distance speed x time is shown, so the speed answer is the drawn d1. Example 4 and
        // 12: 48 m in 12 s, answer 4.
        a.values[0] = float(d1 * d2);
        answer = d1;
        break;
    case 44:
        // $2 becomes the distance d1 x d2, and the time d2 is the answer.
        a.values[1] = float(d1 * d2);
        answer = d2;
        break;
    case 45:
        answer = d1 * d2;
        break;
    case 29:
        // The speed $3 in km/h is d1 metres per d2 seconds times 3.6. Example 200 m and 2 s: 360
        // km/h, answer 200.
        a.values[2] = float(d1 * ((1 / d2) * 3.6));
        answer = d1;
        break;
    case 30:
        // The flying time less the minutes before arrival, times the speed. Example 800 km/h, 3 h
        // and 30 min: 2.5 x 800 = 2000 km.
        answer = (d2 - d3 / 60) * d1;
        break;
    case 31: {
        // d1 and d2 are the two travel times in hours, and d3 is the average speed. This one-way
        // distance makes the average come out as d3. Example 1, 2 and 40: distance 60, $1 60 km/h,
        // $2 30 km/h, $3 1 h, average 120 / 3 = 40.
        const double distance = (d1 + d2) * d3 / 2;
        a.values[0] = float(distance / d1);
        a.values[1] = float(distance / d2);
        a.values[2] = float(d1);
        answer = d3;
        break;
    }
    case 32:
        // $2:$5 is the clock time d2 minutes after d1 o'clock. Example: 10 o'clock and 90 min at
        // 50 and 60 km/h give 11:30 and 1.5 x 110 = 165 km.
        a.values[1] = TaHoursAfter(int16(d1), int16(d2));
        a.values[4] = TaMinutesRest(int16(d2));
        answer = roundedTo((d2 / 60) * d3 + (d2 / 60) * d4, 0);
        break;
    case 33: {
        // d3 is the overtaking time as a minute of the day. Each car's start is d3 less its travel
        // time to this distance, so both cars reach it at d3.
        const double distance = double(TaLcm(d1, d2)) / d4;
        a.values[2] = float(d3 - 60 * (distance / d1));
        a.values[3] = float(d3 - 60 * (distance / d2));
        a.solutions[0] = TaHourOfMinutes(int16(d3));
        a.solutions[1] = TaMinuteOfMinutes(int16(d3));
        return true;
    }
    case 70:
        // $2 is the distance from the speed and the drawn minutes, kept to two decimals, and the
        // answer splits d2 into hours and minutes. Example: 60 km/h and 150 min give 150 km.
        a.values[1] = roundedTo(d2 / 60 * d1, 2);
        a.solutions[0] = TaHourOfMinutes(int16(d2));
        a.solutions[1] = TaMinuteOfMinutes(int16(d2));
        return true;
    case 71:
        // With half the way h, the time h/d1 + h/d2 equals d3/60 hours, so the whole way 2h is 2
        // (d3/60) / (1/d1 + 1/d2). Example 50 and 100 km/h with 120 min: 4 / 0.03 = 133.33,
        // rounded to 133.
        answer = roundedTo(2 * (d3 / 60) / (1 / d1 + 1 / d2), 0);
        break;
    default:
        // An unknown id leaves the solutions as they are.
        return true;
    }
    a.solutions[0] = float(answer);
    return true;
}

} // namespace cv
