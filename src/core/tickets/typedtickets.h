#pragma once

#include "core/model/combination.h"

#include <string>
#include <string_view>
#include <vector>

namespace kw::tickets {

/// Tickets read from text, or why the text holds none that can be played.
struct TicketReading {
    std::vector<Combination> tickets;
    std::string error; ///< names the first bad ticket; empty when every one was good

    bool ok() const { return error.empty(); }
};

/// Tickets typed as the winning-number editor takes a draw, "01,06,12,20,31,46" (in any order, leading
/// zeros optional), one after another separated by line breaks, blanks or ";". Refuses the whole
/// text, naming the first ticket that is not six distinct numbers in 1..ballCount.
TicketReading parseTypedTickets(std::string_view text, int ballCount);

} // namespace kw::tickets
