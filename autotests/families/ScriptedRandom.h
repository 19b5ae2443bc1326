#pragma once
// A random source for the family tests: hands out the given draws, then repeats the
// last one.
#include "core/Random.h"

#include <deque>

namespace cv::test {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<float> draws)
        : m_draws(std::move(draws))
    {
    }
    float next() override
    {
        const float value = m_draws.front();
        if (m_draws.size() > 1)
            m_draws.pop_front();
        return value;
    }

private:
    std::deque<float> m_draws;
};

} // namespace cv::test
