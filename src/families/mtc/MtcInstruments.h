#pragma once
// The two pointer instruments of the multitasking coordination test, without windows:
// values wandering towards random targets in steps of 0.5, the digital displays with
// their falsifying offsets, the C and F judgements, the warning lamp's state and the
// counting of normal, yellow and red states. Index 0 is the left instrument, 1 the right.
#include "core/Types.h"

#include <QPoint>
#include <QString>

#include <array>

namespace cv {

class RandomSource;

struct MtcInstrumentCounts {
    int32 normal = 0;
    int32 gelb = 0;
    int32 rot = 0;
    int32 richtig = 0;
    int32 falsch = 0;
};

// Int((hi - lo + 1) * r + lo).
int MtcDraw(int lo, int hi, RandomSource& random);

// The tip of a pointer at `value` (0 to 12 in steps of 0.5); nullopt-like (-1, -1) for
// any other value, which leaves the pointer where it was.
QPoint MtcPointerTip(float value);
inline constexpr QPoint MtcDialCentre { 100, 100 };

// The highest value of each instrument's normal and yellow range.
inline constexpr std::array<float, 2> MtcNormalLimit { 7, 5 };
inline constexpr std::array<float, 2> MtcYellowLimit { 10, 8 };

class MtcInstruments {
public:
    // One tick of the instrument timer: both instruments step towards their targets
    // (new targets when reached), then each is shown and counted.
    void tick(RandomSource& random);
    // ZeigerPosition's state part: the lamp and the counting of instrument `i`.
    void zeigerPosition(int i);

    // D: a new offset (true or falsified with equal chance) and the display on.
    void showDisplay(int i, RandomSource& random);
    // C (`saysCorrect`) or F: counted right or wrong, display off, a target back in the
    // normal range, the instrument attended.
    void judge(int i, bool saysCorrect, RandomSource& random);
    // The display's five seconds are over.
    void displayTimedOut(int i) { m_displayVisible[i] = false; }
    // The lamp timer's tick: the lamp lights when neither instrument is attended.
    void lampTick();

    // "7,5" for the left display (one decimal, a comma), "75" for the right (times ten).
    QString displayText(int i) const;

    float wert(int i) const { return m_wert[i]; }
    float ziel(int i) const { return m_ziel[i]; }
    int16 versatz(int i) const { return m_versatz[i]; }
    bool quittiert(int i) const { return m_quittiert[i]; }
    bool displayVisible(int i) const { return m_displayVisible[i]; }
    bool lampTimerOn() const { return m_lampTimerOn; }
    bool lampVisible() const { return m_lampVisible; }
    const MtcInstrumentCounts& counts() const { return m_counts; }

    // Test and sample set-up.
    void set(int i, float wert, float ziel)
    {
        m_wert[i] = wert;
        m_ziel[i] = ziel;
    }
    void setVersatz(int i, int16 versatz) { m_versatz[i] = versatz; }
    void setQuittiert(int i, bool on) { m_quittiert[i] = on; }
    void setDisplayVisible(int i, bool on) { m_displayVisible[i] = on; }

private:
    std::array<float, 2> m_wert {};
    std::array<float, 2> m_ziel {};
    std::array<int16, 2> m_versatz {};
    std::array<bool, 2> m_quittiert {};
    std::array<bool, 2> m_displayVisible {};
    bool m_lampTimerOn = true; // the lamp timer runs at design
    bool m_lampVisible = false;
    MtcInstrumentCounts m_counts;
};

} // namespace cv
