#pragma once

#include "core/filtration/progress.h"

#include <cstdint>
#include <filesystem>

namespace kw::filtration {

/// Reads every record of a combination file from outside the program, a file of a game of ballCount
/// numbers (see CombinationReader), and returns how many it holds. Throws Failure when the
/// file cannot be read and RecordFileError at its first bad record.
std::uint64_t checkCombinationFile(const std::filesystem::path& file, int ballCount,
                                   const ProgressCallback& progress = {});

/// Copies the records of a combination file from outside the program into target, which is replaced
/// only when every record was good; returns how many. Throws as checkCombinationFile does, and
/// Failure when target cannot be written.
std::uint64_t importCombinationFile(const std::filesystem::path& source, int ballCount,
                                    const std::filesystem::path& target,
                                    const ProgressCallback& progress = {});

} // namespace kw::filtration
