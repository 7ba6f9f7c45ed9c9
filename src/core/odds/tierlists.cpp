/*
 * Finds a list of prize tiers by exact name in a fixed table and parses its text anew on each
 * call; every game is given the pick-six list, whatever its own settings.
 */
#include "core/odds/tierlists.h"

#include "core/model/failure.h"

#include <array>
#include <string>

namespace kw::odds {

namespace {

struct NamedTiers {
    std::string_view name;
    std::string_view tiers; ///< in the operator's order
};

constexpr std::array<NamedTiers, 10> kLists{{
    {"powerball", "m5s1 m5s0 m4s1 m4s0 m3s1 m3s0 m2s1 m1s1 m0s1"},
    {"euromillions", "m5s2 m5s1 m5s0 m4s2 m4s1 m3s2 m4s0 m2s2 m3s1 m3s0 m1s2 m2s1 m2s0"},
    {"lottomax", "m7 m6b m6 m5b m5 m4b m4 m3b m3"},
    {"ozlotto", "m7 m6b m6 m5b m5 m4 m3b"},
    {"saturdaylotto", "m6 m5b m5 m4 m3b m1-2b2"}, // three numbers alone win nothing
    {"lotto649", "m6 m5b m5 m4 m3 m2b m2"},
    {"uklotto", "m6 m5b m5 m4 m3 m2"},
    {"megasena", "m6 m5 m4"},
    {"lottotexas", "m6 m5 m4 m3"},
    {kPickSixTiers, "match6 match5b match5 match4 match3"},
}};

} // namespace

TierList operatorTiers(std::string_view listName)
{
    for (const NamedTiers& list : kLists) {
        if (list.name == listName) {
            // The result is dereferenced without a check, so each text in kLists must be one that
            // tierListNamed can read. Only an unknown list name reaches the Failure below.
            return *tierListNamed(list.tiers);
        }
    }
    throw Failure("no list of prize tiers is called " + std::string(listName));
}

TierList tiersOf(const Game&)
{
    return operatorTiers(kPickSixTiers);
}

} // namespace kw::odds
