#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/progress.h"

#include <cstdint>
#include <filesystem>

namespace kw::filtration {

/// Reads every record of a combination file from outside the program, a file of records of the
/// layout (see CombinationReader), and returns how many it holds. Throws Failure when the file cannot
/// be read and RecordFileError at its first bad record.
std::uint64_t checkCombinationFile(const std::filesystem::path& file, const RecordLayout& layout,
                                   const ProgressCallback& progress = {});
/// The same for a six-number game of ballCount numbers.
inline std::uint64_t checkCombinationFile(const std::filesystem::path& file, int ballCount,
                                          const ProgressCallback& progress = {})
{
    return checkCombinationFile(file, RecordLayout::sixNumbers(ballCount), progress);
}

/// Copies the records of a combination file from outside the program into target, which is replaced
/// only when every record was good; returns how many. Throws as checkCombinationFile does, and
/// Failure when target cannot be written.
std::uint64_t importCombinationFile(const std::filesystem::path& source, const RecordLayout& layout,
                                    const std::filesystem::path& target,
                                    const ProgressCallback& progress = {});
inline std::uint64_t importCombinationFile(const std::filesystem::path& source, int ballCount,
                                           const std::filesystem::path& target,
                                           const ProgressCallback& progress = {})
{
    return importCombinationFile(source, RecordLayout::sixNumbers(ballCount), target, progress);
}

} // namespace kw::filtration
