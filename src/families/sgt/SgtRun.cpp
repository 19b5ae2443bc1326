/*
 * Implements the n-back sequence. DrawSgtKinds and SgtRoundLevel choose a round's kinds and level;
 * startRound applies them and marks the level as used. nextSymbol appends each symbol and whether
 * it was planted, and answerDue, isMatch and answer judge the symbol just shown against the one
 * level places back. startRound must come before the first nextSymbol, since nextSymbol picks from
 * the round's kinds.
 */
#include "SgtRun.h"

#include "SgtSettings.h"

#include "core/Random.h"

#include <algorithm>

namespace cv {

namespace {
// Int((hi - lo + 1) * Rnd + lo).
int draw(int lo, int hi, RandomSource& random)
{
    // Example: draw(2, 5) with next() = 0.6 gives int(4 * 0.6 + 2) = int(4.4) = 4.
    return int(double(hi - lo + 1) * double(random.next()) + lo);
}
} // namespace

std::vector<SgtSymbol> DrawSgtKinds(int count, RandomSource& random)
{
    // Duplicate kinds are drawn again until count different ones exist.
    count = std::clamp(count, 1, SgtKinds);
    std::vector<SgtSymbol> kinds;
    while (int(kinds.size()) < count) {
        const SgtSymbol kind { draw(0, 4, random), draw(0, 2, random) };
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    return kinds;
}

int SgtRoundLevel(const SgtLevels& levels, double progress, int previous, RandomSource& random)
{
    std::vector<int> used;
    for (int i = 0; i < 4; ++i)
        if (levels.used[std::size_t(i)])
            used.push_back(i + 2);
    if (used.empty())
        return previous;
    if (levels.random) {
        // This ends because at least one level is used; a draw of an unused level is simply
        // repeated.
        for (;;) {
            const int level = draw(2, 5, random);
            if (levels.used[std::size_t(level - 2)])
                return level;
        }
    }
    switch (used.size()) {
    case 1:
        return used[0];
    case 2:
        // Example: with levels 2 and 4 used, progress 0.6 gives 4.
        return progress < 0.5 ? used[0] : used[1];
    case 3:
        return progress < 0.3333 ? used[0] : progress < 0.6666 ? used[1] : used[2];
    default:
        // Only reached with all four levels used: quarters of the run, 2 back to 5 back.
        return progress < 0.25 ? 2 : progress < 0.5 ? 3 : progress < 0.75 ? 4 : 5;
    }
}

SgtRun::SgtRun(int symbolsPerRound, int kinds, SgtLevels levels)
    : m_perRound(std::max(1, symbolsPerRound))
    , m_kindCount(std::clamp(kinds, 1, SgtKinds))
    , m_levels(levels)
{
}

void SgtRun::startRound(double progress, RandomSource& random)
{
    m_kinds = DrawSgtKinds(m_kindCount, random);
    m_level = SgtRoundLevel(m_levels, progress, m_level, random);
    if (m_level >= 2 && m_level <= 5)
        m_levelsUsed[std::size_t(m_level - 2)] = true;
}

SgtSymbol SgtRun::nextSymbol(RandomSource& random)
{
    const int p = position();
    const int n = int(m_sequence.size());
    // The symbol level places back must lie in the same round: position at least level.
    const bool comparable = m_level > 0 && p >= m_level;
    const bool plant = draw(0, 3, random) == 0;
    SgtSymbol symbol;
    bool planted = false;
    // A one-in-four draw copies the symbol level places back, making a match.
    if (comparable && plant) {
        symbol = m_sequence[std::size_t(n - m_level)];
        planted = true;
    } else {
        const int last = int(m_kinds.size()) - 1;
        for (;;) {
            // Form and colour from two kinds drawn apart.
            symbol.form = m_kinds[std::size_t(draw(0, last, random))].form;
            symbol.colour = m_kinds[std::size_t(draw(0, last, random))].colour;
            // Unplanted symbols are redrawn until they differ from the one level back, so only
            // planted symbols match.
            if (!comparable || !(symbol == m_sequence[std::size_t(n - m_level)]))
                break;
        }
    }
    m_sequence.push_back(symbol);
    m_planted.push_back(planted);
    return symbol;
}

bool SgtRun::answerDue() const
{
    if (m_sequence.empty() || m_level <= 0)
        return false;
    // Example: with 30 per round and level 2, symbols 0 and 1 of each round get no answer window,
    // and symbol 2 gets one.
    return (int(m_sequence.size()) - 1) % m_perRound >= m_level;
}

bool SgtRun::isMatch() const
{
    const int n = int(m_sequence.size());
    if (n - m_level - 1 < 0)
        return false;
    return m_sequence[std::size_t(n - 1)] == m_sequence[std::size_t(n - m_level - 1)];
}

void SgtRun::answer(bool yes)
{
    if (yes == isMatch())
        ++m_right;
    else
        ++m_wrong;
}

} // namespace cv
