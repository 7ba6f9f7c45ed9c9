#pragma once

#include "core/model/expected.h"
#include "core/model/gameshape.h"
#include "core/tickets/ticket.h"

#include <filesystem>
#include <vector>

namespace kw::tickets {

/// The tickets of a result file for a game of this shape: a result text file (a line of the game's k
/// "%.2d" main numbers per ticket, then " + " and the second drum's where it has one, read as Open
/// Filter Result reads a line; blank lines are passed over) or a combination file of records of k + s
/// bytes. Refuses the whole file, naming the file and its first
/// bad line or record, a file of more than kMaxTicketsPerSet tickets and a file of none; a failure too
/// when the file cannot be read.
Expected<std::vector<Ticket>> readResultTickets(const std::filesystem::path& file, bool textFile,
                                                const GameShape& shape);

} // namespace kw::tickets
