#pragma once

#include "core/model/draw.h"

#include <string>

namespace kw::tickets {

/// One ticket played: the k main numbers ascending and, in a game with a second drum, its s numbers
/// ascending.
struct Ticket {
    MainNumbers main{};
    SecondNumbers second{};

    friend bool operator==(const Ticket&, const Ticket&) = default;
};

/// "03 11 24 40 62 + 17": the main numbers, two digits each joined by one blank, then " + " and the
/// second drum's numbers where there are any ("07 13 37 42 46 47" without).
std::string drumsText(const MainNumbers& main, const SecondNumbers& second);

/// drumsText of the ticket's numbers.
std::string ticketText(const Ticket& ticket);

} // namespace kw::tickets
