#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kw::tickets {

/// The prize tiers of a pick-six ticket, best first. Match5Bonus is five main numbers and a bonus
/// number (either of them, in a game with two).
enum class Tier { Match6, Match5Bonus, Match5, Match4, Match3 };

inline constexpr std::size_t kTierCount = 5;
inline constexpr std::array<Tier, kTierCount> kTiers{Tier::Match6, Tier::Match5Bonus, Tier::Match5,
                                                     Tier::Match4, Tier::Match3};

constexpr std::size_t indexOf(Tier tier)
{
    return static_cast<std::size_t>(tier);
}

/// The tier's name in files and on the command line: "match6", "match5b", "match5", "match4", "match3".
std::string_view tierName(Tier tier);
/// The tier of a name that tierName gives; nothing for any other text.
std::optional<Tier> tierNamed(std::string_view name);
/// The tier as the window heads its column: "6", "5+B", "5", "4", "3".
std::string_view tierCaption(Tier tier);
/// The tier in words: "6 numbers", "5 numbers + bonus", "5 numbers", "4 numbers", "3 numbers".
std::string_view tierLabel(Tier tier);

} // namespace kw::tickets
