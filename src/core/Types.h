#pragma once
#include <cstdint>

namespace cv {

using int16 = std::int16_t;
using int32 = std::int32_t;

} // namespace cv
