/*
 * Builds lookup tables that tell whether a match wins and whether the outcome is already settled
 * once the main numbers, or the main and second-drum numbers, are known. The constructor fills
 * them in one pass over the matches that some draw gives.
 */
#include "core/odds/winrules.h"

#include "core/odds/tierways.h"

namespace kw::odds {

namespace {

/// The outcome so far taken together with one more match that wins or not.
Outcome with(std::optional<Outcome> sofar, bool wins)
{
    const Outcome one = wins ? Outcome::Always : Outcome::Never;
    // Depends is final: `one` is never Depends, so no later match can turn it back.
    return !sofar || *sofar == one ? one : Outcome::Depends;
}

} // namespace

WinRules::WinRules(const DrawShape& shape, const tickets::TierList& tiers)
    : m_bonusValues(static_cast<std::size_t>(shape.bonusCount) + 1),
      m_secondValues(static_cast<std::size_t>(shape.secondCount) + 1)
{
    const std::size_t mainValues = static_cast<std::size_t>(shape.mainCount) + 1;
    m_wins.assign(mainValues * m_bonusValues * m_secondValues, false);
    std::vector<std::optional<Outcome>> ofMain(mainValues);
    // Only the slots with bonus 0 are filled; the others stay empty and become Never below, so
    // they cannot set m_bonusDecides.
    std::vector<std::optional<Outcome>> ofMainAndSecond(mainValues * m_bonusValues * m_secondValues);
    m_winsWithAnyBonus.assign(m_wins.size(), true);
    for (const TicketMatch& match : ticketMatches(shape)) {
        const bool wins = tickets::tierReached(tiers, match.main, match.bonus, match.second).has_value();
        const std::size_t at = index(match.main, 0, match.second);
        m_wins[index(match.main, match.bonus, match.second)] = wins;
        ofMain[static_cast<std::size_t>(match.main)] =
            with(ofMain[static_cast<std::size_t>(match.main)], wins);
        ofMainAndSecond[at] = with(ofMainAndSecond[at], wins);
        // Holds only while every bonus count agrees: no win at bonus 0, a win at 1 or more.
        // Matches that no draw gives keep the initial true.
        m_winsWithAnyBonus[at] = m_winsWithAnyBonus[at] && wins == (match.bonus >= 1);
    }
    for (const std::optional<Outcome>& outcome : ofMain) {
        m_ofMain.push_back(outcome.value_or(Outcome::Never));
    }
    for (const std::optional<Outcome>& outcome : ofMainAndSecond) {
        m_ofMainAndSecond.push_back(outcome.value_or(Outcome::Never));
        m_bonusDecides = m_bonusDecides || outcome == Outcome::Depends;
    }
}

} // namespace kw::odds
