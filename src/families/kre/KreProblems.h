#pragma once
// Chain problems of the mental arithmetic test: two to ten whole numbers joined by the
// enabled operations and worked out strictly from left to right, every intermediate
// value whole and inside the number range. Each number is chosen by the picker of the
// operation that follows it, given the value so far and the operation in front of it; a
// picker that finds none fails, and the generator swaps an operation or starts again.
//
// The multiplication table (every product a x b of two numbers of the range) is never
// stored: its draws and lookups count the hits arithmetically (a single product by its
// divisors), with the distribution of a scan of the whole table. The root picker takes
// its perfect powers from a table of the range made once per generator.
#include "KreSettings.h"

#include "core/Random.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace cv {

namespace kre_ops {
inline constexpr int Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3, Power = 4, Root = 5;
}

// A whole number from low to high, both included, uniform also over wide spans; high of
// low - 1 gives low.
int KreDraw(RandomSource& random, int low, int high);

// The left-to-right step from `a` with the next number `b`: whole and exact, or nothing
// (a division or root that does not come out, a power that overflows).
std::optional<qint64> KreStep(qint64 a, int op, qint64 b);

// The largest e with 2^e <= maxValue (at least 1); the scan ends at sqrt(maxValue) + 1,
// so 8 gives 1.
int KreMaxPotence(int maxValue);

// The root picker's perfect-power test of `v` for the degree `d`: the rounded-down root
// raised again gives v, compared in single precision (so a power whose computed root
// comes out just below the whole number fails).
bool KrePerfectPower(int v, int d);

struct KreProblem {
    std::vector<int> numbers;
    std::vector<int> operators; // operators[k] between numbers[k] and numbers[k + 1]; the last is 0
    int solution = 0;
    QString text; // "12 + 7 - 3 = ?"
    bool mirrored = false;
};

// The problem line: numbers and operators, a root's degree written after the radicand as
// "  2¬/¯ ", then " = ?".
QString KreProblemText(const std::vector<int>& numbers, const std::vector<int>& operators);

class KreMultTable {
public:
    KreMultTable(int lowerBound, int highest);

    struct Draw {
        qint64 product = 0;
        int first = 0; // Factors(0)
        int second = 0; // Factors(1)
    };
    // A product from min to max chosen uniformly among the table's hits (both factors at
    // least 2 with avoid1); no hit gives zeros.
    Draw draw(qint64 min, qint64 max, bool avoid1, RandomSource& random) const;
    // Whether `num` occurs in the table (at least twice with `duplicate`).
    bool contains(qint64 num, bool duplicate) const;

private:
    // Calls visit(a, until, first, last) for the runs of first factors a..until (from lo
    // up, while a * lo <= max) whose second factors b with min <= a * b <= max all run
    // from first to last, skipping runs without any; stops when visit returns true.
    template <class Visit> void forEachRun(qint64 min, qint64 max, qint64 lo, Visit visit) const;
    // The draw among the products equal to p, found by its divisors.
    Draw drawProduct(qint64 p, qint64 lo, RandomSource& random) const;
    int m_lb;
    int m_h;
};

class KreGenerator {
public:
    KreGenerator(const KreSettings& settings, RandomSource& random);

    static constexpr int MaxRestarts = 1000;

    // The next problem; nothing when 1001 attempts have failed (settings that allow none).
    std::optional<KreProblem> generate();

    // The pickers: true with the chosen number in picked[0] (and, from the root picker,
    // the degree of the following root in picked[1]).
    bool getNumBeforeAddition(int resultTillNow, int lastOp);
    bool getNumBeforeSubtraktion(int resultTillNow, int lastOp);
    bool getNumBeforeMultiplikation(int resultTillNow, int lastOp);
    bool getNumBeforeDivision(int resultTillNow, int lastOp);
    bool getNumBeforePotenz(int resultTillNow, int lastOp);
    bool getNumBeforeWurzel(int resultTillNow, int lastOp);
    bool pickBefore(int op, int resultTillNow, int lastOp);

    bool onlyAddition() const;
    bool onlySubtraktion() const;
    // Whether the enabled operations are closed under inversion (problems may be mirrored).
    bool mirrorable() const;

    std::array<int, 2> picked { 0, 0 };
    int pendingRoot = 0;
    const KreMultTable& table() const { return m_table; }
    // The degrees d (bit d) for which `value` passes KrePerfectPower, from the table of
    // the range 0 to H; 0 outside it.
    std::uint32_t perfectPowerDegrees(int value) const;

private:
    struct PerfectPower {
        int value;
        std::uint32_t degrees; // bit d: the value passes the test of degree d
    };
    void buildPerfectPowers();
    bool tryAttempt(std::vector<int>& numbers, std::vector<int>& ops);
    int ri(int low, int high) { return KreDraw(m_random, low, high); }
    // The factor pair draw of R: one of the two factors of a product equal to R.
    int factorOf(int r);

    int m_n;
    int m_lb;
    int m_h;
    std::array<bool, KreOperationCount> m_ops;
    std::vector<int> m_enabled;
    RandomSource& m_random;
    KreMultTable m_table;
    // The perfect powers from 0 to H, ascending: the root picker's candidates.
    std::vector<PerfectPower> m_powers;
};

} // namespace cv
