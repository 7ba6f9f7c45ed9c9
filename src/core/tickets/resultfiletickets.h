#pragma once

#include "core/tickets/typedtickets.h"

#include <filesystem>

namespace kw::tickets {

/// The tickets of a result file for a game of ballCount numbers: a result text file (a line of six
/// "%.2d" numbers per ticket, read as Open Filter Result reads a line; blank lines are passed over)
/// or a combination file of 6-byte records. Refuses the whole file, naming the file and its first
/// bad line or record, and a file of more than kMaxTicketsPerSet tickets. Throws Failure
/// when the file cannot be read.
TicketReading readResultTickets(const std::filesystem::path& file, bool textFile, int ballCount);

} // namespace kw::tickets
