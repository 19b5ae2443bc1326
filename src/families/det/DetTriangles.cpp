/*
 * Holds the triangle test's logic without any window: drawing a block's two rule features, drawing
 * the triangle sequence, judging each input into counters and stepping a run through its phases.
 * DetRun keeps the current triangle and the one before. input() judges against that pair, then
 * either shifts the current triangle into the previous slot and draws a new one, or ends the
 * block. A value of -1 marks an absent triangle, which is how the first triangle of a block
 * escapes judging.
 */
#include "DetTriangles.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace cv {

// An unknown feature gives -1, the same value as an absent triangle, so DetRepeats never counts it
// as a repeat.
int16 DetTriangle::value(int feature) const
{
    switch (feature) {
    case DetColour:
        return farbe;
    case DetDirection:
        return ausrichtung;
    case DetDots:
        return punkte;
    default:
        return -1;
    }
}

bool DetFeatures::active(int feature) const
{
    switch (feature) {
    case DetColour:
        return farbe;
    case DetDirection:
        return ausrichtung;
    case DetDots:
        return punkte;
    default:
        return false;
    }
}

QString DetFeatureName(int feature)
{
    switch (feature) {
    case DetColour:
        return QStringLiteral("Farbe");
    case DetDirection:
        return QStringLiteral("Ausrichtung");
    case DetDots:
        return QStringLiteral("Punkte");
    default:
        return {};
    }
}

QString DetRuleText(int rule, int feature)
{
    QString what;
    switch (feature) {
    case DetColour:
        what = QStringLiteral("color");
        break;
    case DetDirection:
        what = QStringLiteral("direction");
        break;
    default:
        what = QStringLiteral("number of dots");
        break;
    }
    return QString::number(rule) + QStringLiteral(". If two triangles with same ") + what
        + QStringLiteral(" follow each other,\nclick the button ")
        + (rule == 1 ? QStringLiteral("above") : QStringLiteral("below")) + QStringLiteral(" the triangle.");
}

QString DetAttentionText()
{
    return QStringLiteral("Attention,\nmemorize rules!");
}

int DetDraw(int lo, int hi, RandomSource& random)
{
    // For a fraction r in [0, 1), the result lies in lo..hi. For example, lo 0, hi 4 and r = 0.5
    // give floor(2.5) = 2.
    return int(std::floor(double(hi - lo + 1) * double(random.next()) + double(lo)));
}

DetRules DrawDetRules(const DetFeatures& features, RandomSource& random)
{
    DetRules rules;
    if (features.count() < 2)
        return rules; // refused by the settings checks; never loop
    // These are rejection draws: the first draw repeats until an active feature comes up, and the
    // second until it is active and differs from the first. With only one active feature the
    // second loop could never end, hence the guard above; in that case the default pair, colour
    // and direction, stands.
    int r = DetDraw(1, 3, random);
    while (!features.active(r))
        r = DetDraw(1, 3, random);
    rules.merkmal[0] = r;
    r = DetDraw(1, 3, random);
    while (!features.active(r) || r == rules.merkmal[0])
        r = DetDraw(1, 3, random);
    rules.merkmal[1] = r;
    return rules;
}

DetTriangle DrawDetFirstTriangle(RandomSource& random)
{
    DetTriangle t;
    t.farbe = int16(DetDraw(1, 4, random));
    t.ausrichtung = int16(DetDraw(1, 4, random));
    t.punkte = int16(DetDraw(0, 4, random));
    return t;
}

bool DetRepeats(const DetTriangle& akt, const DetTriangle& vor, int feature)
{
    const int16 before = vor.value(feature);
    return before != -1 && akt.value(feature) == before;
}

DetTriangle DrawDetNextTriangle(
    const DetTriangle& previous, const DetFeatures& features, const DetRules& rules, RandomSource& random)
{
    DetTriangle t;
    if (features.count() < 2) {
        // Refused by the settings checks; one draw, so an invalid run can never hang.
        t.farbe = features.farbe ? int16(DetDraw(1, 4, random)) : previous.farbe;
        t.ausrichtung = features.ausrichtung ? int16(DetDraw(1, 4, random)) : previous.ausrichtung;
        t.punkte = features.punkte ? int16(DetDraw(0, 4, random)) : previous.punkte;
        return t;
    }
    // Each round either redraws every active feature (mode 1) or keeps one randomly chosen active
    // feature and redraws the rest (mode 2). A redrawn value can come out equal to the old one, so
    // the round repeats whenever both rule features repeat. Example: the rules are colour and
    // dots, and mode 2 keeps colour; if dots is redrawn to its old value, both repeat and the loop
    // draws again.
    for (;;) {
        const int mode = DetDraw(1, 2, random);
        int kept = 0;
        if (mode == 2) {
            kept = DetDraw(1, 3, random);
            while (!features.active(kept))
                kept = DetDraw(1, 3, random);
        }
        t.farbe = features.farbe && kept != DetColour ? int16(DetDraw(1, 4, random)) : previous.farbe;
        t.ausrichtung = features.ausrichtung && kept != DetDirection ? int16(DetDraw(1, 4, random))
                                                                     : previous.ausrichtung;
        t.punkte = features.punkte && kept != DetDots ? int16(DetDraw(0, 4, random)) : previous.punkte;
        if (!(DetRepeats(t, previous, rules.merkmal[0]) && DetRepeats(t, previous, rules.merkmal[1])))
            return t;
    }
}

// Any number other than colour or direction maps to the dots counter.
int32& DetCounters::richtig(int feature)
{
    switch (feature) {
    case DetColour:
        return richtigFarbe;
    case DetDirection:
        return richtigAusrichtung;
    default:
        return richtigPunkte;
    }
}

int32& DetCounters::falsch(int feature)
{
    switch (feature) {
    case DetColour:
        return falschFarbe;
    case DetDirection:
        return falschAusrichtung;
    default:
        return falschPunkte;
    }
}

void JudgeDetInput(DetInput input, const DetTriangle& akt, const DetTriangle& vor, const DetRules& rules,
    DetCounters& counters)
{
    const int f1 = rules.merkmal[0];
    const int f2 = rules.merkmal[1];
    const bool r1 = DetRepeats(akt, vor, f1);
    const bool r2 = DetRepeats(akt, vor, f2);
    // Oben answers rule 1's feature and Unten answers rule 2's. A wrong press counts against the
    // pressed rule, and also against the other rule if that feature did repeat. For example, Oben
    // when only rule 2's feature repeats adds one each to falschGesamt, falsch(f1) and falsch(f2).
    switch (input) {
    case DetInput::Oben:
    case DetInput::Unten: {
        const bool oben = input == DetInput::Oben;
        const int own = oben ? f1 : f2;
        const int other = oben ? f2 : f1;
        const bool ownRepeats = oben ? r1 : r2;
        const bool otherRepeats = oben ? r2 : r1;
        if (ownRepeats) {
            ++counters.richtig(own);
        } else {
            ++counters.falschGesamt;
            ++counters.falsch(own);
            if (otherRepeats)
                ++counters.falsch(other);
        }
        break;
    }
    case DetInput::Rechts: {
        // The feature in neither rule counts here too. A repeat of only that feature, or of an
        // inactive feature (which keeps its value), still earns richtigRechts.
        const bool anyRepeats = DetRepeats(akt, vor, DetColour) || DetRepeats(akt, vor, DetDirection)
            || DetRepeats(akt, vor, DetDots);
        if (anyRepeats) {
            if (r1 || r2) {
                ++counters.falschGesamt;
                if (r1)
                    ++counters.falsch(f1);
                if (r2)
                    ++counters.falsch(f2);
            } else {
                ++counters.richtigRechts;
            }
        } else if (vor.farbe != -1 && vor.ausrichtung != -1 && vor.punkte != -1) {
            ++counters.richtigRechts;
        }
        // The first triangle of a block (no triangle before) counts neither way.
        break;
    }
    case DetInput::Timeout:
        // A timeout is always wrong, and it also counts against each rule whose feature repeated.
        ++counters.falschGesamt;
        if (r1)
            ++counters.falsch(f1);
        if (r2)
            ++counters.falsch(f2);
        break;
    }
}

// Clamping to at least 1 keeps the block modulo in input() from dividing by zero and makes the
// time limit at least 10 tenths.
DetRun::DetRun(const DetFeatures& features, int newRulesAfter, int maxShowSeconds)
    : m_features(features)
    , m_newRulesAfter(std::max(1, newRulesAfter))
    , m_maxShowSeconds(std::max(1, maxShowSeconds))
{
}

void DetRun::beginAttention()
{
    if (m_phase == Phase::Ended)
        return;
    m_phase = Phase::Attention;
}

void DetRun::drawRules(RandomSource& random)
{
    if (m_phase == Phase::Ended)
        return;
    m_akt = DetTriangle {};
    m_vor = DetTriangle {};
    m_rules = DrawDetRules(m_features, random);
    m_phase = Phase::Rules;
}

void DetRun::showFirstTriangle(RandomSource& random)
{
    if (m_phase == Phase::Ended)
        return;
    m_akt = DrawDetFirstTriangle(random);
    m_vor = DetTriangle {};
    m_phase = Phase::FirstTriangle;
}

qint64 DetRun::answerTenths(qint64 ms, qint64 limitTenths)
{
    if (ms <= 0)
        return 0;
    // Truncates to whole tenths: 1,234 ms gives 12. With an 8 s limit, anything from 8,000 ms on
    // gives 80.
    return std::min<qint64>(ms / 100, limitTenths);
}

DetRun::After DetRun::input(DetInput input, qint64 shownForMs, RandomSource& random)
{
    if (m_phase == Phase::FirstTriangle) {
        if (input != DetInput::Rechts)
            return After::Ignored; // only the right button is shown, and no time limit runs
    } else if (m_phase == Phase::Triangle) {
        const qint64 limit = qint64(m_maxShowSeconds) * 10;
        // A timeout books the whole limit regardless of shownForMs; the first triangle adds no
        // time at all.
        m_counters.arbeitszeitTenths += input == DetInput::Timeout ? limit : answerTenths(shownForMs, limit);
    } else {
        return After::Ignored;
    }

    ++m_counters.eingaben;
    JudgeDetInput(input, m_akt, m_vor, m_rules, m_counters);

    // The count runs over the whole run, first-triangle inputs included. With 40, the 40th, 80th
    // and 120th inputs each end a block.
    if (m_counters.eingaben % m_newRulesAfter != 0) {
        m_vor = m_akt;
        m_akt = DrawDetNextTriangle(m_vor, m_features, m_rules, random);
        m_phase = Phase::Triangle;
        return After::NextTriangle;
    }
    m_akt = DetTriangle {};
    m_vor = DetTriangle {};
    m_phase = Phase::Pause;
    return After::BlockEnded;
}

void DetRun::end(qint64 shownForMs)
{
    if (m_phase == Phase::Ended)
        return;
    // Only a triangle under a time limit adds its pending time. Once Ended, end() returns early,
    // so a second call adds nothing.
    if (m_phase == Phase::Triangle)
        m_counters.arbeitszeitTenths += answerTenths(shownForMs, qint64(m_maxShowSeconds) * 10);
    m_phase = Phase::Ended;
}

} // namespace cv
