#pragma once
// The proportion pickers: four numbers of a proportion that come out even. Candidates
// are listed in a fixed search order and one of them is drawn.
#include "core/Types.h"

#include <array>
#include <vector>

namespace cv {

class RandomSource;

using TaQuadruple = std::array<double, 4>;

// Four different whole numbers of from..to with q[0] x q[1] = q[2] x q[3], q[1] < q[0] and
// q[3] < q[2]: for every first pair the first other pair of equal product. A range
// wider than 1000 numbers is cut and `to` lowered.
std::vector<TaQuadruple> TaProductPairCandidates(int32 from, int32& to);
// q[0] and q[2] from range 1, q[1] and q[3] from range 2 (each its lower bound plus
// whole steps), q[0] x q[1] = q[2] x q[3], four different values. Ranges wider than
// 4998 are cut and their upper bound lowered. At most 6001 candidates are kept.
std::vector<TaQuadruple> TaRatioCandidates(float from1, float& to1, float from2, float& to2, float step1, float step2);

// One candidate drawn (one whole-number draw); no candidate gives four zeros.
TaQuadruple TaPickProductPairs(RandomSource& random, int32 from, int32& to);
// As above; `direct` orders the result as a direct proportion q[0] : q[2] = q[1] : q[3]
// with q[0] < q[2] and q[1] < q[3].
TaQuadruple TaPickRatio(RandomSource& random, float from1, float& to1, float from2, float& to2, float step1,
    float step2, bool direct);

} // namespace cv
