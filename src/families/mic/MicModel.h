#pragma once
// The instrument coordination test's flight: the twelve levels (what each one asks for,
// its information lines, where a run starts), the model constants of the rate sliders,
// and the flight model itself, stepped every 40 ms by the run window. Every rate is a
// change per step in instrument units (degrees, feet, knots, thrust percent); the stick
// changes the turn and climb rates, it does not set them.
#include "core/Types.h"

#include <QStringList>

#include <array>

namespace cv {

class RandomSource;

inline constexpr int MicLevelCount = 12;
inline constexpr int MicLevelSeconds = 90; // per level in a run through all levels
inline constexpr int MicAllLevelsSeconds = MicLevelCount * MicLevelSeconds;
inline constexpr int MicStepMs = 40;

// What a level switches on; a level outside 1..12 switches on nothing.
struct MicLevelPlan {
    bool heading = false; // heading target, heading input and heading turbulence
    bool altitude = false; // the same for the altitude
    bool speed = false; // airspeed computed, thrust buttons, speed target
    bool movingHeading = false;
    bool movingAltitude = false;
};
MicLevelPlan MicPlanOf(int level);
// The information panel's lines of a level (empty outside 1..12).
QStringList MicLevelLines(int level);
// The level a run starts with: 1 for all levels, else mode + 1, raised by 3 from 7..9
// when the acoustic task is chosen.
int MicStartLevel(int mode, bool acoustics, bool allModes);
// Whether the spoken-number task runs in this level of the run.
bool MicAcousticLevel(int level, bool allLevels, bool acousticTask);
// True when a clock tick that leaves `remaining` seconds moves an all-levels run on.
bool MicLevelChangeDue(int remaining);

// The constants of the rate sliders (each 1..max): v = rate / max runs the constants
// linearly between their ends.
struct MicConstants {
    float maxTurnRate = 0;
    float maxClimbRate = 0;
    float headingTargetStep = 0;
    float altitudeTargetStep = 0;
    double turnGain = 0;
    double climbGain = 0;
};
MicConstants MicConstantsOf(int climbRate, int greenDotsRate, int lazinessRate, int max = 10);

// A whole number from lo to hi by the program's rule floor((hi - lo + 1) * u + lo).
int32 MicRandomWhole(RandomSource& random, int32 lo, int32 hi);

// The stick's scale: 0 and 65536 at the ends of travel, 32768 at centre.
inline constexpr int32 MicStickCentre = 32768;
inline constexpr int32 MicStickFull = 65536;

class MicFlightModel {
public:
    // Flight state.
    float heading = 0;
    float targetHeading = 0;
    float turnRate = 0;
    float altitude = 0;
    float targetAltitude = 0;
    float climbRate = 0;
    float thrust = 50;
    float speed = 0;
    float targetSpeed = 0;
    float turbulenceHeadingDrift = 0;
    float turbulenceAltitudeDrift = 0;
    std::array<float, 20> thrustDelayLine {};

    // Constants.
    MicConstants constants;
    int16 turbulenceRate = 0; // 0: turbulence off
    int16 turbulenceRateMax = 10;
    int level = 1;

    // Requests for one full stick deflection on the next stick input (arrow keys).
    bool upKey = false;
    bool downKey = false;
    bool leftKey = false;
    bool rightKey = false;

    MicLevelPlan plan() const { return MicPlanOf(level); }

    // Reset: state and targets 0, thrust 50, drifts, rates and key requests cleared; the
    // delay line and the constants stay.
    void reset();
    // The level's start values: targets from the presets (-1: random), the state on
    // target, thrust 50, then a random sign for each target step.
    void startLevel(int32 presetHeading, int32 presetAltitude, int32 presetSpeed, RandomSource& random);
    // One 40 ms step: delay line, thrust, climb, heading, altitude, airspeed, wrap.
    void step();
    // A stick input (also the keyboard's, at centre): the key requests first, then the
    // turn and climb rates by the deflection.
    void stickInput(int32 x, int32 y);
    // The arrow keys' requests turned into one input at centre; false when none is set.
    bool applyKeyRequests();
    // "+" and "-": a thrust pulse of 5 points into the delay line (levels 7 to 12).
    void thrustPulse(bool up);
    // One turbulence tick.
    void turbulence(RandomSource& random);
    void moveHeadingTarget() { targetHeading += constants.headingTargetStep; }
    void moveAltitudeTarget() { targetAltitude += constants.altitudeTargetStep; }
};

} // namespace cv

namespace cv {

// The altimeter's counter: the altitude rounded (a half to even) as "07 524".
QString MicAltimeterCounter(float altitude);
// The hundreds needle's value: the rounded altitude's last three digits.
int MicAltimeterNeedle(float altitude);

} // namespace cv
