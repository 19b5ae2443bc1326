/*
 * Builds lists of four numbers whose two products come out equal and draws one at random.
 * TaProductPairCandidates groups the pairs of a whole-number range by product, and
 * TaRatioCandidates does the same over two stepped float ranges, keeping only matches whose four
 * values differ. The two pickers cache each list per thread under their range arguments. They
 * write the possibly lowered upper bound back through the reference parameters and pass the list
 * to drawCandidate.
 */
#include "families/ta/TaPickers.h"

#include "families/ta/TaGenerator.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace cv {

namespace {

constexpr std::size_t kMaxCandidates = 6001;

TaQuadruple drawCandidate(RandomSource& random, const std::vector<TaQuadruple>& candidates)
{
    // Held to 32767 so that count - 1 fits the int16 bound. An empty list gives count 0 and bound
    // -1, so any k fails the test below and four zeros come back.
    const int count = int(std::min<std::size_t>(candidates.size(), 32767));
    const int16 k = TaRandomInteger(random, 0, int16(count - 1));
    if (k < 0 || k >= count)
        return TaQuadruple {};
    return candidates[std::size_t(k)];
}

// The values of a stepped range: lower bound plus offsets grown by repeated addition.
void steppedValues(float from, float to, float step, std::vector<float>& values, std::vector<float>& offsets)
{
    // Zero, negative and NaN steps all fail this test and add nothing.
    if (!(step > 0))
        return;
    const float span = to - from;
    // Offsets grow by repeated float addition, so a value that should land exactly on `to` can be
    // lost to rounding. Example 25..150 step 25: 25, 50, ..., 150.
    for (float offset = 0; offset <= span; offset += step) {
        values.push_back(from + offset);
        offsets.push_back(offset);
    }
}

} // namespace

std::vector<TaQuadruple> TaProductPairCandidates(int32 from, int32& to)
{
    std::vector<TaQuadruple> candidates;
    // qint64 keeps the difference from overflowing. The cut keeps 1000 numbers, and the caller
    // sees the new `to`.
    if (qint64(to) - from > 999)
        to = from + 999;
    const int n = to - from;
    if (n < 0)
        return candidates;
    // Every pair c < d of each product, in the search order (c, then d, ascending).
    std::unordered_map<qint64, std::vector<std::pair<int, int>>> byProduct;
    for (int c = 0; c <= n; ++c) {
        for (int d = c + 1; d <= n; ++d)
            byProduct[qint64(from + c) * (from + d)].emplace_back(c, d);
    }
    for (int a = 0; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const auto& pairs = byProduct[qint64(from + a) * (from + b)];
            for (const auto& [c, d] : pairs) {
                if (c == a && d == b)
                    continue;
                // Example 8..20: pair 8, 15 (product 120) meets 10, 12 as the first other pair and
                // gives {15, 8, 12, 10}. Pair 10, 12 meets 8, 15 and gives {12, 10, 15, 8}.
                candidates.push_back({ double(from + b), double(from + a), double(from + d), double(from + c) });
                break;
            }
        }
    }
    return candidates;
}

std::vector<TaQuadruple> TaRatioCandidates(float from1, float& to1, float from2, float& to2, float step1, float step2)
{
    std::vector<TaQuadruple> candidates;
    if (to1 - from1 > 4998)
        to1 = from1 + 4998;
    if (to2 - from2 > 4998)
        to2 = from2 + 4998;
    std::vector<float> ys, yOffsets, xs, xOffsets; // range 1 and range 2
    steppedValues(from1, to1, step1, ys, yOffsets);
    steppedValues(from2, to2, step2, xs, xOffsets);
    // Single-precision products of the pairs whose values lie at different offsets, in
    // the search order (range-2 value, then range-1 value, ascending).
    std::map<float, std::vector<std::pair<std::size_t, std::size_t>>> byProduct;
    for (std::size_t ix = 0; ix < xs.size(); ++ix) {
        for (std::size_t iy = 0; iy < ys.size(); ++iy) {
            // Keyed by the rounded float product, so only products equal in single precision meet.
            // Pairs at equal offsets are never stored.
            if (xOffsets[ix] != yOffsets[iy])
                byProduct[xs[ix] * ys[iy]].emplace_back(ix, iy);
        }
    }
    // The cap is tested in both loops, so the search stops once 6001 candidates are held.
    for (std::size_t ix = 0; ix < xs.size() && candidates.size() < kMaxCandidates; ++ix) {
        for (std::size_t iy = 0; iy < ys.size() && candidates.size() < kMaxCandidates; ++iy) {
            const float x = xs[ix], y = ys[iy];
            if (xOffsets[ix] == yOffsets[iy] || x == y)
                continue;
            for (const auto& [iu, iv] : byProduct[x * y]) {
                if (iu == ix && iv == iy)
                    continue;
                const float u = xs[iu], v = ys[iv];
                // Rejects matches that would repeat a value.
                if (u == v || x == u || x == v || y == u || y == v)
                    continue;
                candidates.push_back({ double(y), double(x), double(v), double(u) });
                break;
            }
        }
    }
    return candidates;
}

// The candidates depend on the ranges alone; each list is searched once per thread.
TaQuadruple TaPickProductPairs(RandomSource& random, int32 from, int32& to)
{
    // Keyed by the requested bounds. Each value holds the cut upper bound together with its list.
    thread_local std::map<std::pair<int32, int32>, std::pair<int32, std::vector<TaQuadruple>>> cache;
    auto it = cache.find({ from, to });
    if (it == cache.end()) {
        int32 cut = to;
        std::vector<TaQuadruple> candidates = TaProductPairCandidates(from, cut);
        it = cache.emplace(std::pair { from, to }, std::pair { cut, std::move(candidates) }).first;
    }
    // Written back on every call, so a cache hit cuts the range the same way as the first search.
    to = it->second.first;
    return drawCandidate(random, it->second.second);
}

TaQuadruple TaPickRatio(RandomSource& random, float from1, float& to1, float from2, float& to2, float step1,
    float step2, bool direct)
{
    using Key = std::array<float, 6>;
    thread_local std::map<Key, std::pair<std::array<float, 2>, std::vector<TaQuadruple>>> cache;
    const Key key { from1, to1, from2, to2, step1, step2 };
    auto it = cache.find(key);
    if (it == cache.end()) {
        float cut1 = to1, cut2 = to2;
        std::vector<TaQuadruple> candidates = TaRatioCandidates(from1, cut1, from2, cut2, step1, step2);
        it = cache.emplace(key, std::pair { std::array<float, 2> { cut1, cut2 }, std::move(candidates) }).first;
    }
    to1 = it->second.first[0];
    to2 = it->second.first[1];
    TaQuadruple q = drawCandidate(random, it->second.second);
    // With positive values and q[0] != q[2], equal products make exactly one of the two pairs
    // descending. One swap then turns q[0] x q[1] = q[2] x q[3] into q[0] : q[2] = q[1] : q[3].
    // Example: {15, 8, 12, 10} becomes {12, 8, 15, 10}, and 12 : 15 = 8 : 10.
    if (direct) {
        if (q[0] > q[2])
            std::swap(q[0], q[2]);
        if (q[1] > q[3])
            std::swap(q[1], q[3]);
    }
    return q;
}

} // namespace cv
