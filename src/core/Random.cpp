/*
 * Holds the program-wide generator and the helpers that draw from it. rng() creates a SeededRandom
 * from the clock on first use unless setRng installed a source. Every helper draws through rng(),
 * so any source that is installed changes all of them. SeededRandom fills its 312-word state from
 * the seed, regenerates the whole state with twist() each time the 312 words are used up, and
 * scrambles each word before it becomes a float.
 */
#include "Random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace cv {

namespace {
constexpr double kPi = 3.14159265359;
std::unique_ptr<RandomSource>& sourceSlot()
{
    static std::unique_ptr<RandomSource> source;
    return source;
}
} // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // m_index starts at 312, so the first next() twists before any word is read.
    m_state[0] = seed;
    for (int i = 1; i < 312; ++i)
        m_state[i] = 6364136223846793005ULL * (m_state[i - 1] ^ (m_state[i - 1] >> 62)) + i;
}

void SeededRandom::twist()
{
    constexpr std::uint64_t upper = 0xFFFFFFFF80000000ULL, lower = 0x7FFFFFFFULL;
    for (int i = 0; i < 312; ++i) {
        const std::uint64_t x = (m_state[i] & upper) | (m_state[(i + 1) % 312] & lower);
        std::uint64_t xa = x >> 1;
        if (x & 1)
            xa ^= 0xB5026F5AA96619E9ULL;
        m_state[i] = m_state[(i + 156) % 312] ^ xa;
    }
    m_index = 0;
}

float SeededRandom::next()
{
    if (m_index >= 312)
        twist();
    std::uint64_t y = m_state[m_index++];
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    y ^= y >> 43;
    // 24 random bits give every float in [0, 1) on a 2^-24 grid.
    return static_cast<float>(y >> 40) * (1.0f / 16777216.0f);
}

RandomSource& rng()
{
    auto& slot = sourceSlot();
    if (!slot) {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // setRng can put an empty pointer back, and then the next call here seeds a new generator
        // from the clock.
        slot = std::make_unique<SeededRandom>(static_cast<std::uint64_t>(now));
    }
    return *slot;
}

std::unique_ptr<RandomSource> setRng(std::unique_ptr<RandomSource> source)
{
    // The returned pointer is empty if rng() had never been called and nothing was installed
    // before.
    auto previous = std::move(sourceSlot());
    sourceSlot() = std::move(source);
    return previous;
}

int16 RandomInteger(int16 low, int16 high)
{
    const int span = int(high) - int(low) + 1;
    const bool fits = span >= std::numeric_limits<int16>::min() && span <= std::numeric_limits<int16>::max();
    int16 result = 0;
    // All three draws are taken even when the span does not fit, so the count of draws does not
    // depend on the bounds. Only the last draw decides the result.
    for (int draw = 0; draw < 3; ++draw) {
        const double r = rng().next();
        if (!fits)
            continue;
        // For 1 to 6 the span is 6; a draw of 0.5 gives floor(6 * 0.5 + 1) = 4.
        const double v = std::floor(double(float(span)) * r + double(float(low)));
        result = static_cast<int16>(v);
    }
    return fits ? result : 0;
}

float RandomSingle(float low, float high, int16& decimals)
{
    if (decimals == 0)
        decimals = 6;
    // A draw is taken even when a negative `decimals` then gives 0.
    const float r = rng().next();
    const float v = static_cast<float>(double(low) + (double(high) - double(low)) * r);
    if (decimals < 0)
        return 0.0f;
    // For 0 to 10 with a draw of 0.25, v is 2.5. With 6 decimals it is scaled to 2500000, rounded
    // and divided back to 2.5.
    const double scale = std::pow(10.0, decimals);
    const double scaled = double(v) * scale;
    // Half to even, as banker's rounding does.
    return static_cast<float>(std::nearbyint(scaled) / scale);
}

float RandomSingle(float low, float high)
{
    int16 decimals = 0;
    return RandomSingle(low, high, decimals);
}

float DegToRad(float degrees)
{
    float a = static_cast<float>(double(degrees) * (kPi / 180.0));
    // Only negative angles are wrapped: -90 gives about 4.7124. Angles of 360 degrees or more stay
    // above 2*pi.
    while (a < 0)
        a = static_cast<float>(double(a) + 2 * kPi);
    return a;
}

float RadToDeg(float radians) { return static_cast<float>(double(radians) * (180.0 / kPi)); }

float ArcCos(float x)
{
    const double xd = x;
    // Returns 0 when |x| >= 1, before sqrt(1 - x*x) would be zero or negative.
    if (std::fabs(xd) >= 1.0)
        return 0.0f;
    // 2*atan(1) is pi/2, so x = 0 gives about 1.5708.
    return static_cast<float>(std::atan(-xd / std::sqrt(1 - xd * xd)) + 2 * std::atan(1.0));
}

int16 SumUpTo(const std::vector<int16>& values, int16 last)
{
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int next = sum + values[i];
        // {30000, 5000, 10} with last = -1 gives 30010: the 5000 would pass 32767 and is skipped.
        if (next >= std::numeric_limits<int16>::min() && next <= std::numeric_limits<int16>::max())
            sum = next;
        if (last >= 0 && std::size_t(last) == i)
            break;
    }
    return static_cast<int16>(sum);
}

} // namespace cv
