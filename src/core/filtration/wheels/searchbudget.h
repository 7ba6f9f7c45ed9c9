#pragma once

#include "core/filtration/wheels/wheelsearch.h"

#include <chrono>
#include <cstdint>

namespace kw::filtration {

/// The steps and the time a wheel search may spend.
class SearchBudget {
public:
    explicit SearchBudget(const WheelSearchParams& params)
        : m_steps(params.steps), m_seconds(params.seconds), m_start(Clock::now())
    {
    }

    /// True once `steps` steps are done or the time is up; the clock is read only now and then.
    bool exhausted(std::uint64_t steps)
    {
        if (m_seconds > 0 && steps % kClockInterval == 0) {
            m_outOfTime = std::chrono::duration<double>(Clock::now() - m_start).count() >= m_seconds;
        }
        return steps >= m_steps || m_outOfTime;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::uint64_t kClockInterval = 1 << 12;

    std::uint64_t m_steps;
    double m_seconds;
    Clock::time_point m_start;
    bool m_outOfTime = false;
};

} // namespace kw::filtration
