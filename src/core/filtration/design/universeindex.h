#pragma once

#include "core/filtration/design/drawuniverse.h"
#include "core/filtration/design/subsetmasks.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kw::filtration {

/// The draws of a universe numbered 0..size()-1, as k-position masks over the pool list, for a
/// search that keeps one counter per draw: a bit per k-subset of the pool (by colexicographic rank)
/// says which are draws of the universe, and the counts of set bits before each word of the bits
/// turn a rank into the draw's number.
class UniverseIndex {
public:
    static constexpr std::uint32_t kAbsent = 0xffffffffU;

    /// Sets up the draws, running the filter settings on every thread. `keepGoing` is called from
    /// this thread now and then; when it returns false the set-up stops and nothing is returned.
    /// Throws Failure for a universe that checkDrawUniverse refuses.
    static std::optional<UniverseIndex> build(const DrawUniverse& universe,
                                              const std::function<bool()>& keepGoing = {});

    int poolSize() const { return m_poolSize; }
    /// k, the positions of a draw and of a ticket.
    int mainCount() const { return m_mainCount; }
    std::uint64_t poolBits() const { return subsetmasks::lowest(m_poolSize); }
    std::uint64_t keys() const { return m_keys; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_draws.size()); }
    std::uint64_t draw(std::uint32_t index) const { return m_draws[index]; }

    /// The number of the draw with these k positions; kAbsent when it is not in the universe.
    std::uint32_t indexOf(std::uint64_t positions) const
    {
        const std::uint32_t rank = subsetmasks::rank(positions);
        const Word& word = m_words[rank >> 6];
        const unsigned bit = rank & 63;
        if (((word.members >> bit) & 1U) == 0) {
            return kAbsent;
        }
        return word.before + static_cast<std::uint32_t>(
                                 subsetmasks::bitCount(word.members & ((std::uint64_t{1} << bit) - 1)));
    }

private:
    /// The ranks 64w..64w+63: one bit for each that is a draw, and the draws of lower ranks. Side by
    /// side, so that a look-up reads one cache line.
    struct Word {
        std::uint64_t members = 0;
        std::uint32_t before = 0;
    };

    UniverseIndex(int poolSize, int mainCount, std::uint64_t keys)
        : m_poolSize(poolSize), m_mainCount(mainCount), m_keys(keys)
    {
    }

    int m_poolSize = 0;
    int m_mainCount = 6;
    std::uint64_t m_keys = 0;
    std::vector<Word> m_words;          ///< by rank / 64
    std::vector<std::uint64_t> m_draws; ///< the draws' masks in ascending order
};

} // namespace kw::filtration
