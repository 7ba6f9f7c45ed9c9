#include "core/tickets/tier.h"

namespace kw::tickets {

namespace {

constexpr std::array<std::string_view, kTierCount> kNames{"match6", "match5b", "match5", "match4", "match3"};
constexpr std::array<std::string_view, kTierCount> kCaptions{"6", "5+B", "5", "4", "3"};
constexpr std::array<std::string_view, kTierCount> kLabels{"6 numbers", "5 numbers + bonus", "5 numbers",
                                                           "4 numbers", "3 numbers"};

} // namespace

std::string_view tierName(Tier tier)
{
    return kNames[indexOf(tier)];
}

std::optional<Tier> tierNamed(std::string_view name)
{
    for (const Tier tier : kTiers) {
        if (tierName(tier) == name) {
            return tier;
        }
    }
    return std::nullopt;
}

std::string_view tierCaption(Tier tier)
{
    return kCaptions[indexOf(tier)];
}

std::string_view tierLabel(Tier tier)
{
    return kLabels[indexOf(tier)];
}

} // namespace kw::tickets
