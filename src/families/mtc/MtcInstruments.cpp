/*
 * Moves each instrument's value half a step per tick towards a random target and counts its state;
 * each display shows the value plus an offset, and judge checks that offset against C or F. The
 * quittiert flags link the parts: judge sets them, a new target drawn at or below the normal limit
 * clears them, and lampTick lights the lamp only while both are clear.
 */
#include "MtcInstruments.h"

#include "families/common/NumberText.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

// With r = 0.5, lo 2 and hi 10: floor(9 * 0.5 + 2) = 6.
int MtcDraw(int lo, int hi, RandomSource& random)
{
    return int(std::floor(double(hi - lo + 1) * double(random.next()) + lo));
}

QPoint MtcPointerTip(float value)
{
    static constexpr QPoint tips[25] = { { 43, 156 }, { 33, 143 }, { 26, 130 }, { 21, 115 }, { 20, 100 },
        { 21, 84 }, { 26, 70 }, { 33, 55 }, { 44, 44 }, { 56, 34 }, { 69, 26 }, { 85, 21 }, { 100, 20 },
        { 116, 22 }, { 130, 26 }, { 144, 33 }, { 156, 43 }, { 167, 56 }, { 174, 69 }, { 179, 84 },
        { 180, 100 }, { 179, 115 }, { 174, 129 }, { 167, 143 }, { 157, 157 } };
    // The index counts half units: 3.5 gives tips[7]; 12.5 (index 25) and 0.25 (not whole) both
    // give (-1, -1).
    const float halves = value * 2;
    if (halves < 0 || halves > 24 || halves != std::floor(halves))
        return { -1, -1 };
    return tips[int(halves)];
}

void MtcInstruments::tick(RandomSource& random)
{
    for (int i = 0; i < 2; ++i) {
        const float w = m_wert[i];
        if (w == m_ziel[i]) {
            // The window runs from w - 2 to w + 3; below 0 it is cut at 0 and its top raised by
            // one unit, above 12 cut at 12 and its bottom lowered by one, so w = 0 draws from 0 to
            // 4.
            int lo = int(2 * w) - 4;
            int hi = int(2 * w) + 6;
            if (lo < 0) {
                lo = 0;
                hi += 2;
            }
            if (hi > 24) {
                hi = 24;
                lo -= 2;
            }
            m_ziel[i] = MtcDraw(lo, hi, random) / 2.0f;
            if (w <= MtcNormalLimit[i])
                m_quittiert[i] = false;
        }
        // A zero target at zero would never move, so it is redrawn between 1 and 5; in that tick
        // the value stays put.
        if (m_wert[i] == 0 && m_ziel[i] == 0) {
            m_ziel[i] = MtcDraw(2, 10, random) / 2.0f;
        } else {
            if (m_ziel[i] < m_wert[i])
                m_wert[i] -= 0.5f;
            if (m_ziel[i] > m_wert[i])
                m_wert[i] += 0.5f;
        }
        zeigerPosition(i);
    }
}

void MtcInstruments::zeigerPosition(int i)
{
    if (m_wert[0] <= MtcNormalLimit[0] && m_wert[1] <= MtcNormalLimit[1]) {
        m_lampTimerOn = false;
        m_lampVisible = false;
    } else {
        m_lampTimerOn = true; // a running lamp timer keeps its time (the window's concern)
        if (m_quittiert[0] && m_quittiert[1])
            m_lampVisible = false;
    }
    if (i < 0 || i > 1)
        return;
    const float w = m_wert[i];
    // Beyond normal, a state counts only while the target lies beyond too: left at 8 heading to 10
    // counts as gelb, left at 8 heading to 5 counts nowhere.
    const bool targetBeyond = m_ziel[i] > MtcNormalLimit[i];
    if (w <= MtcNormalLimit[i])
        ++m_counts.normal;
    else if (targetBeyond && w <= MtcYellowLimit[i])
        ++m_counts.gelb;
    else if (targetBeyond)
        ++m_counts.rot;
}

void MtcInstruments::showDisplay(int i, RandomSource& random)
{
    // Half the time the offset is 0; otherwise draws repeat until the rounded half is nonzero.
    if (MtcDraw(0, 1, random) == 0) {
        m_versatz[i] = 0;
    } else {
        int16 offset = 0;
        while (offset == 0)
            offset = int16(RoundHalfEven(MtcDraw(-6, 6, random) / 2.0));
        m_versatz[i] = offset;
    }
    m_displayVisible[i] = true;
    if (i == 1)
        m_quittiert[1] = true;
}

void MtcInstruments::judge(int i, bool saysCorrect, RandomSource& random)
{
    // The display always follows the pointer: it shows the value exactly when the
    // offset is 0.
    const bool shownIsTrue = m_versatz[i] == 0;
    // A judgement counts as right only with the display shown and the value at or above the normal
    // limit; every other judgement counts as falsch.
    const bool right = m_displayVisible[i] && shownIsTrue == saysCorrect && m_wert[i] >= MtcNormalLimit[i];
    ++(right ? m_counts.richtig : m_counts.falsch);
    m_displayVisible[i] = false;
    m_ziel[i] = (i == 0 ? MtcDraw(4, 10, random) : MtcDraw(4, 6, random)) / 2.0f;
    m_quittiert[i] = true;
}

void MtcInstruments::lampTick()
{
    if (!m_quittiert[0] && !m_quittiert[1])
        m_lampVisible = true;
}

QString MtcInstruments::displayText(int i) const
{
    // The right instrument at 3 with offset 2 reads 50.
    const double n = double(m_wert[i]) + m_versatz[i];
    if (i == 0)
        return QString::number(n, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    return QString::number(qRound(n * 10));
}

} // namespace cv
