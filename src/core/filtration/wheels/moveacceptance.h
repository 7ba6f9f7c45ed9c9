#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kw::filtration {

/// The annealing rule of the wheel searches: a move that leaves `extra` more draws uncovered than
/// before is taken with the chance exp(-extra / temperature), a move that leaves none more always.
/// Chances are kept as thresholds for 64-bit random numbers, one per extra count up to a limit.
class MoveAcceptance {
public:
    explicit MoveAcceptance(int levels) : m_acceptBelow(static_cast<std::size_t>(levels), 0) {}

    void setTemperature(double temperature)
    {
        m_acceptBelow[0] = std::numeric_limits<std::uint64_t>::max();
        for (std::size_t extra = 1; extra < m_acceptBelow.size(); ++extra) {
            m_acceptBelow[extra] = static_cast<std::uint64_t>(
                std::ldexp(std::exp(-static_cast<double>(extra) / temperature), 64));
        }
    }

    /// Takes a random number only for a worse move.
    template <class Random> bool accepts(std::int64_t extra, Random& random) const
    {
        if (extra <= 0) {
            return true;
        }
        const auto level = std::min(static_cast<std::size_t>(extra), m_acceptBelow.size() - 1);
        return random() < m_acceptBelow[level];
    }

private:
    std::vector<std::uint64_t> m_acceptBelow;
};

} // namespace kw::filtration
