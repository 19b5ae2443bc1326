#pragma once
// The triangle test's task logic, without windows: the two rules of a block, the
// triangle sequence, the judging of every input and the block state machine. Random
// numbers come from the injected generator; answer times come in as the milliseconds a
// triangle was shown (measured by the window's monotonic clock) and are counted in
// whole 0.1 s steps, as a 100 ms answer clock would count them.
#include "core/Types.h"

#include <QString>

#include <array>

namespace cv {

class RandomSource;

// Feature numbers.
inline constexpr int DetColour = 1;
inline constexpr int DetDirection = 2;
inline constexpr int DetDots = 3;

struct DetTriangle {
    int16 farbe = -1; // 1 light blue, 2 yellow, 3 green, 4 red; -1 none
    int16 ausrichtung = -1; // apex 1 up, 2 right, 3 down, 4 left
    int16 punkte = -1; // 0 to 4 dots
    bool isNone() const { return farbe == -1 && ausrichtung == -1 && punkte == -1; }
    int16 value(int feature) const;
    // colour * 100 + direction * 10 + dots: 110 to 444.
    int pictureIndex() const { return farbe * 100 + ausrichtung * 10 + punkte; }
    bool operator==(const DetTriangle&) const = default;
};

// The features that take part in the run.
struct DetFeatures {
    bool farbe = true;
    bool ausrichtung = true;
    bool punkte = true;
    bool active(int feature) const;
    int count() const { return int(farbe) + int(ausrichtung) + int(punkte); }
};

// The feature numbers of rule 1 and rule 2; they always differ.
struct DetRules {
    std::array<int, 2> merkmal { DetColour, DetDirection };
};

// "Farbe", "Ausrichtung", "Punkte".
QString DetFeatureName(int feature);
// The caption of rule `rule` (1 or 2) naming `feature`: two lines.
QString DetRuleText(int rule, int feature);
// The attention banner's caption.
QString DetAttentionText();

// Int((hi - lo + 1) * Rnd + lo).
int DetDraw(int lo, int hi, RandomSource& random);

// Two different active features. Needs at least two active features.
DetRules DrawDetRules(const DetFeatures& features, RandomSource& random);
// A block's first triangle: all three features drawn, active or not.
DetTriangle DrawDetFirstTriangle(RandomSource& random);
// The next triangle after `previous`: all active features new, or all but one kept; never
// repeats both rule features. Inactive features keep their value.
DetTriangle DrawDetNextTriangle(
    const DetTriangle& previous, const DetFeatures& features, const DetRules& rules, RandomSource& random);

enum class DetInput { Oben, Unten, Rechts, Timeout };

struct DetCounters {
    int32 richtigFarbe = 0;
    int32 richtigAusrichtung = 0;
    int32 richtigPunkte = 0;
    int32 richtigRechts = 0;
    int32 falschGesamt = 0;
    int32 falschFarbe = 0;
    int32 falschAusrichtung = 0;
    int32 falschPunkte = 0;
    int32 eingaben = 0; // every input, timeouts and the uncounted first ones included
    qint64 arbeitszeitTenths = 0; // summed answer time in 0.1 s steps

    int32 richtigSumme() const { return richtigFarbe + richtigAusrichtung + richtigPunkte + richtigRechts; }
    int32& richtig(int feature);
    int32& falsch(int feature);
    int32 richtig(int feature) const { return const_cast<DetCounters*>(this)->richtig(feature); }
    int32 falsch(int feature) const { return const_cast<DetCounters*>(this)->falsch(feature); }
};

// A feature repeats when it has the value of the triangle before (none before: no).
bool DetRepeats(const DetTriangle& akt, const DetTriangle& vor, int feature);

// Counts one input on triangle `akt` shown after `vor` (Eingaben is not touched).
void JudgeDetInput(DetInput input, const DetTriangle& akt, const DetTriangle& vor, const DetRules& rules,
    DetCounters& counters);

// The rule blocks of a run: attention banner, rules, the block's first triangle (only
// "Rechts", no time limit, no time taken), then triangles until every `newRulesAfter`-th
// input of the run ends the block, then a pause before the next banner.
class DetRun {
public:
    enum class Phase { Idle, Attention, Rules, FirstTriangle, Triangle, Pause, Ended };
    enum class After { Ignored, NextTriangle, BlockEnded };

    DetRun() = default;
    DetRun(const DetFeatures& features, int newRulesAfter, int maxShowSeconds);

    void beginAttention();
    void drawRules(RandomSource& random);
    void showFirstTriangle(RandomSource& random);
    // One input on the triangle shown `shownForMs` milliseconds ago. A timeout counts the
    // whole time limit; an answer its whole 0.1 s steps, at most the limit.
    After input(DetInput input, qint64 shownForMs, RandomSource& random);
    // The end of the run: the time of a triangle still waiting counts, it adds no input.
    void end(qint64 shownForMs);

    Phase phase() const { return m_phase; }
    const DetFeatures& features() const { return m_features; }
    const DetRules& rules() const { return m_rules; }
    const DetTriangle& akt() const { return m_akt; }
    const DetTriangle& vor() const { return m_vor; }
    const DetCounters& counters() const { return m_counters; }
    int newRulesAfter() const { return m_newRulesAfter; }
    int maxShowSeconds() const { return m_maxShowSeconds; }

    // Whole 0.1 s steps of `ms`, at most `limitTenths`.
    static qint64 answerTenths(qint64 ms, qint64 limitTenths);

private:
    DetFeatures m_features;
    int m_newRulesAfter = 40;
    int m_maxShowSeconds = 8;
    Phase m_phase = Phase::Idle;
    DetRules m_rules;
    DetTriangle m_akt;
    DetTriangle m_vor;
    DetCounters m_counters;
};

} // namespace cv
