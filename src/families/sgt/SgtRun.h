#pragma once
// The symbols memory test's n-back logic, without windows: the kinds of a round, its
// level, the choice of each symbol (a planted match with a chance of one in four once
// there is a symbol n places back), the answers and the counters the evaluation reads.
// Random numbers come from the injected generator.
#include <array>
#include <vector>

namespace cv {

class RandomSource;

struct SgtSymbol {
    int form = 0; // 0 circle, 1 square, 2 wide rectangle, 3 tall rectangle, 4 triangle
    int colour = 0; // 0 black, 1 red, 2 blue
    bool operator==(const SgtSymbol&) const = default;
};

struct SgtLevels {
    std::array<bool, 4> used { true, false, false, false }; // 2, 3, 4 and 5 back
    bool random = false; // each round draws its level from the used ones
};

// `count` different kinds (form, colour), count 2 to 15.
std::vector<SgtSymbol> DrawSgtKinds(int count, RandomSource& random);

// The level of a round: random from the used levels, the only one used, or by the
// run's progress (0 to 1) through the used levels in rising order. `previous` when none
// is used.
int SgtRoundLevel(const SgtLevels& levels, double progress, int previous, RandomSource& random);

class SgtRun {
public:
    SgtRun() = default;
    SgtRun(int symbolsPerRound, int kinds, SgtLevels levels);

    // Position in its round of the symbol about to be shown.
    int position() const { return m_perRound > 0 ? int(m_sequence.size()) % m_perRound : 0; }
    bool roundStarts() const { return position() == 0; }
    // A new round: its kinds and its level (progress: the elapsed share of the run).
    void startRound(double progress, RandomSource& random);
    // The next symbol; it is a planted match or no match with the symbol `level` back.
    SgtSymbol nextSymbol(RandomSource& random);
    // The symbol just shown has an answer window (it has one `level` places back).
    bool answerDue() const;
    // The symbol just shown equals the one `level` places before it.
    bool isMatch() const;
    // Yes or no pressed in the answer window; or no press within the answer time.
    void answer(bool yes);
    void noAnswer() { ++m_none; }

    int level() const { return m_level; }
    const std::vector<SgtSymbol>& kinds() const { return m_kinds; }
    const std::vector<SgtSymbol>& sequence() const { return m_sequence; }
    const std::vector<bool>& planted() const { return m_planted; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    int none() const { return m_none; }
    // Levels 2 to 5 of any round of the run.
    const std::array<bool, 4>& levelsUsed() const { return m_levelsUsed; }

private:
    int m_perRound = 30;
    int m_kindCount = 12;
    SgtLevels m_levels;
    int m_level = 0;
    std::vector<SgtSymbol> m_kinds;
    std::vector<SgtSymbol> m_sequence;
    std::vector<bool> m_planted;
    int m_right = 0;
    int m_wrong = 0;
    int m_none = 0;
    std::array<bool, 4> m_levelsUsed {};
};

} // namespace cv
