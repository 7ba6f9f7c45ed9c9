#pragma once

#include "core/filtration/wheels/wheelsearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kw::filtration {

/// The temperature of an annealing search step by step: falling geometrically from the first to the
/// last value over the cooling steps and then staying, or, with reheating, falling over the reheat
/// steps and starting again from the first whenever it got to the last or the search restarts it.
class CoolingSchedule {
public:
    explicit CoolingSchedule(const WheelSearchParams& params) : m_params(params) {}

    /// The temperature to take before step `steps` (counted from 0), when it changes there.
    std::optional<double> temperatureAt(std::uint64_t steps)
    {
        if (m_params.reheatSteps > 0) {
            if (steps - m_cycleStart >= m_params.reheatSteps) {
                m_cycleStart = steps;
            }
            if ((steps - m_cycleStart) % kReheatInterval != 0) {
                return std::nullopt;
            }
            return temperature(steps - m_cycleStart, m_params.reheatSteps);
        }
        if (steps % kInterval != 0) {
            return std::nullopt;
        }
        return temperature(steps, m_params.coolingSteps);
    }

    /// With reheating: the temperature starts from the first value again at step `steps`.
    void restart(std::uint64_t steps) { m_cycleStart = steps; }

private:
    static constexpr std::uint64_t kInterval = 1 << 16;
    static constexpr std::uint64_t kReheatInterval = 1 << 10;

    double temperature(std::uint64_t done, std::uint64_t over) const
    {
        const double cooled =
            over == 0 ? 1.0 : std::min(1.0, static_cast<double>(done) / static_cast<double>(over));
        return m_params.firstTemperature *
               std::pow(m_params.lastTemperature / m_params.firstTemperature, cooled);
    }

    const WheelSearchParams& m_params;
    std::uint64_t m_cycleStart = 0;
};

} // namespace kw::filtration
