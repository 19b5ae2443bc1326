#pragma once
// The symbol addition test's task logic, without windows: the search box (each symbol
// with its digit), the sheet of eight task lines, the answers and the line change.
// Random numbers come from the injected generator.
//
// A symbol is its index in the run's symbol set (0 to 19); the search box never holds a
// symbol twice, so a sheet symbol's digit is the digit of the search-box position that
// holds the same symbol, wherever rearranging has moved it.
#include "core/Types.h"

#include <array>
#include <vector>

namespace cv {

class RandomSource;

struct SadPair {
    int symbol = -1;
    int digit = 0; // 1 to 9
    bool operator==(const SadPair&) const = default;
};

// Position i of the search box is element i.
using SadSearchBox = std::vector<SadPair>;

// Int((hi - lo + 1) * Rnd + lo); a range with hi below lo still follows the formula.
int SadDraw(int lo, int hi, RandomSource& random);

// Symbols 0 to n - 1 in random order, each once; digits 1 to 9 each once at positions 0
// to 8, different again at positions 9 to 17, anything at 18 and 19. n is 9 to 20.
SadSearchBox GenerateSadSearchBox(int n, RandomSource& random);
// Moves every (symbol, digit) pair to a uniformly drawn free position.
void RearrangeSadSearchBox(SadSearchBox& box, RandomSource& random);
// The digit of `symbol` (the last position that holds it), 0 when none does.
int SadDigitOf(const SadSearchBox& box, int symbol);

struct SadSheet {
    static constexpr int Lines = 8;
    static constexpr int Positions = 9;
    static constexpr int Groups = 8;
    // [line][position], lines and positions counted from 0.
    std::array<std::array<int, Positions>, Lines> symbols {};
    // The given number of group g of each line, between symbols g and g + 1.
    std::array<std::array<int, Groups>, Lines> numbers {};
    // The filled oval of each group: 0 none, 1 less (left), 2 equal (middle), 3 greater.
    std::array<std::array<int, Groups>, Lines> answers {};
};

// The given number of a group whose digits add up to `sum`: case 1 below the sum (at
// least 1), 2 the sum, 3 above it (at most `symbols` + 1, so a large sum may get an equal
// or smaller number).
int SadGroupNumber(int taskCase, int sum, int symbols, RandomSource& random);

// Eight lines of nine symbols of the box, no symbol next to itself; each group's number
// is below, equal to or above the sum of its two digits (case 1 to 3, drawn), at least 1
// and in case 3 at most the number of symbols + 1.
SadSheet GenerateSadSheet(const SadSearchBox& box, RandomSource& random);

enum class SadGroupResult { Right, Wrong, Unanswered };
// The filled oval against the sum as it stands: 1 right when sum < number, 2 when equal,
// 3 when greater.
SadGroupResult JudgeSadGroup(int answer, int sum, int number);

// A run's sheets and counters. The line timer's ticks come in through tick(): the line
// changes on every 101st tick; the window scores the line, plays its tone between
// scoreCurrentLine() and nextLine(), and shows the result.
class SadRun {
public:
    static constexpr int TicksPerLine = 100; // the change comes on the tick after these

    SadRun() = default;
    SadRun(int symbols, bool rearrange);

    // The first search box and sheet; line 1 current.
    void start(RandomSource& random);
    // A click on oval `oval` (1 to 3) of group `group` (1 to 8) of line `line` (1 to 8):
    // toggles it and empties the group's other ovals. Only the current line takes clicks.
    bool clickOval(int line, int group, int oval);
    // One tick of the line timer; true when the line change is due.
    bool tick();
    // Scores the current line into the three counters, 8 groups.
    void scoreCurrentLine();
    enum class Change { NextLine, NewSheet };
    // Moves on: the next line (rearranging the box when asked), or after line 8 a new
    // search box and sheet with line 1 current.
    Change nextLine(RandomSource& random);
    void end() { m_ended = true; }
    // The evaluation's raise of the wrong count is kept as the run's.
    void setAnzahlFalsch(int32 value) { m_falsch = value; }

    int symbols() const { return m_symbols; }
    bool rearrange() const { return m_rearrange; }
    bool ended() const { return m_ended; }
    const SadSearchBox& searchBox() const { return m_box; }
    const SadSheet& sheet() const { return m_sheet; }
    int aktuelleZeile() const { return m_line; }
    int zeilenTakt() const { return m_takt; }
    int32 anzahlRichtig() const { return m_richtig; }
    int32 anzahlFalsch() const { return m_falsch; }
    int32 anzahlNichtBearbeitet() const { return m_nichtBearbeitet; }
    int sheetsBuilt() const { return m_sheets; }
    // The sum of a group's two digits in the box as it stands.
    int groupSum(int line, int group) const;

private:
    int m_symbols = 16;
    bool m_rearrange = true;
    bool m_ended = false;
    SadSearchBox m_box;
    SadSheet m_sheet;
    int m_line = 0;
    int m_takt = 0;
    int32 m_richtig = 0;
    int32 m_falsch = 0;
    int32 m_nichtBearbeitet = 0;
    int m_sheets = 0;
};

} // namespace cv
