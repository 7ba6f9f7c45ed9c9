#pragma once

#include "core/filtration/design/ballwalk.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kw::filtration {

/// For a small universe, the balls written out once: for each ticket holding the keys (by the
/// colexicographic rank of its k positions) the draws of its ball, and for each draw the tickets
/// whose ball holds it. A search then walks lists instead of enumerating and looking up draws. The
/// tickets of a draw are kept as 16-bit ranks when the pool has no more than 65,536 tickets, which
/// halves the memory a walk over them reads.
class BallTables {
public:
    /// Nothing when the pool has more than kMaxTickets tickets or the lists would hold more than
    /// kMaxEntries entries each.
    static std::unique_ptr<BallTables> build(const UniverseIndex& universe, const BallWalk& balls);

    static constexpr std::uint64_t kMaxTickets = std::uint64_t{1} << 20;
    static constexpr std::uint64_t kMaxEntries = std::uint64_t{1} << 24;
    /// Up to this many tickets, their ranks fit 16 bits.
    static constexpr std::uint64_t kMaxNarrowTickets = std::uint64_t{1} << 16;

    std::uint32_t ticketCount() const { return static_cast<std::uint32_t>(m_masks.size()); }
    std::uint64_t mask(std::uint32_t ticket) const { return m_masks[ticket]; }
    std::span<const std::uint32_t> drawsOf(std::uint32_t ticket) const
    {
        return {m_draws.data() + m_drawsFrom[ticket], m_drawsFrom[ticket + 1] - m_drawsFrom[ticket]};
    }
    /// Calls visit(ranks) with the ranks of the tickets whose ball holds the draw, ascending: a span
    /// of std::uint16_t or of std::uint32_t, whichever the tables keep.
    template <class Visit> void withTicketsOf(std::uint32_t draw, Visit&& visit) const
    {
        const std::uint32_t from = m_ticketsFrom[draw];
        const std::uint32_t count = m_ticketsFrom[draw + 1] - from;
        if (!m_narrowTickets.empty()) {
            return visit(std::span<const std::uint16_t>(m_narrowTickets.data() + from, count));
        }
        return visit(std::span<const std::uint32_t>(m_wideTickets.data() + from, count));
    }

private:
    std::vector<std::uint64_t> m_masks;     ///< by ticket rank; 0 for a rank without the keys
    std::vector<std::uint32_t> m_drawsFrom; ///< by ticket rank, one more at the end
    std::vector<std::uint32_t> m_draws;
    std::vector<std::uint32_t> m_ticketsFrom; ///< by draw, one more at the end
    // The tickets of the draws: one of the two holds them, the other is empty.
    std::vector<std::uint16_t> m_narrowTickets;
    std::vector<std::uint32_t> m_wideTickets;
};

} // namespace kw::filtration
