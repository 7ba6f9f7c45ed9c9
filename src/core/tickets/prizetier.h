#pragma once

#include "core/model/gameshape.h"
#include "core/model/windowtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::tickets {

/// A prize tier as the numbers of one ticket that it needs: main numbers matched, same-drum bonus
/// numbers matched and second-drum numbers matched. Written as its name: "m" and the main numbers
/// ("m5", or "m1-2" for one or two), then "b" when it needs a bonus number ("b2" for two, "b3" for
/// three), then "s" and the second-drum numbers matched ("m5s1"); or under the names of the five tiers
/// of a pick-six game, "match6", "match5b", "match5", "match4" and "match3".
struct PrizeTier {
    int fewestMain = 0;
    int mostMain = 0;
    int bonus = 0;            ///< bonus numbers matched at least; 0 for a tier that takes any
    int second = -1;          ///< second-drum numbers matched exactly; -1 for a tier that takes any
    bool pickSixName = false; ///< named "match..." rather than "m..."

    /// Whether a ticket that matched this many of each satisfies the tier.
    bool takes(int main, int bonusMatched, int secondMatched) const;
    /// Whether some ticket of a game of this shape can match what the tier needs: its main numbers,
    /// bonus numbers among the ticket's other numbers, and second-drum numbers in a game with one.
    bool canBeMetIn(const GameShape& shape) const;
    /// Whether the other tier needs the same matches, whatever either is named: "match5b" and "m5b".
    bool sameMatchesAs(const PrizeTier& other) const;

    friend bool operator==(const PrizeTier&, const PrizeTier&) = default;
};

/// The tier of a name as prizeTierName writes it; nothing for any other text (one name, one
/// tier: "m2-2" and "b1" are written "m2" and "b").
std::optional<PrizeTier> prizeTierNamed(std::string_view name);
std::string prizeTierName(const PrizeTier& tier);

/// A game's tiers in the operator's order. A ticket is in the first tier of the list that it
/// satisfies: a tier without "b" after one with "b" and the same main numbers takes the tickets
/// without a bonus number.
using TierList = std::vector<PrizeTier>;

/// The tier as a grid heads its column: the main numbers ("5", "1-2"), "+B" for a bonus number ("+2B"
/// for two), "+" and the second-drum numbers ("5+1"): "6", "5+B", "1-2+2B", "4+0".
std::string prizeTierCaption(const PrizeTier& tier);
/// The caption as the window shows it: "+B" is a word of the user's language.
WindowText prizeTierCaptionText(const PrizeTier& tier);

/// The tier in words, for a player: "6 numbers", "5 numbers + bonus", "1 or 2 numbers + 2 bonus
/// numbers", "5 numbers + 1 of the second drum", "4 numbers, none of the second drum".
std::string prizeTierWords(const PrizeTier& tier);
/// The tier's words as the window puts them into the user's language: the phrase of its main numbers
/// ("%1 numbers"), then one for each further match whose %1 is the words before it ("%1 + bonus").
std::vector<WindowText> prizeTierPhrases(const PrizeTier& tier);

/// The index in the list of the tier a ticket with these matches is in; nothing when it wins nothing.
std::optional<std::size_t> tierReached(const TierList& tiers, int main, int bonusMatched, int secondMatched);

/// The tiers of names separated by blanks ("m5s1 m5s0 m4s1"). Nothing when any name is none.
std::optional<TierList> tiersNamed(std::string_view names);

} // namespace kw::tickets
