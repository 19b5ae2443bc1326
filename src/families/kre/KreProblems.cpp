/*
 * Generates chained arithmetic problems: n numbers joined by n − 1 operators and evaluated
 * strictly left to right, with every step that tryAttempt builds exact and inside the lower bound
 * and highest number. generate draws a multiset of enabled operators, shuffles it into an order
 * and hands it to tryAttempt. tryAttempt chooses the numbers one at a time. For each position,
 * pickBefore chooses a number by the operator that joins it to the running value and by the
 * operator that comes next, so the value it leaves suits that next operator. KreMultTable counts
 * and draws table products without listing them, and the sorted perfect-power table serves the
 * root cases. A finished chain may be mirrored with inverse operators.
 */
#include "KreProblems.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace cv {

namespace {

constexpr qint64 PowerCap = qint64(1) << 40;

// base^exp, capped just above anything the range can hold.
qint64 power(qint64 base, int exp)
{
    qint64 result = 1;
    for (int i = 0; i < exp; ++i) {
        result *= base;
        // The check follows every multiplication, so growth stops as soon as the magnitude passes
        // 2^40. A large negative power is returned as the positive PowerCap + 1 as well.
        if (result > PowerCap || result < -PowerCap)
            return PowerCap + 1;
    }
    return result;
}

int roundHalfEven(double value)
{
    // std::nearbyint rounds in the current rounding mode, which by default sends ties to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// The first k from `from` (at least 1) to h with base^k > h (powers capped), or 0 when
// there is none. Bases of 2 and more overflow the cap within 41 steps; 0, 1 and -1
// repeat their powers with a period of at most two, so two steps show all of them.
int firstExponentAbove(qint64 base, int h, int from)
{
    // For base 3, h 100 and from 1, the powers are 3, 9, 27 and 81, and then 243 > 100, so the
    // result is 5.
    for (int k = from; k <= h; ++k) {
        if (power(base, k) > h)
            return k;
        if (base >= -1 && base <= 1 && k > from)
            return 0;
    }
    return 0;
}

int inverse(int op)
{
    // Each even index is paired with the next odd one (0 with 1, 2 with 3, 4 with 5). These are
    // the same pairs that mirrorable requires to be enabled together.
    static constexpr int inv[] = { 1, 0, 3, 2, 5, 4 };
    return inv[op];
}

} // namespace

bool KrePerfectPower(int v, int d)
{
    // The floor of the floating d-th root is raised to d again and compared with v as floats. For
    // v 28 and d 3, the root 3.03 floors to 3, and 3^3 = 27 differs from 28, so the result is
    // false.
    const double root = std::floor(std::pow(double(v), 1.0 / double(d)));
    return float(std::pow(root, double(d))) == float(v);
}

int KreDraw(RandomSource& random, int low, int high)
{
    // A range with high below low yields low and uses no random draw.
    if (high < low)
        return low;
    const qint64 span = qint64(high) - qint64(low) + 1;
    // A narrow span uses one draw scaled by the span, and the min with high bounds the result at
    // the top. For low 1, high 6 and a draw of 0.5, the result is 1 + floor(3.0) = 4.
    if (span <= 65536)
        return int(std::min<qint64>(high, low + qint64(std::floor(double(random.next()) * double(span)))));
    // Wide spans: two draws make a 48-bit fraction, so every value can come up.
    const double hi = std::floor(double(random.next()) * 16777216.0);
    const double lo = std::floor(double(random.next()) * 16777216.0);
    // hi and lo are each whole numbers below 2^24. hi · 2^24 + lo over 2^48 is a fraction with
    // 2^48 equal steps, fine enough for any int span.
    const long double fraction = (static_cast<long double>(hi) * 16777216.0L + lo) / 281474976710656.0L;
    return int(std::min<qint64>(high, low + qint64(fraction * span)));
}

// Applies one operator exactly, or returns nothing. Division must leave no remainder, a power must
// stay at or below PowerCap, and a root must come out as a whole number.
std::optional<qint64> KreStep(qint64 a, int op, qint64 b)
{
    switch (op) {
    case kre_ops::Addition:
        return a + b;
    case kre_ops::Subtraction:
        return a - b;
    case kre_ops::Multiplication:
        return a * b;
    case kre_ops::Division:
        if (b == 0 || a % b != 0)
            return std::nullopt;
        return a / b;
    case kre_ops::Power: {
        if (b < 0 || b > 64)
            return std::nullopt;
        const qint64 p = power(a, int(b));
        if (p > PowerCap)
            return std::nullopt;
        return p;
    }
    case kre_ops::Root: {
        if (b < 1 || a < 0 || b > 64)
            return std::nullopt;
        // The floating root may miss by one, so r − 1, r and r + 1 are each raised back to the
        // power and compared. For a 64 and b 3, 4 passes because 4^3 = 64; for 65, none of the
        // three matches.
        const qint64 r = std::llround(std::pow(double(a), 1.0 / double(b)));
        for (qint64 c : { r - 1, r, r + 1 })
            if (c >= 0 && power(c, int(b)) == a)
                return c;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

int KreMaxPotence(int maxValue)
{
    // Gives the largest e with 2^e ≤ maxValue, which is the highest degree any base of 2 or more
    // can reach within maxValue. For 100, 2^7 = 128 exceeds it at e 7, so the result is 6. Any
    // value below 4, and any negative value, gives 1.
    if (maxValue < 0)
        return 1;
    const int last = int(std::floor(std::sqrt(double(maxValue)))) + 1;
    for (int e = 2; e <= last; ++e)
        if (power(2, e) > maxValue)
            return e - 1;
    return 1;
}

QString KreProblemText(const std::vector<int>& numbers, const std::vector<int>& operators)
{
    static const QString opText[] = { QStringLiteral(" + "), QStringLiteral(" - "), QStringLiteral(" * "),
        QStringLiteral(" / "), QStringLiteral(" ^ "), QString() };
    // The root operator has no infix text of its own. Instead, the number after it (its degree) is
    // written after two spaces and followed by rootSign, so 64 root 3 prints as "64  3", then
    // rootSign, then " = ?".
    const QString rootSign = QString(QChar(0x00AC)) + QLatin1Char('/') + QChar(0x00AF) + QLatin1Char(' ');
    QString text;
    const std::size_t n = numbers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && operators[i - 1] == kre_ops::Root)
            text += QStringLiteral("  ") + QString::number(numbers[i]) + rootSign;
        else
            text += QString::number(numbers[i]);
        // The slot after the last number is never printed, and neither is any operator code
        // outside the six known ones.
        if (i + 1 < n && operators[i] >= 0 && operators[i] < KreOperationCount)
            text += opText[operators[i]];
    }
    return text + QStringLiteral(" = ?");
}

// --- the multiplication table ---------------------------------------------------------

KreMultTable::KreMultTable(int lowerBound, int highest)
    : m_lb(lowerBound)
    , m_h(highest)
{
}

// Visits the table pairs a × b with both factors between lo and H and min ≤ a·b ≤ max. The pairs
// are grouped into runs of consecutive a that share one span [first, last] of b, and visit returns
// true to stop. Because floor(max / a) takes only on the order of sqrt(max) distinct values, the
// number of runs stays near that instead of growing with max.
template <class Visit> void KreMultTable::forEachRun(qint64 min, qint64 max, qint64 lo, Visit visit) const
{
    if (max < 0)
        return;
    const qint64 aEnd = std::min<qint64>(m_h, max / lo); // a * lo <= max
    for (qint64 a = lo; a <= aEnd;) {
        // b runs from max(lo, ceil(min / a)) to min(H, floor(max / a)); both stay the same
        // up to the first a where one of the two quotients changes.
        const qint64 q = max / a;
        // max / q is the last a that still has the same floor(max / a). For max 100 and a 7, q is
        // 14 and until is 100 / 14 = 7. For a 8, q is 12 and until is 100 / 12 = 8.
        qint64 until = std::min(aEnd, max / q);
        qint64 first = lo;
        if (min > 0) {
            // For min 30 and a 7, m = 29 / 7 = 4, so first = 5 (5 · 7 = 35 ≥ 30). (min − 1) / m =
            // 7 ends the run at the last a that keeps the same m.
            const qint64 m = (min - 1) / a; // ceil(min / a) - 1
            first = std::max(lo, m + 1);
            // When m is 0, min ≤ a, and every larger a also starts at lo, so this bound gives the
            // run no end.
            if (m > 0)
                until = std::min(until, (min - 1) / m);
        }
        const qint64 last = std::min<qint64>(m_h, q);
        if (last >= first && visit(a, until, first, last))
            return;
        a = until + 1;
    }
}

KreMultTable::Draw KreMultTable::drawProduct(qint64 p, qint64 lo, RandomSource& random) const
{
    // The hits a x b = p, a ascending: the divisors up to the square root, then their
    // partners.
    if (p < 1)
        return {};
    std::vector<qint64> small;
    std::vector<qint64> large;
    auto fits = [&](qint64 f) { return f >= lo && f <= m_h; };
    for (qint64 a = 1; a * a <= p; ++a) {
        if (p % a != 0)
            continue;
        const qint64 b = p / a;
        if (!fits(a) || !fits(b))
            continue;
        small.push_back(a);
        if (b != a)
            large.push_back(b);
    }
    const qint64 hits = qint64(small.size() + large.size());
    if (hits == 0)
        return {};
    const std::size_t r = std::size_t(KreDraw(random, 0, int(hits - 1)));
    // An index below small.size() takes a small divisor as a. Above that, large is read backwards
    // so that a keeps rising. For p 12, lo 2 and H 10, small is {2, 3} and large is {6, 4}, so r 0
    // to 3 gives a = 2, 3, 4, 6.
    const qint64 a = r < small.size() ? small[r] : large[large.size() - 1 - (r - small.size())];
    // The Draw carries the product, then the cofactor p / a as first, then a as second, in the
    // same layout draw uses.
    return { p, int(p / a), int(a) };
}

KreMultTable::Draw KreMultTable::draw(qint64 min, qint64 max, bool avoid1, RandomSource& random) const
{
    // The hits in the order of a scan: first factor a outer, second factor b inner,
    // counted run by run of first factors that share the span of second factors.
    const qint64 lo = avoid1 ? std::max(m_lb, 2) : m_lb;
    if (lo < 1)
        return {}; // products of 0 and negatives are never asked for
    // A single product is drawn directly among its divisor pairs instead of by scanning runs.
    if (min == max)
        return drawProduct(min, lo, random);
    qint64 hits = 0;
    forEachRun(min, max, lo, [&](qint64 a, qint64 until, qint64 first, qint64 last) {
        // Each run contributes (until − a + 1) first factors times (last − first + 1) second
        // factors.
        hits += (until - a + 1) * (last - first + 1);
        return false;
    });
    if (hits == 0)
        return {};
    qint64 r = KreDraw(random, 0, int(std::min<qint64>(hits - 1, 0x7fffffff)));
    Draw drawn;
    forEachRun(min, max, lo, [&](qint64 a, qint64 until, qint64 first, qint64 last) {
        const qint64 perA = last - first + 1;
        // The second pass subtracts whole runs until r falls inside one. Within that run, r / perA
        // picks a and r % perA picks b. For a run with a 3..4, b 5..9 and r 7: perA is 5, so a = 4
        // and b = 7.
        if (r >= (until - a + 1) * perA) {
            r -= (until - a + 1) * perA;
            return false;
        }
        const qint64 factor = a + r / perA;
        const qint64 b = first + r % perA;
        drawn = { factor * b, int(b), int(factor) };
        return true;
    });
    return drawn;
}

bool KreMultTable::contains(qint64 num, bool duplicate) const
{
    if (num < 1)
        return false;
    // The entries a x b = num, found by the divisors up to the square root.
    const qint64 firstLow = std::max(m_lb, 1);
    // Both a × b and b × a count as entries. The first factor must be at least 1 as well as at
    // least lb, while the second needs only lb.
    auto entry = [&](qint64 a, qint64 b) { return a >= firstLow && a <= m_h && b >= m_lb && b <= m_h; };
    const int wanted = duplicate ? 2 : 1;
    int found = 0;
    for (qint64 a = 1; a * a <= num; ++a) {
        if (num % a != 0)
            continue;
        const qint64 b = num / a;
        found += entry(a, b) ? 1 : 0;
        // The root pair of a square is counted once: 3 × 3 for 9 is a single entry. For 12 with lb
        // 1 and H 10, 2 × 6, 6 × 2, 3 × 4 and 4 × 3 are entries, so duplicate is met.
        if (b != a)
            found += entry(b, a) ? 1 : 0;
        if (found >= wanted)
            return true;
    }
    return false;
}

// --- the generator ---------------------------------------------------------------------

KreGenerator::KreGenerator(const KreSettings& s, RandomSource& random)
    : m_n(std::clamp(s.numNumbers, 2, 10))
    , m_lb(s.lowerBound)
    , m_h(s.highestNumber)
    , m_ops(s.operations)
    , m_random(random)
    , m_table(s.lowerBound, s.highestNumber)
{
    // m_enabled holds the indexes of the enabled operations in ascending order. generate draws
    // operators from it, and its size drives onlyAddition and onlySubtraktion.
    for (int k = 0; k < KreOperationCount; ++k)
        if (m_ops[std::size_t(k)])
            m_enabled.push_back(k);
    buildPerfectPowers();
}

void KreGenerator::buildPerfectPowers()
{
    // Whole numbers below 2^24 are exact in single precision, so a value passes the test
    // of degree d only when it is some b^d: those are the values tested. 0 and 1 are
    // powers of every degree.
    std::map<int, std::uint32_t> degrees;
    // Degree 31 is the highest bit an unsigned 32-bit mask can hold. Bits 0 and 1 are never set.
    for (int d = 2; d <= 31; ++d) {
        // b rises until b^d passes H, so at high degrees only the bases 0 and 1 remain. With H
        // below 0, even b = 0 stops the loop.
        for (qint64 b = 0;; ++b) {
            const qint64 v = power(b, d);
            if (v > m_h)
                break;
            if (KrePerfectPower(int(v), d))
                degrees[int(v)] |= std::uint32_t(1) << d;
        }
    }
    m_powers.clear();
    // A std::map iterates in key order, so m_powers comes out sorted by value, which the
    // lower_bound searches rely on.
    for (const auto& [value, mask] : degrees)
        m_powers.push_back({ value, mask });
}

std::uint32_t KreGenerator::perfectPowerDegrees(int value) const
{
    auto it = std::lower_bound(m_powers.begin(), m_powers.end(), value,
        [](const PerfectPower& p, int v) { return p.value < v; });
    // Bit d of the result is set for each degree the table recorded for value; a value that is not
    // in the table gives 0.
    return it != m_powers.end() && it->value == value ? it->degrees : 0;
}

bool KreGenerator::onlyAddition() const
{
    return m_enabled.size() == 1 && m_ops[0];
}

bool KreGenerator::onlySubtraktion() const
{
    return m_enabled.size() == 1 && m_ops[1];
}

bool KreGenerator::mirrorable() const
{
    // Mirroring replaces every operator by its inverse, so each pair of inverse operations must be
    // enabled together or left out together, and at least one must be enabled.
    for (int k = 0; k < KreOperationCount; k += 2)
        if (m_ops[std::size_t(k)] != m_ops[std::size_t(k + 1)])
            return false;
    return !m_enabled.empty();
}

int KreGenerator::factorOf(int r)
{
    const KreMultTable::Draw d = m_table.draw(r, r, true, m_random);
    // Returns one factor, chosen at random, of a table pair of r in which both factors are at
    // least 2.
    return ri(0, 1) == 0 ? d.first : d.second;
}

bool KreGenerator::pickBefore(int op, int r, int l)
{
    // op is the operator that follows the number being chosen, and it selects the handler. Each
    // handler then switches on l, the operator joining the number to the running value r, and
    // writes the number to picked[0]. Addition also serves any code outside 1 to 5.
    switch (op) {
    case kre_ops::Subtraction:
        return getNumBeforeSubtraktion(r, l);
    case kre_ops::Multiplication:
        return getNumBeforeMultiplikation(r, l);
    case kre_ops::Division:
        return getNumBeforeDivision(r, l);
    case kre_ops::Power:
        return getNumBeforePotenz(r, l);
    case kre_ops::Root:
        return getNumBeforeWurzel(r, l);
    default:
        return getNumBeforeAddition(r, l);
    }
}

bool KreGenerator::getNumBeforeAddition(int r, int l)
{
    const int h = m_h;
    int& x = picked[0];
    switch (l) {
    case kre_ops::Addition:
        if (r >= h)
            return false;
        if (onlyAddition()) {
            // With only additions, each number is capped near twice an even share of H, so the
            // first steps do not use up H. For H 100 and 5 numbers, the cap is 40, and never more
            // than 100 − r.
            x = ri(1, roundHalfEven(2.0 * h / m_n));
            if (x > h - r)
                x = h - r;
        } else {
            x = ri(1, h - r);
        }
        return true;
    case kre_ops::Subtraction:
        if (r <= m_lb)
            return false;
        // x ≤ r − lb keeps r − x at or above the lower bound.
        x = ri(1, r - m_lb);
        return true;
    case kre_ops::Multiplication:
        // r · x must stay within half of H, leaving room for the addition that follows. For H 100
        // and r 7, x runs from 2 to 7, giving at most 49.
        if (!(h / 2.0 > r && r >= m_lb && r != 0))
            return false;
        x = ri(2, int(std::floor(double(h) / r / 2)));
        return true;
    case kre_ops::Division:
        // x must divide r exactly, so it is taken as one factor of a table pair of r.
        x = factorOf(r);
        return x >= m_lb;
    case kre_ops::Power: {
        // The exponent is drawn below the first k whose power exceeds H − 1, so at least 1 is left
        // for the addition. For H 100 and r 3, m is 9 and 3^5 = 243 > 99 at k 5, so x runs from 2
        // to 4.
        const int m = int(std::floor(std::sqrt(double(h - 1))));
        if (m < 2)
            return false;
        for (int k = 2; k <= m; ++k) {
            if (power(r, k) > h - 1) {
                if (qint64(r) * r > h - 1 && k != m)
                    return false;
                x = ri(2, k - 1);
                return true;
            }
        }
        // Every exponent up to m keeps the power below H: the largest that still does
        // bounds the draw. A base of 0 or 1 has no exponent worth asking for.
        if (r < 2)
            return false;
        int e = m;
        while (power(r, e + 1) <= h - 1)
            ++e;
        x = ri(2, e);
        return true;
    }
    case kre_ops::Root:
        // After a root, the number is the degree that the previous step fixed, handed over in
        // pendingRoot. Clearing it means that degree is used only once.
        x = pendingRoot;
        pendingRoot = 0;
        return true;
    }
    return false;
}

bool KreGenerator::getNumBeforeSubtraktion(int r, int l)
{
    const int h = m_h;
    int& x = picked[0];
    switch (l) {
    case kre_ops::Addition:
        if (r >= h)
            return false;
        x = ri(m_lb, h - r);
        return true;
    case kre_ops::Subtraction:
        if (r <= m_lb)
            return false;
        if (onlySubtraktion() && r > 0) {
            // With only subtractions, each subtrahend stays near H / n, so the subtractions of a
            // chain fit into a start value below H. For H 100 and 4 numbers, the cap is 25.
            // tryAttempt's range check rejects a result below the lower bound.
            x = ri(1, roundHalfEven(double(h) / m_n));
            return x >= m_lb;
        }
        x = ri(1, r - m_lb);
        return true;
    case kre_ops::Multiplication:
    case kre_ops::Division:
        return getNumBeforeAddition(r, l);
    case kre_ops::Power: {
        const int m = int(std::floor(std::sqrt(double(h))));
        if (m < 2)
            return false;
        for (int k = 2; k <= m; ++k) {
            // Unlike the addition case, the power may reach H itself, and reaching k = m ends the
            // search with exponents up to m − 1.
            if (power(r, k) > h || k == m) {
                if (qint64(r) * r > h)
                    return false;
                x = ri(2, k - 1);
                return true;
            }
        }
        return true;
    }
    case kre_ops::Root:
        x = pendingRoot;
        pendingRoot = 0;
        return true;
    }
    return false;
}

bool KreGenerator::getNumBeforeMultiplikation(int r, int l)
{
    const int h = m_h;
    int& x = picked[0];
    switch (l) {
    case kre_ops::Addition:
        if (r >= h)
            return false;
        x = ri(m_lb, h - r);
        return true;
    case kre_ops::Subtraction:
        if (r <= m_lb)
            return false;
        x = ri(1, r - m_lb);
        return true;
    case kre_ops::Multiplication:
        return getNumBeforeAddition(r, l);
    case kre_ops::Division:
        x = factorOf(r);
        // Requiring x ≥ 2 rather than ≥ lb keeps the quotient r / x at most r / 2.
        return x >= 2;
    case kre_ops::Power: {
        // The largest exponent e with R^e <= H; 0 when every power stays below.
        const int above = firstExponentAbove(r, h, 1);
        const int e = above > 0 ? above - 1 : 0;
        for (int k = 2; k <= e; ++k) {
            const qint64 p = power(r, k);
            const KreMultTable::Draw d = m_table.draw(p, p, false, m_random);
            if (d.first == p || d.second == p) {
                x = k;
                return true;
            }
        }
        return false;
    }
    case kre_ops::Root:
        x = pendingRoot;
        pendingRoot = 0;
        return true;
    }
    return false;
}

bool KreGenerator::getNumBeforeDivision(int r, int l)
{
    const int h = m_h;
    int& x = picked[0];
    switch (l) {
    case kre_ops::Addition: {
        // A product from r + lb to H with factors of 2 or more is drawn, and x is what lifts r to
        // it. The division that follows then has a table product to split.
        const qint64 p = m_table.draw(qint64(r) + m_lb, h, true, m_random).product;
        x = int(p - r);
        return r < h && x > 0;
    }
    case kre_ops::Subtraction: {
        if (r <= m_lb)
            return false;
        // A product from lb to r − 1 is drawn, and x = r − p brings the value down to it.
        const qint64 p = m_table.draw(m_lb, r - 1, true, m_random).product;
        x = int(r - p);
        return true;
    }
    case kre_ops::Multiplication: {
        std::vector<int> doubled, single;
        // Multipliers k ≥ 2 that keep r · k inside [lb, H] are sorted by whether r · k has at
        // least two table entries, and those are preferred. The loop stops at the first k outside
        // the range.
        for (int k = 2; qint64(r) * k >= m_lb && qint64(r) * k <= h; ++k)
            (m_table.contains(qint64(r) * k, true) ? doubled : single).push_back(k);
        const std::vector<int>& from = doubled.empty() ? single : doubled;
        if (from.empty())
            return false;
        x = from[std::size_t(ri(0, int(from.size()) - 1))];
        return true;
    }
    case kre_ops::Division: {
        // A pair of r is drawn. The first of its two factors that is a table entry, above 1 and
        // not r itself, becomes the divisor.
        const KreMultTable::Draw d = m_table.draw(r, r, true, m_random);
        for (int f : { d.first, d.second })
            if (m_table.contains(f, false) && f > 1 && f != r) {
                x = f;
                return true;
            }
        return false;
    }
    case kre_ops::Power: {
        // The smallest exponent from 2 whose power of r stays within H and is a table product is
        // taken.
        const int above = firstExponentAbove(r, h, 2);
        const int e = above > 0 ? above - 1 : 0;
        for (int k = 2; k <= e; ++k)
            if (m_table.contains(power(r, k), false)) {
                x = k;
                return true;
            }
        return false;
    }
    case kre_ops::Root:
        x = pendingRoot;
        pendingRoot = 0;
        return true;
    }
    return false;
}

bool KreGenerator::getNumBeforePotenz(int r, int l)
{
    const int h = m_h;
    const int lb = m_lb;
    int& x = picked[0];
    switch (l) {
    case kre_ops::Addition: {
        if (r >= h)
            return false;
        // For H 100 and r 10, s = floor(sqrt(89)) = 9, so x runs from 1 to 9, or from 2 when r is
        // 0 or 1.
        const int s = int(std::floor(std::sqrt(double(h - r - 1))));
        x = r <= 1 ? ri(2, s) : ri(1, s);
        return true;
    }
    case kre_ops::Subtraction: {
        // x lies between lb (or 2) and the smaller of r − lb and sqrt(H − r), and is refused when
        // that span is empty or below 2.
        int m = lb <= 1 ? r - 2 : r - lb;
        const int root = int(std::floor(std::sqrt(double(std::max(0, h - r)))));
        if (root < m)
            m = root;
        if (lb > r - lb || m < lb || m < 2)
            return false;
        x = lb <= 1 ? ri(2, m) : ri(lb, m);
        return true;
    }
    case kre_ops::Multiplication: {
        if (h / 2.0 < r || r < 1)
            return false;
        const int sqrtH = int(std::floor(std::sqrt(double(h))));
        const int top = h / r;
        for (int k = 2; k <= top; ++k) {
            if (sqrtH >= r * k || k == top) {
                if (sqrtH >= r * k || k - 1 >= 2) {
                    x = ri(2, k - 1);
                    return true;
                }
                return false;
            }
        }
        return false;
    }
    case kre_ops::Division: {
        // Up to five pairs of r are drawn. A factor f is taken when (r / f) squared stays within
        // H, so the quotient can still be squared by the power that follows. For H 100 and r 60
        // with the pair 6 and 10, either factor passes, and the one listed first wins.
        for (int draws = 0;;) {
            const KreMultTable::Draw d = m_table.draw(r, r, true, m_random);
            bool taken = false;
            if (d.first != 0 && d.second != 0) {
                for (int f : { d.first, d.second }) {
                    const double base = double(r) / f;
                    if (base * base <= h) {
                        x = f;
                        taken = true;
                        break;
                    }
                }
            }
            if (taken)
                return x >= lb;
            if (++draws >= 5)
                return false;
        }
    }
    case kre_ops::Power: {
        // Two powers in a row need H − 1 to be at least 2^4, checked here as the floor of its
        // fourth root being 2 or more.
        if (int(std::floor(std::sqrt(std::sqrt(double(h - 1))))) < 2)
            return false;
        const int m = int(std::floor(std::sqrt(std::sqrt(double(h)))));
        const int sqrtH = int(std::floor(std::sqrt(double(h))));
        for (int k = 2; k <= m; ++k) {
            if (std::sqrt(double(h - 1)) < double(power(r, k)) || k == m) {
                if (sqrtH >= qint64(r) * r || k - 1 >= 2) {
                    x = ri(2, k - 1);
                    return true;
                }
                return false;
            }
        }
        return false;
    }
    case kre_ops::Root:
        x = pendingRoot;
        pendingRoot = 0;
        return true;
    }
    return false;
}

bool KreGenerator::getNumBeforeWurzel(int r, int l)
{
    const int h = m_h;
    const int lo = m_lb <= 1 ? 2 : m_lb;
    struct Candidate {
        int value;
        int degree;
    };
    // The candidates of the table: the perfect powers from `from` to `to` that `accept`
    // takes, ascending, each with its degrees from 2 to the limit. They are counted, one
    // is drawn by its place in that order and then looked up, as from a list of them.
    auto pickPerfectPower = [&](int from, int to, int degreeLimit, auto accept) -> std::optional<Candidate> {
        if (degreeLimit < 2)
            return std::nullopt;
        // (1 << (limit + 1)) − 1 sets bits 0 through limit, and ~3 then clears bits 0 and 1. A
        // limit of 3 keeps bits 2 and 3.
        const std::uint32_t degrees = (degreeLimit >= 31 ? ~std::uint32_t(0)
                                                         : (std::uint32_t(1) << (degreeLimit + 1)) - 1)
            & ~std::uint32_t(3);
        const auto begin = std::lower_bound(m_powers.begin(), m_powers.end(), from,
            [](const PerfectPower& p, int value) { return p.value < value; });
        int count = 0;
        for (auto it = begin; it != m_powers.end() && it->value <= to; ++it)
            if (accept(it->value))
                count += std::popcount(it->degrees & degrees);
        if (count == 0)
            return std::nullopt;
        int index = ri(0, count - 1);
        for (auto it = begin; it != m_powers.end() && it->value <= to; ++it) {
            if (!accept(it->value))
                continue;
            // bits &= bits − 1 clears the lowest set bit, and countr_zero names the degree of the
            // candidate reached.
            for (std::uint32_t bits = it->degrees & degrees; bits != 0; bits &= bits - 1)
                if (index-- == 0)
                    return Candidate { it->value, std::countr_zero(bits) };
        }
        return std::nullopt;
    };
    // The short lists of the other cases, one drawn.
    std::vector<Candidate> list;
    auto pickFromList = [&]() -> std::optional<Candidate> {
        if (list.empty())
            return std::nullopt;
        return list[std::size_t(ri(0, int(list.size()) - 1))];
    };
    std::optional<Candidate> chosen;
    switch (l) {
    case kre_ops::Addition:
    case kre_ops::Multiplication:
        if (l == kre_ops::Multiplication && r < 1)
            return false;
        // Targets lie above r up to H: any perfect power for addition, only multiples of r for
        // multiplication. x is then target − r or target / r.
        chosen = pickPerfectPower(
            r + 1, h, KreMaxPotence(h), [&](int v) { return l == kre_ops::Addition || v % r == 0; });
        break;
    case kre_ops::Subtraction:
        // Targets run from lo to r − 1, and x = r − target.
        chosen = pickPerfectPower(lo, r - 1, KreMaxPotence(r - lo), [](int) { return true; });
        break;
    case kre_ops::Division:
        // Targets must divide r and lie no higher than about r / 2 − 1, and x = r / target.
        chosen = pickPerfectPower(
            lo, roundHalfEven(r / 2.0 - 1), KreMaxPotence(r - lo), [&](int v) { return r % v == 0; });
        break;
    case kre_ops::Power:
        // After a power, the number is an exponent k with r^k ≤ H. Its candidate carries k as the
        // degree too, so the root that follows takes r^k back to r.
        for (int k = 2; k <= roundHalfEven(std::sqrt(double(h))); ++k) {
            if (power(r, k) > h)
                break;
            list.push_back({ k, k });
        }
        chosen = pickFromList();
        break;
    case kre_ops::Root: {
        // A root right after a root: the number here is the degree the previous root
        // fixed, and the value it leaves must itself be a perfect power.
        const int degree = pendingRoot;
        const std::optional<qint64> v = KreStep(r, kre_ops::Root, degree);
        if (!v || *v < 2)
            return false;
        // Each degree d of the value the root leaves becomes a candidate; its number is the fixed
        // degree, and d is passed on to the next root.
        for (int d = 2; d <= KreMaxPotence(int(*v)); ++d)
            if (KrePerfectPower(int(*v), d))
                list.push_back({ degree, d });
        chosen = pickFromList();
        break;
    }
    default:
        return false;
    }
    if (!chosen)
        return false;
    const Candidate c = *chosen;
    int x = 0;
    switch (l) {
    case kre_ops::Addition:
        x = c.value - r;
        break;
    case kre_ops::Subtraction:
        x = r - c.value;
        break;
    case kre_ops::Multiplication:
        x = c.value / r;
        break;
    case kre_ops::Division:
        x = r / c.value;
        break;
    default:
        x = c.value;
        break;
    }
    picked[0] = x;
    picked[1] = c.degree;
    if (l == kre_ops::Root)
        pendingRoot = 0;
    // The number must be from 2 to 10 and not below lb. picked[1] hands the degree on to the root
    // that follows.
    return x >= m_lb && x > 1 && x <= 10;
}

bool KreGenerator::tryAttempt(std::vector<int>& numbers, std::vector<int>& ops)
{
    // Fills the numbers left to right. At step i, r is the value so far, l is the operator joining
    // the new number to it, and ops[i] is the operator after the new number. Changes to ops made
    // here reach the caller.
    const int n = m_n;
    std::vector<int> swaps(std::size_t(n), 0);
    std::vector<qint64> prefix(std::size_t(n), 0);
    std::vector<int> degreeFor(std::size_t(n), 0);
    int i = 0;
    while (i < n) {
        const std::size_t at = std::size_t(i);
        // The first number has no running value: it becomes the value itself and is chosen as if
        // it followed an addition to 0.
        const int r = i == 0 ? 0 : int(prefix[at - 1]);
        const int l = i == 0 ? kre_ops::Addition : ops[at - 1];
        // Only a step right after a root receives the degree that step recorded for it.
        pendingRoot = l == kre_ops::Root ? degreeFor[at] : 0;
        picked = { 0, 0 };
        bool ok = pickBefore(ops[at], r, l);
        const int x = picked[0];
        // A choice counts only when its step is exact and the value stays in the range,
        // and a root that follows finds a perfect power of its degree.
        std::optional<qint64> value;
        if (ok && x >= 1 && x <= m_h)
            value = i == 0 ? std::optional<qint64>(x) : KreStep(r, l, x);
        ok = ok && value && *value >= m_lb && *value <= m_h;
        // When a root follows, the degree chosen in picked[1] must take the new value to an exact
        // root inside the range. That degree is then stored for the next step.
        if (ok && ops[at] == kre_ops::Root && i + 1 < n) {
            const auto after = KreStep(*value, kre_ops::Root, picked[1]);
            ok = picked[1] >= 2 && after && *after >= m_lb && *after <= m_h;
        }
        if (ok) {
            numbers[at] = x;
            prefix[at] = *value;
            if (ops[at] == kre_ops::Root && i + 1 < n)
                degreeFor[at + 1] = picked[1];
            ++i;
            continue;
        }
        // Swapping with a later real operator (index up to n − 2) leaves earlier choices intact,
        // because they used only operators before position i. Each position may swap three times
        // before the attempt fails.
        if (i < n - 2 && swaps[at] < 3) {
            const int j = ri(i + 1, n - 2);
            std::swap(ops[at], ops[std::size_t(j)]);
            ++swaps[at];
            continue;
        }
        return false;
    }
    return true;
}

std::optional<KreProblem> KreGenerator::generate()
{
    if (m_enabled.empty())
        return std::nullopt;
    const int n = m_n;
    for (int attempt = 0; attempt <= MaxRestarts; ++attempt) {
        std::vector<int> numbers(std::size_t(n), 0);
        std::vector<int> ops(std::size_t(n), 0);
        std::array<int, KreOperationCount> counts {};
        // Each of the n − 1 operators is drawn from the enabled ones, which fixes how many of each
        // operation the chain holds; their order is shuffled next.
        for (int k = 0; k < n - 1; ++k)
            ++counts[std::size_t(m_enabled[std::size_t(ri(0, int(m_enabled.size()) - 1))])];
        for (int k = 0; k < n - 1; ++k) {
            int c = 0;
            // Codes 0 to 5 are drawn until one with a remaining count comes up, so each distinct
            // operation still left is equally likely whatever its count.
            do
                c = ri(0, 5);
            while (counts[std::size_t(c)] == 0);
            ops[std::size_t(k)] = c;
            --counts[std::size_t(c)];
        }
        // The slot after the last number is a placeholder 0 and is never applied.
        ops[std::size_t(n - 1)] = 0;
        if (!tryAttempt(numbers, ops))
            continue;

        KreProblem problem;
        // The mirrored chain starts from the final value, takes the numbers in reverse and
        // replaces each operator by its inverse, so it evaluates back to the first number. For
        // example, 3 + 4 * 2 = 14 becomes 14 / 2 - 4 = 3.
        if (mirrorable() && ri(0, 1) == 1) {
            qint64 r = numbers[0];
            for (int k = 1; k < n; ++k)
                r = *KreStep(r, ops[std::size_t(k - 1)], numbers[std::size_t(k)]);
            problem.numbers.push_back(int(r));
            for (int k = n - 1; k >= 1; --k)
                problem.numbers.push_back(numbers[std::size_t(k)]);
            for (int k = n - 2; k >= 0; --k)
                problem.operators.push_back(inverse(ops[std::size_t(k)]));
            problem.operators.push_back(0);
            problem.mirrored = true;
        } else {
            problem.numbers = numbers;
            problem.operators = ops;
        }
        qint64 value = problem.numbers[0];
        for (int k = 1; k < n; ++k)
            value = KreStep(value, problem.operators[std::size_t(k - 1)], problem.numbers[std::size_t(k)]).value_or(value);
        problem.solution = int(value);
        problem.text = KreProblemText(problem.numbers, problem.operators);
        return problem;
    }
    return std::nullopt;
}

} // namespace cv
