#pragma once
// The p-quantile (p from 0 to 1) of a benchmark's timings: the value at the nearest rank;
// 0 when there are none.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace cv::bench {

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace cv::bench
