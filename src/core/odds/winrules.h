#pragma once

#include "core/odds/drawshape.h"
#include "core/tickets/prizetier.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kw::odds {

/// Whether a ticket wins whatever the rest of the draw holds, never, or as the rest falls.
enum class Outcome : std::uint8_t { Never, Always, Depends };

/// Which matches of a ticket win a prize in a game of this shape and these tiers, and what that makes
/// of a ticket once the main numbers are drawn: only the matches some draw gives count.
class WinRules {
public:
    WinRules(const DrawShape& shape, const tickets::TierList& tiers);

    bool wins(int main, int bonus, int second) const { return m_wins[index(main, bonus, second)]; }
    /// With `main` main numbers matched, over every bonus and second-drum match.
    Outcome ofMain(int main) const { return m_ofMain[static_cast<std::size_t>(main)]; }
    /// With `main` main and `second` second-drum numbers matched, over every bonus match.
    Outcome ofMainAndSecond(int main, int second) const { return m_ofMainAndSecond[index(main, 0, second)]; }
    /// Whether the bonus numbers decide for some ticket: some ofMainAndSecond is Depends.
    bool bonusDecides() const { return m_bonusDecides; }
    /// Whether, with these matches, a ticket wins exactly when it holds a bonus number (the tiers
    /// written with "b").
    bool winsWithAnyBonus(int main, int second) const { return m_winsWithAnyBonus[index(main, 0, second)]; }

private:
    std::size_t index(int main, int bonus, int second) const
    {
        return (static_cast<std::size_t>(main) * m_bonusValues + static_cast<std::size_t>(bonus)) *
                   m_secondValues +
               static_cast<std::size_t>(second);
    }

    std::size_t m_bonusValues;
    std::size_t m_secondValues;
    std::vector<bool> m_wins;
    std::vector<Outcome> m_ofMain;
    std::vector<Outcome> m_ofMainAndSecond;
    std::vector<bool> m_winsWithAnyBonus;
    bool m_bonusDecides = false;
};

} // namespace kw::odds
