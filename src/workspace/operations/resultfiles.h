#pragma once

#include "core/filtration/progress.h"

#include <QString>
#include <cstdint>
#include <filesystem>

namespace kw::workspace {

/// A result file named by the user: a name ending in ".txt" is a result text file (one combination a
/// line), any other a combination file of 6-byte records.
bool isTextResult(const QString& path);

/// Open Filter Result: the combinations of a result file of either kind, for a game of ballCount
/// numbers, written to `target`, which they replace only when every line or record was good; returns
/// how many. Throws Failure, naming the file and the first bad line or record, when it is
/// no result of the game.
std::uint64_t openResultFile(const QString& source, int ballCount, const std::filesystem::path& target,
                             const filtration::ProgressCallback& progress = {});

} // namespace kw::workspace
