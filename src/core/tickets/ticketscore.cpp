#include "core/tickets/ticketscore.h"

#include "core/metrics/fastmetrics.h"

namespace kw::tickets {

DrawMasks masksOf(const Draw& draw)
{
    DrawMasks masks;
    masks.main = metrics::fast::numberMask(sixNumbers(draw));
    for (const int bonus : draw.bonus) {
        if (bonus >= 1 && bonus <= kMaxBallCount) {
            masks.bonus |= std::uint64_t{1} << bonus;
        }
    }
    return masks;
}

std::optional<Tier> tierOf(std::uint64_t ticket, const DrawMasks& draw)
{
    switch (metrics::fast::bitCount(ticket & draw.main)) {
    case 6:
        return Tier::Match6;
    case 5:
        // The one number of the ticket that is no main number may be a bonus number.
        return (ticket & draw.bonus) != 0 ? Tier::Match5Bonus : Tier::Match5;
    case 4:
        return Tier::Match4;
    case 3:
        return Tier::Match3;
    default:
        return std::nullopt;
    }
}

std::optional<Tier> tierOf(const Combination& ticket, const Draw& draw)
{
    return tierOf(metrics::fast::numberMask(ticket), masksOf(draw));
}

} // namespace kw::tickets
