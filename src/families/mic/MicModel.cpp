/*
 * Turns a level number into what it asks for and what the panel says about it, turns the rate
 * sliders into model constants, and runs the flight model. The run window calls startLevel once
 * per level. Then on each 40 ms heartbeat it feeds stick or key input through stickInput, adds
 * turbulence and target motion, and ends with step, which moves thrust, climb, heading, altitude
 * and airspeed. Thrust changes travel through a 20-slot delay line that thrustPulse fills and step
 * drains. The altimeter helpers at the end format the rounded altitude for the painter.
 */
#include "MicModel.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

// Fields in order: heading, altitude, speed, movingHeading, movingAltitude. Levels 10 to 12 ask
// for the same as 7 to 9; whether the acoustic task runs is decided by MicAcousticLevel.
MicLevelPlan MicPlanOf(int level)
{
    switch (level) {
    case 1: return { true, false, false, false, false };
    case 2: return { false, true, false, false, false };
    case 3: return { true, true, false, false, false };
    case 4: return { true, false, false, true, false };
    case 5: return { false, true, false, false, true };
    case 6: return { true, true, false, true, true };
    case 7:
    case 10: return { true, true, true, false, true };
    case 8:
    case 11: return { true, true, true, true, false };
    case 9:
    case 12: return { true, true, true, true, true };
    default: return {};
    }
}

QStringList MicLevelLines(int level)
{
    const QString keepHeading = QStringLiteral("- keep constant heading");
    const QString keepAltitude = QStringLiteral("- keep constant altitude");
    const QString followHeading = QStringLiteral("- follow change of heading");
    const QString followAltitude = QStringLiteral("- follow change of altitude");
    const QString keepSpeed = QStringLiteral("- keep constant speed");
    switch (level) {
    case 1: return { QStringLiteral("- only keep constant heading") };
    case 2: return { QStringLiteral("- only keep constant altitude") };
    case 3: return { keepHeading, keepAltitude };
    case 4: return { QStringLiteral("- only follow change of heading") };
    case 5: return { QStringLiteral("- only follow change of altitude") };
    case 6: return { followHeading, followAltitude };
    case 7: return { keepHeading, followAltitude, keepSpeed };
    case 8: return { followHeading, keepAltitude, keepSpeed };
    case 9: return { followHeading, followAltitude, keepSpeed };
    case 10:
    case 11:
    // Levels 10 to 12 take the lines of level - 3 (7 to 9) and add the acoustic line, so the
    // recursion is one call deep.
    case 12: return MicLevelLines(level - 3) << QStringLiteral("- do acoustic tasks");
    default: return {};
    }
}

int MicStartLevel(int mode, bool acoustics, bool allModes)
{
    if (allModes)
        return 1;
    // Mode 0..8 gives levels 1..9; with the acoustic task, mode 6 gives 7 + 3 = 10 and mode 8
    // gives 12.
    int level = mode + 1;
    if (acoustics && level >= 7 && level <= 9)
        level += 3;
    return level;
}

bool MicAcousticLevel(int level, bool allLevels, bool acousticTask)
{
    // In an all-levels run the acoustic setting is ignored and only levels 10 to 12 are acoustic.
    return allLevels ? level >= 10 && level <= 12 : acousticTask;
}

bool MicLevelChangeDue(int remaining)
{
    // Fires when the remaining seconds are a positive multiple of 90. In a 1080 s run that is at
    // 990, 900, … 90 remaining, eleven changes taking level 1 to 12; 0 is left out, so no change
    // follows the last level.
    return remaining > 0 && remaining % MicLevelSeconds == 0;
}

MicConstants MicConstantsOf(int climbRate, int greenDotsRate, int lazinessRate, int max)
{
    // along maps the rate linearly from a (at rate 0) to b (at rate max): with max 10 and climb
    // rate 5, maxTurnRate = 0.5 * (2.0 - 0.7) + 0.7 = 1.35.
    const auto along = [max](int rate, double a, double b) {
        const double v = double(rate) / double(max);
        return v * (b - a) + a;
    };
    MicConstants c;
    c.maxTurnRate = float(along(climbRate, 0.7, 2.0));
    c.maxClimbRate = float(along(climbRate, 1.25, 3.5));
    c.headingTargetStep = float(along(greenDotsRate, 0.15, 0.5));
    c.altitudeTargetStep = float(along(greenDotsRate, 0.4166666, 1.6));
    // The gains run downward: a higher laziness rate gives a smaller rate change per stick input,
    // from 0.05 at rate 0 down to 0.00333 at max.
    c.turnGain = along(lazinessRate, 0.05, 0.00333);
    c.climbGain = along(lazinessRate, 0.15, 0.015);
    return c;
}

int32 MicRandomWhole(RandomSource& random, int32 lo, int32 hi)
{
    // If random.next() gives u in [0, 1), every whole number lo..hi is equally likely. With lo 0
    // and hi 1, u < 0.5 gives 0 and the rest gives 1.
    return int32(std::floor(double(hi - lo + 1) * double(random.next()) + double(lo)));
}

namespace {
// Symmetric clamp to -limit..limit, used for the turn and climb rates.
float clampTo(float value, float limit)
{
    if (value > limit)
        return limit;
    if (value < -limit)
        return -limit;
    return value;
}
} // namespace

void MicFlightModel::reset()
{
    speed = targetSpeed = altitude = targetAltitude = heading = targetHeading = 0;
    thrust = 50;
    turbulenceHeadingDrift = turbulenceAltitudeDrift = 0;
    climbRate = turnRate = 0;
    upKey = downKey = leftKey = rightKey = false;
}

void MicFlightModel::startLevel(int32 presetHeading, int32 presetAltitude, int32 presetSpeed, RandomSource& random)
{
    // -1 marks a preset left empty; heading 0..359, altitude 5000..12000 and speed 60..240 are
    // then drawn at random.
    targetHeading = float(presetHeading == -1 ? MicRandomWhole(random, 0, 359) : presetHeading);
    heading = targetHeading;
    targetAltitude = float(presetAltitude == -1 ? MicRandomWhole(random, 5000, 12000) : presetAltitude);
    altitude = targetAltitude;
    targetSpeed = float(presetSpeed == -1 ? MicRandomWhole(random, 60, 240) : presetSpeed);
    speed = targetSpeed;
    thrust = 50;
    // Each draw negates the step as it stands, so the target's direction is a coin flip relative
    // to the previous level's.
    if (MicRandomWhole(random, 0, 1) == 1)
        constants.headingTargetStep = -constants.headingTargetStep;
    if (MicRandomWhole(random, 0, 1) == 1)
        constants.altitudeTargetStep = -constants.altitudeTargetStep;
}

void MicFlightModel::step()
{
    // Shifts the delay line one slot toward the end and empties slot 0; the value leaving slot 19
    // is this step's thrust change p. A pulse written to slots 0..4 reaches slot 19 after 15 to 19
    // steps, about 0.6 to 0.76 s.
    for (std::size_t i = thrustDelayLine.size() - 1; i >= 1; --i)
        thrustDelayLine[i] = thrustDelayLine[i - 1];
    thrustDelayLine[0] = 0;
    const float p = thrustDelayLine[19];
    // Thrust stays within 0..100 percent.
    thrust += p;
    if (thrust < 0)
        thrust = 0;
    if (thrust > 100)
        thrust = 100;
    // A thrust change also nudges the climb rate by a tenth of itself, kept within maxClimbRate.
    climbRate = clampTo(float(double(climbRate) + 0.1 * double(p)), constants.maxClimbRate);
    heading += turnRate;
    altitude += climbRate;
    // Airspeed is derived, not integrated: target 150, climb rate 1 and thrust 60 give 150 - 10 +
    // 7.5 = 147.5. Outside speed levels it keeps its last value.
    if (plan().speed)
        speed = float(double(targetSpeed) - 10.0 * double(climbRate) - 0.75 * (50.0 - double(thrust)));
    // Altitude leaving 1..99999 is put back by about 1000 feet and the target moves by 1000 the
    // same way, so the deviation stays near what it was.
    if (altitude <= 0) {
        altitude = 1000;
        targetAltitude += 1000;
    }
    if (altitude > 99999) {
        altitude = 99000;
        targetAltitude -= 1000;
    }
}

void MicFlightModel::stickInput(int32 x, int32 y)
{
    // Each key request overrides its axis with a full deflection and is consumed: up forces y = 0,
    // down y = 65536, left x = 0, right x = 65536.
    if (upKey) {
        y = 0;
        upKey = false;
    }
    if (downKey) {
        y = MicStickFull;
        downKey = false;
    }
    if (leftKey) {
        x = 0;
        leftKey = false;
    }
    if (rightKey) {
        x = MicStickFull;
        rightKey = false;
    }
    const MicLevelPlan p = plan();
    // Each input adds gain * (x - 32768) / 32768 to the rate: centre adds nothing, x = 0 subtracts
    // the full turnGain, and 65536 adds it. An axis whose task the level does not use is ignored.
    if (p.heading) {
        const double rate = double(turnRate) - constants.turnGain / 32768.0 * (32768.0 - double(x));
        turnRate = clampTo(float(rate), constants.maxTurnRate);
    }
    if (p.altitude) {
        const double rate = double(climbRate) - constants.climbGain / 32768.0 * (32768.0 - double(y));
        climbRate = clampTo(float(rate), constants.maxClimbRate);
    }
}

bool MicFlightModel::applyKeyRequests()
{
    // The call at centre changes only the axes that have a request, since a centred axis adds
    // nothing.
    if (!upKey && !downKey && !leftKey && !rightKey)
        return false;
    stickInput(MicStickCentre, MicStickCentre);
    return true;
}

void MicFlightModel::thrustPulse(bool up)
{
    if (!plan().speed)
        return;
    // The five slots share 5 thrust points as 12, 21, 34, 21 and 12 percent, that is 0.6, 1.05,
    // 1.7, 1.05 and 0.6, arriving over five consecutive steps.
    constexpr double shares[5] = { 12, 21, 34, 21, 12 };
    for (std::size_t i = 0; i < 5; ++i) {
        const double part = shares[i] / 100.0 * 5.0;
        thrustDelayLine[i] = float(up ? part : -part);
    }
}

void MicFlightModel::turbulence(RandomSource& random)
{
    // With rate 5 of 10, the heading limit is (15 / 20) * 0.5 = 0.375 with step 0.05, and the
    // altitude limit is 0.75 with step 0.15. A max of 0 or less is taken as 10.
    const double r = turbulenceRate;
    const double m = turbulenceRateMax > 0 ? turbulenceRateMax : 10;
    const float limitH = float((r + 10.0) / (m + 10.0) * 0.5);
    const float stepH = float(r / m * 0.2 * 0.5);
    const float limitA = float(r / m * 2.0 * 0.75);
    const float stepA = float(r / m * 0.4 * 0.75);
    const auto drift = [&random](float& value, float limit, float step) {
        const double s = step;
        // For a step below 1 the floor yields -1, 0 or 1, mostly 0. A drift past the limit is set
        // back just inside it, so 1 with limit 0.375 and step 0.05 becomes 0.325.
        value += float(std::floor((s - (-s) + 1.0) * double(random.next()) + (-s)));
        if (value > limit)
            value = limit - step;
        if (value < -limit)
            value = -limit + step;
    };
    const MicLevelPlan p = plan();
    if (p.heading) {
        drift(turbulenceHeadingDrift, limitH, stepH);
        // The drift persists between ticks and is added each time, so heading and altitude keep
        // moving until the drift changes.
        heading += turbulenceHeadingDrift;
    }
    if (p.altitude) {
        drift(turbulenceAltitudeDrift, limitA, stepA);
        altitude += turbulenceAltitudeDrift;
    }
}

} // namespace cv

namespace cv {

namespace {
qint64 roundedAltitude(float altitude)
{
    // std::nearbyint follows the current rounding mode, which rounds halves to even by default.
    return qint64(std::nearbyint(double(altitude)));
}
} // namespace

QString MicAltimeterCounter(float altitude)
{
    // Pads to at least five digits, with a space before the last three: 45 becomes "00 045", 7524
    // "07 524" and 123456 "123 456".
    const QString s = QString::number(roundedAltitude(altitude));
    switch (s.size()) {
    case 1: return QStringLiteral("00 00") + s;
    case 2: return QStringLiteral("00 0") + s;
    case 3: return QStringLiteral("00 ") + s;
    case 4: return QStringLiteral("0") + s.left(1) + QStringLiteral(" ") + s.right(3);
    default: return s.left(s.size() - 3) + QStringLiteral(" ") + s.right(3);
    }
}

int MicAltimeterNeedle(float altitude)
{
    // Adding 1000 before the second modulo keeps the result in 0..999 for negative altitudes: -250
    // gives 750.
    return int(((roundedAltitude(altitude) % 1000) + 1000) % 1000);
}

} // namespace cv
