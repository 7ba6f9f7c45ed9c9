#pragma once

#include "core/filtration/wheels/wheelcover.h"
#include "core/model/expected.h"

#include <filesystem>
#include <string>

namespace kw::filtration {

/// A ticket as a wheel table's `item`: two digits for each position (twelve for six numbers).
std::string formatWheelItem(const WheelTicket& ticket);

/// Reads a wheel data file: one `item` per line, its k positions ascending within 1..poolSize.
/// Refuses malformed rows, repeated rows and empty files, naming the first offending line; it does
/// not check the covering promise. The wheel's ticket size is k, its guarantee the default.
Expected<Wheel> readWheelFile(const std::filesystem::path& path, int poolSize, int ticketSize = 6);

/// Writes one `item` per line, replacing `path` only once the whole table is written. Throws
/// Failure when it cannot.
void writeWheelFile(const std::filesystem::path& path, const Wheel& wheel);

} // namespace kw::filtration
