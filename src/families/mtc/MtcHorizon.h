#pragma once
// The artificial horizon of the multitasking coordination test, without windows: bank
// and pitch, the random disturbance, the steering keys and the joystick, and the samples
// of whether bank and pitch lie within their limits. The painter draws what
// `picture()` says; nothing here knows about pixels beyond the panel's size.
#include "core/Types.h"

namespace cv {

class RandomSource;

inline constexpr int MtcHorizonSize = 360; // picHorizont is 360 x 360

// Where the painter draws the horizon: the drawing angle in degrees (which may differ
// from the stored bank near +-90) and the pitch in panel pixels.
struct MtcHorizonPicture {
    float angle = 0;
    float pitch = 0;
    bool operator==(const MtcHorizonPicture&) const = default;
};

enum class MtcSteer { Left, Right, Up, Down, Other };

struct MtcHorizonCounts {
    int32 querlageGut = 0;
    int32 querlageSchlecht = 0;
    int32 nicklageGut = 0;
    int32 nicklageSchlecht = 0;
};

class MtcHorizon {
public:
    // The level's constants: drift per disturbance tick and the steering factor (the
    // bank and pitch steps are three times the factor).
    void setLevel(float driftschritt, float steuerfaktor);
    void setSwop(bool swop) { m_swop = swop; }

    // HorizontDrehen: stores `angle` as the bank, clamps a bank in the bands around
    // +-90 through the reference, draws and samples. A horizon pushed out of the panel
    // is levelled instead (nothing drawn or sampled); returns false then (the beep).
    bool drehen(float& angle);
    // The first picture of a run: level, drawn and sampled once.
    void drawLevel();

    // One disturbance tick; nothing while a steering hold lasts. False when the horizon
    // left the panel.
    bool disturbanceTick(RandomSource& random);
    // A key on the horizon: steers in the tracking levels (`steers`), and any key there
    // starts the hold that pauses the disturbance. False when the horizon left the panel.
    bool key(MtcSteer steer);
    // The hold ran out.
    void holdEnded() { m_steuereingriff = false; }
    // One joystick poll of the control's X and Y (0..65535, centre 65535 / 2): the
    // deflection sets the two factors and gives a horizontal and a vertical key.
    bool joystick(int32 x, int32 y);

    // Whether keys steer (levels 1, 2 and 5).
    void setSteering(bool on) { m_steering = on; }

    float querlage() const { return m_querlage; }
    float nicklage() const { return m_nicklage; }
    void setAttitude(float querlage, float nicklage)
    {
        m_querlage = querlage;
        m_nicklage = nicklage;
    }
    int16 driftrichtung() const { return m_driftrichtung; }
    void setDriftrichtung(int16 d) { m_driftrichtung = d; }
    bool steuereingriff() const { return m_steuereingriff; }
    float ausschlagX() const { return m_ausschlagX; }
    float ausschlagY() const { return m_ausschlagY; }
    float querschritt() const { return m_querschritt; }
    float driftschritt() const { return m_driftschritt; }
    const MtcHorizonCounts& counts() const { return m_counts; }
    MtcHorizonPicture picture() const { return m_picture; }

private:
    void sample();

    float m_querlage = 0;
    float m_nicklage = 0;
    float m_driftschritt = 2;
    float m_querschritt = 3;
    float m_nickschritt = 3;
    float m_ausschlagX = 1;
    float m_ausschlagY = 1;
    int16 m_driftrichtung = 0;
    bool m_steuereingriff = false;
    bool m_swop = false;
    bool m_steering = false;
    MtcHorizonCounts m_counts;
    MtcHorizonPicture m_picture;
};

} // namespace cv
