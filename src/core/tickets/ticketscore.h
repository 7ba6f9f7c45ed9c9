#pragma once

#include "core/model/draw.h"
#include "core/tickets/prizetier.h"
#include "core/tickets/ticket.h"
#include "core/tickets/widemask.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kw::tickets {

/// A draw as number masks (bit n for number n), the form tickets are scored against.
struct DrawMasks {
    WideMask main = 0;
    WideMask bonus = 0;  ///< the draw's bonus numbers from the main drum, none to three of them
    WideMask second = 0; ///< the draw's numbers of the second drum
};

DrawMasks masksOf(const Draw& draw);

/// A ticket as number masks.
struct TicketMasks {
    WideMask main = 0;
    WideMask second = 0;
};

TicketMasks masksOf(const Ticket& ticket);

/// Which tier of a list each match of a ticket reaches, looked up at once: the list's first tier that
/// the ticket's main numbers matched, bonus numbers among its other numbers and second-drum numbers
/// matched satisfy (tierReached), for every match a draw can give.
class TierFinder {
public:
    explicit TierFinder(const TierList& tiers);

    /// The place in the list of the tier the ticket reaches in the draw; nothing when it wins nothing.
    std::optional<std::size_t> tierOf(const TicketMasks& ticket, const DrawMasks& draw) const;

private:
    static constexpr std::size_t kMains = kMaxMainCount + 1;
    static constexpr std::size_t kBonuses = kMaxBonusCount + 1;
    static constexpr std::size_t kSeconds = kMaxSecondCount + 1;
    static constexpr std::int8_t kNoTier = -1;

    std::array<std::int8_t, kMains * kBonuses * kSeconds> m_tiers{};
};

/// The place in the list of the tier the ticket reaches in the draw, its best only; nothing when it
/// wins nothing.
std::optional<std::size_t> tierOf(const Ticket& ticket, const Draw& draw, const TierList& tiers);

} // namespace kw::tickets
