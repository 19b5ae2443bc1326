#pragma once
// The one program-wide random generator and the helpers that draw from it.
// The generator is seeded once at start-up; tests install a seeded one.
#include "core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cv {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A single-precision value r with 0 <= r < 1.
    virtual float next() = 0;
};

// The default source: a 64-bit Mersenne twister.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    float next() override;

private:
    std::uint64_t m_state[312];
    int m_index = 312;
    void twist();
};

// The program-wide source. Seeded from the clock at first use.
RandomSource& rng();
// Replaces the program-wide source (tests); returns the previous one.
std::unique_ptr<RandomSource> setRng(std::unique_ptr<RandomSource> source);

// A whole number from low to high, both included. Consumes three draws; bounds whose
// span does not fit in 16 bits give 0.
int16 RandomInteger(int16 low, int16 high);

// A number between low and high rounded to `decimals` places (half to even). A
// `decimals` of 0 means 6 and is changed to 6 in the caller's variable; a negative
// one gives 0.
float RandomSingle(float low, float high, int16& decimals);
float RandomSingle(float low, float high);

// Angle helpers with the program's value of pi (3.14159265359).
float DegToRad(float degrees);
float RadToDeg(float radians);
float ArcCos(float x);

// Sum of values[0..last]; every element when `last` is not an index. Additions that
// would overflow 16 bits are skipped.
int16 SumUpTo(const std::vector<int16>& values, int16 last);

} // namespace cv
