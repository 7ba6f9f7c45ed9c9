#pragma once

#include "core/tickets/ticket.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::tickets {

/// Where the tickets of a set came from.
enum class TicketSource {
    ResultFile,  ///< a result file of the user's: text lines or records of the game's numbers
    ShownResult, ///< the Filtration result on show
    Typed,       ///< numbers typed in
};

/// The source's code in the ticket book: "file", "result", "typed".
std::string_view sourceCode(TicketSource source);
/// The source of a code that sourceCode gives; nothing for any other text.
std::optional<TicketSource> sourceOfCode(std::string_view code);

/// Tickets played together: the same tickets for each of the first `drawCount` draws on or after
/// `firstDate`. Which stored draws those are is worked out when the book is read, so that a draw
/// stored later, by whatever route, scores the tickets that were waiting for it.
struct TicketSet {
    long long id = 0;      ///< the ticket book's number for the set; 0 before it is recorded
    std::string firstDate; ///< yyyy-mm-dd
    int drawCount = 1;     ///< K: how many draws, counting each draw of a date with two
    TicketSource source = TicketSource::Typed;
    std::string sourceName;      ///< the result file's name; empty for the other sources
    std::vector<Ticket> tickets; ///< each a ticket of the game, in the order given
};

/// "Filtration result", "typed", or the result file's name: what the window says a set came from.
std::string sourceText(const TicketSet& set);

} // namespace kw::tickets
