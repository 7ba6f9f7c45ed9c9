#pragma once

#include "core/model/expected.h"
#include "core/model/gameshape.h"
#include "core/tickets/ticket.h"

#include <string_view>
#include <vector>

namespace kw::tickets {

/// Tickets typed as the winning-number editor takes a draw, "01,06,12,20,31,46" (in any order, leading
/// zeros optional), and in a game with a second drum its numbers after a "+" ("3,11,24,40,62+17",
/// "3,11,24,40,62 + 2,9"), one after another separated by line breaks, blanks or ";". Refuses the whole
/// text, naming the first ticket that is no ticket of a game of this shape, and a text that holds none.
Expected<std::vector<Ticket>> parseTypedTickets(std::string_view text, const GameShape& shape);

} // namespace kw::tickets
