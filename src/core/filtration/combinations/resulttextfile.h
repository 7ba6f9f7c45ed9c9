#pragma once

#include "core/filtration/progress.h"
#include "core/model/expected.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kw::filtration {

inline constexpr std::string_view kNotResultFileMessage =
    "This file isn't a filter result file for the current game type.";

/// Result text files: one line per record, one blank and the six numbers as "%.2d" separated by
/// blanks, CR LF. Both directions stream and replace their target only when complete.
struct ResultTextFile {
    /// Writes every record of the combination file as a line of textFile. Throws Failure,
    /// and RecordFileError when the file holds anything but records of 1..60; textFile is then left
    /// as it was.
    static std::uint64_t write(const std::filesystem::path& combinationFile,
                               const std::filesystem::path& textFile, const ProgressCallback& progress = {});

    /// Converts a result text file of a game of ballCount numbers into a combination file and
    /// returns how many records it holds; refuses the whole file with kNotResultFileMessage, writing
    /// nothing, when a line does not hold exactly six numbers of 1..N. Throws Failure on file errors.
    static Expected<std::uint64_t> read(const std::filesystem::path& textFile, int ballCount,
                                        const std::filesystem::path& combinationFile,
                                        const ProgressCallback& progress = {});
};

} // namespace kw::filtration
