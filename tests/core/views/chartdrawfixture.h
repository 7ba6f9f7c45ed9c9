#pragma once

#include "views/drawfixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace kw::testing {

/// "2006-01-01" moved on by `days`.
inline std::string dayAfterNewYear2006(int days)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{year{2006} / January / 1} + std::chrono::days{days}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

/// A random sequence that is the same on every machine (xorshift).
class FixedRandom {
public:
    explicit FixedRandom(std::uint32_t seed) : m_state(seed) {}

    /// The next number of 0..bound - 1.
    int below(int bound)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<int>(m_state % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t m_state;
};

/// `count` daily draws of a game of N numbers, newest first; the same draws on every machine.
inline DrawList chartDraws(int count, int ballCount)
{
    FixedRandom random(20060101);
    const auto next = [&random](int bound) { return random.below(bound); };
    DrawList draws;
    for (int i = count - 1; i >= 0; --i) {
        std::vector<int> balls(static_cast<std::size_t>(ballCount));
        for (int n = 0; n < ballCount; ++n)
            balls[static_cast<std::size_t>(n)] = n + 1;
        for (int k = 0; k < 6; ++k)
            std::swap(balls[static_cast<std::size_t>(k)],
                      balls[static_cast<std::size_t>(k + next(ballCount - k))]);
        std::sort(balls.begin(), balls.begin() + 6);
        draws.push_back(
            makeDraw(dayAfterNewYear2006(i), balls[0], balls[1], balls[2], balls[3], balls[4], balls[5]));
    }
    return draws;
}

} // namespace kw::testing
