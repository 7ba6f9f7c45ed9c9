#include "core/tickets/tierlists.h"

#include "core/model/failure.h"
#include "core/model/windowtext.h"

#include <algorithm>
#include <array>
#include <string>

namespace kw::tickets {

namespace {

constexpr std::array<NamedTierList, 10> kLists{{
    {"powerball", "Powerball, Mega Millions", "m5s1 m5s0 m4s1 m4s0 m3s1 m3s0 m2s1 m1s1 m0s1"},
    {"euromillions", "EuroMillions, Eurojackpot",
     "m5s2 m5s1 m5s0 m4s2 m4s1 m3s2 m4s0 m2s2 m3s1 m3s0 m1s2 m2s1 m2s0"},
    {"lottomax", "Lotto Max", "m7 m6b m6 m5b m5 m4b m4 m3b m3"},
    {"ozlotto", "Oz Lotto", "m7 m6b m6 m5b m5 m4 m3b"},
    {"saturdaylotto", "Saturday Lotto", "m6 m5b m5 m4 m3b m1-2b2"}, // three numbers alone win nothing
    {"lotto649", "Lotto 6/49 (Canada)", "m6 m5b m5 m4 m3 m2b m2"},
    {"uklotto", "UK Lotto 6/59", "m6 m5b m5 m4 m3 m2"},
    {"megasena", "Mega-Sena", "m6 m5 m4"},
    {"lottotexas", "Lotto Texas, Polish Lotto", "m6 m5 m4 m3"},
    {kPickSixTiers, KW_TRANSLATE_NOOP("Tickets", "6, 5 + bonus, 5, 4 and 3 numbers").english,
     "match6 match5b match5 match4 match3"},
}};

/// The games the program comes with that their operator pays at a list of its own, by short name.
struct BuiltInList {
    std::string_view shortName;
    std::string_view list;
};

constexpr std::array<BuiltInList, 11> kBuiltIn{{
    {"USPOWERBALL", "powerball"},
    {"USMEGAMILLIONS", "powerball"},
    {"USMEGAMILLIONS17", "powerball"},
    {"EUROMILLIONS", "euromillions"},
    {"CALOTTOMAX", "lottomax"},
    {"AUSATLOTTO", "saturdaylotto"},
    {"BRMEGASENA", "megasena"},
    {"CA649", "lotto649"},
    {"UKLOTTO59", "uklotto"},
    {"TXLOTTO", "lottotexas"},
    {"PLLOTTO", "lottotexas"},
}};

} // namespace

std::span<const NamedTierList> tierLists()
{
    return kLists;
}

const NamedTierList* findTierList(std::string_view listName)
{
    const auto found = std::find_if(kLists.begin(), kLists.end(),
                                    [&](const NamedTierList& list) { return list.name == listName; });
    return found == kLists.end() ? nullptr : &*found;
}

TierList operatorTiers(std::string_view listName)
{
    if (const NamedTierList* list = findTierList(listName)) {
        return *tiersNamed(list->tiers);
    }
    throw Failure("no list of prize tiers is called " + std::string(listName));
}

bool tierListFits(std::string_view listName, const GameShape& shape)
{
    if (listName == kPickSixTiers) {
        return true;
    }
    const TierList tiers = operatorTiers(listName);
    return std::all_of(tiers.begin(), tiers.end(), [&](const PrizeTier& tier) {
        // A list of a game with a second drum names its matches in every tier, and only such a list does.
        return tier.canBeMetIn(shape) && (tier.second >= 0) == shape.hasSecondDrum();
    });
}

std::string_view builtInTierList(const Game& game)
{
    for (const BuiltInList& builtIn : kBuiltIn) {
        // A game of another shape under a shipped game's short name is not that game.
        if (builtIn.shortName == game.shortName && tierListFits(builtIn.list, game.shape())) {
            return builtIn.list;
        }
    }
    return kPickSixTiers;
}

} // namespace kw::tickets
