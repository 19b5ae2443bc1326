#include "SadTasks.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace cv {

int SadDraw(int lo, int hi, RandomSource& random)
{
    // Example: a draw of 0.5 makes SadDraw(1, 9) return floor(9 * 0.5 + 1) = 5.
    return int(std::floor(double(hi - lo + 1) * double(random.next()) + double(lo)));
}

SadSearchBox GenerateSadSearchBox(int n, RandomSource& random)
{
    // Clamping first keeps the loop below finite, because it needs n distinct symbols drawn from
    // exactly n values.
    n = std::clamp(n, 1, 20);
    SadSearchBox box(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        int k = 0;
        do {
            k = SadDraw(0, n - 1, random);
        } while (std::any_of(box.begin(), box.begin() + i, [k](const SadPair& p) { return p.symbol == k; }));
        box[std::size_t(i)].symbol = k;
    }
    // Zero keeps unfilled positions out of the digit count below, since drawn digits run 1 to 9.
    for (SadPair& p : box)
        p.digit = 0;
    for (int i = 0; i < n; ++i) {
        int d = 0;
        for (;;) {
            d = SadDraw(1, 9, random);
            const auto stands
                = std::count_if(box.begin(), box.end(), [d](const SadPair& p) { return p.digit == d; });
            // Positions 0 to 8 reject any digit already standing; positions 9 to 17 reject only a
            // digit standing twice, so they hold each digit a second time.
            if (i < 9 && stands > 0)
                continue;
            if (i >= 9 && i < 18 && stands >= 2)
                continue;
            break;
        }
        box[std::size_t(i)].digit = d;
    }
    return box;
}

void RearrangeSadSearchBox(SadSearchBox& box, RandomSource& random)
{
    const int n = int(box.size());
    // A copy of the old order is needed because box is overwritten in place; old element i lands
    // at free position r.
    const SadSearchBox holders = box;
    std::vector<bool> taken(box.size(), false);
    for (int i = 0; i < n; ++i) {
        int r = SadDraw(0, n - 1, random);
        while (taken[std::size_t(r)])
            r = SadDraw(0, n - 1, random);
        box[std::size_t(r)] = holders[std::size_t(i)];
        taken[std::size_t(r)] = true;
    }
}

int SadDigitOf(const SadSearchBox& box, int symbol)
{
    int digit = 0;
    // Scans the whole box without stopping at a match.
    for (const SadPair& p : box)
        if (p.symbol == symbol)
            digit = p.digit;
    return digit;
}

int SadGroupNumber(int taskCase, int sum, int symbols, RandomSource& random)
{
    int lo = sum;
    int hi = sum;
    // Example: sum 7 with 9 symbols gives 2 to 6 in case 1 and 8 to 10 in case 3; sum 12 in case 3
    // gives lo 13 and hi 10.
    if (taskCase == 1) {
        lo = std::max(1, sum - 5);
        hi = sum - 1;
    } else if (taskCase == 3) {
        lo = sum + 1;
        hi = std::min(sum + 5, symbols + 1);
    }
    // The same formula when the upper bound has fallen below the lower one.
    return SadDraw(lo, hi, random);
}

SadSheet GenerateSadSheet(const SadSearchBox& box, RandomSource& random)
{
    SadSheet sheet;
    const int n = int(box.size());
    for (int line = 0; line < SadSheet::Lines; ++line) {
        for (int pos = 0; pos < SadSheet::Positions; ++pos) {
            int k = SadDraw(0, n - 1, random);
            // n > 1 keeps the redraw from looping forever on a one-symbol box.
            if (pos > 0 && n > 1)
                while (box[std::size_t(k)].symbol == sheet.symbols[std::size_t(line)][std::size_t(pos - 1)])
                    k = SadDraw(0, n - 1, random);
            sheet.symbols[std::size_t(line)][std::size_t(pos)] = box[std::size_t(k)].symbol;
        }
    }
    for (int line = 0; line < SadSheet::Lines; ++line) {
        const auto& symbols = sheet.symbols[std::size_t(line)];
        for (int g = 0; g < SadSheet::Groups; ++g) {
            // Group g lies between positions g and g + 1, so nine positions make eight groups.
            const int c = SadDraw(1, 3, random);
            const int s
                = SadDigitOf(box, symbols[std::size_t(g)]) + SadDigitOf(box, symbols[std::size_t(g + 1)]);
            sheet.numbers[std::size_t(line)][std::size_t(g)] = SadGroupNumber(c, s, n, random);
        }
    }
    return sheet;
}

SadGroupResult JudgeSadGroup(int answer, int sum, int number)
{
    if ((answer == 1 && sum < number) || (answer == 2 && sum == number) || (answer == 3 && sum > number))
        return SadGroupResult::Right;
    // Any answer outside 1 to 3, other than 0, counts as wrong.
    return answer == 0 ? SadGroupResult::Unanswered : SadGroupResult::Wrong;
}

SadRun::SadRun(int symbols, bool rearrange)
    : m_symbols(std::clamp(symbols, 2, 20))
    , m_rearrange(rearrange)
{
}

void SadRun::start(RandomSource& random)
{
    m_box = GenerateSadSearchBox(m_symbols, random);
    m_sheet = GenerateSadSheet(m_box, random);
    m_sheets = 1;
    m_line = 1;
    m_takt = 0;
}

bool SadRun::clickOval(int line, int group, int oval)
{
    if (m_ended || line != m_line || group < 1 || group > SadSheet::Groups || oval < 1 || oval > 3)
        return false;
    int& answer = m_sheet.answers[std::size_t(line - 1)][std::size_t(group - 1)];
    // One int per group holds its oval, so a second click on the filled oval empties it and a
    // click on another oval replaces it.
    answer = answer == oval ? 0 : oval;
    return true;
}

bool SadRun::tick()
{
    // m_line stays 0 until start(), so earlier ticks do nothing.
    if (m_ended || m_line < 1)
        return false;
    if (m_takt < TicksPerLine) {
        ++m_takt;
        return false;
    }
    m_takt = 0;
    return true;
}

int SadRun::groupSum(int line, int group) const
{
    const auto& symbols = m_sheet.symbols[std::size_t(line - 1)];
    return SadDigitOf(m_box, symbols[std::size_t(group - 1)])
        + SadDigitOf(m_box, symbols[std::size_t(group)]);
}

void SadRun::scoreCurrentLine()
{
    // Out-of-range lines score nothing, so a call before start() leaves the counters unchanged.
    if (m_line < 1 || m_line > SadSheet::Lines)
        return;
    for (int g = 1; g <= SadSheet::Groups; ++g) {
        const int answer = m_sheet.answers[std::size_t(m_line - 1)][std::size_t(g - 1)];
        const int number = m_sheet.numbers[std::size_t(m_line - 1)][std::size_t(g - 1)];
        switch (JudgeSadGroup(answer, groupSum(m_line, g), number)) {
        case SadGroupResult::Right:
            ++m_richtig;
            break;
        case SadGroupResult::Wrong:
            ++m_falsch;
            break;
        case SadGroupResult::Unanswered:
            ++m_nichtBearbeitet;
            break;
        }
    }
}

SadRun::Change SadRun::nextLine(RandomSource& random)
{
    ++m_line;
    if (m_line > SadSheet::Lines) {
        // A new sheet brings a new search box; it is not rearranged.
        m_box = GenerateSadSearchBox(m_symbols, random);
        m_sheet = GenerateSadSheet(m_box, random);
        ++m_sheets;
        m_line = 1;
        return Change::NewSheet;
    }
    if (m_rearrange)
        RearrangeSadSearchBox(m_box, random);
    return Change::NextLine;
}

} // namespace cv
