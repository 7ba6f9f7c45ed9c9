#include "core/tickets/ticketscore.h"

#include <algorithm>

namespace kw::tickets {

namespace {

constexpr std::size_t indexOf(int main, int bonus, int second)
{
    return (std::size_t(main) * (kMaxBonusCount + 1) + std::size_t(bonus)) * (kMaxSecondCount + 1) +
           std::size_t(second);
}

} // namespace

DrawMasks masksOf(const Draw& draw)
{
    DrawMasks masks;
    masks.main = maskOf(draw.numbers);
    for (const int bonus : draw.bonus) {
        if (bonus >= 1) { // 0 keeps the place of a bonus number the draw lacks
            masks.bonus |= bitOf(bonus);
        }
    }
    masks.second = maskOf(draw.second);
    return masks;
}

TicketMasks masksOf(const Ticket& ticket)
{
    return {maskOf(ticket.main), maskOf(ticket.second)};
}

TierFinder::TierFinder(const TierList& tiers)
{
    m_tiers.fill(kNoTier);
    for (int main = 0; main <= kMaxMainCount; ++main) {
        for (int bonus = 0; bonus <= kMaxBonusCount; ++bonus) {
            for (int second = 0; second <= kMaxSecondCount; ++second) {
                if (const std::optional<std::size_t> tier = tierReached(tiers, main, bonus, second)) {
                    m_tiers[indexOf(main, bonus, second)] = static_cast<std::int8_t>(*tier);
                }
            }
        }
    }
}

std::optional<std::size_t> TierFinder::tierOf(const TicketMasks& ticket, const DrawMasks& draw) const
{
    // A bonus number is drawn from the main drum after the main numbers, so the ticket's numbers that
    // match one are none of those that match a main number.
    const int main = std::min(bitCount(ticket.main & draw.main), kMaxMainCount);
    const int bonus = std::min(bitCount(ticket.main & draw.bonus), kMaxBonusCount);
    const int second = std::min(bitCount(ticket.second & draw.second), kMaxSecondCount);
    const std::int8_t tier = m_tiers[indexOf(main, bonus, second)];
    return tier == kNoTier ? std::nullopt : std::optional<std::size_t>(std::size_t(tier));
}

std::optional<std::size_t> tierOf(const Ticket& ticket, const Draw& draw, const TierList& tiers)
{
    return TierFinder(tiers).tierOf(masksOf(ticket), masksOf(draw));
}

} // namespace kw::tickets
