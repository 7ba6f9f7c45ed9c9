#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/progress.h"
#include "core/model/expected.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kw::filtration {

inline constexpr std::string_view kNotResultFileMessage =
    "This file isn't a filter result file for the current game type.";

/// Result text files: one line per record, one blank and the main numbers as "%.2d" separated by
/// blanks, then for a game with a second drum " +" and its numbers the same way, CR LF. Both
/// directions stream and replace their target only when complete.
struct ResultTextFile {
    /// Writes every record of the combination file, records of the layout, as a line of textFile.
    /// Throws Failure, and RecordFileError when the file holds anything but records of the layout;
    /// textFile is then left as it was.
    static std::uint64_t write(const std::filesystem::path& combinationFile, const RecordLayout& layout,
                               const std::filesystem::path& textFile, const ProgressCallback& progress = {});
    /// The records of six numbers of any game.
    static std::uint64_t write(const std::filesystem::path& combinationFile,
                               const std::filesystem::path& textFile, const ProgressCallback& progress = {})
    {
        return write(combinationFile, RecordLayout::sixNumbers(0), textFile, progress);
    }

    /// Converts a result text file of a layout into a combination file and returns how many records it
    /// holds; refuses the whole file with kNotResultFileMessage, writing nothing, when a line holds no
    /// record of the layout (see parseResultLine). Throws Failure on file errors.
    static Expected<std::uint64_t> read(const std::filesystem::path& textFile, const RecordLayout& layout,
                                        const std::filesystem::path& combinationFile,
                                        const ProgressCallback& progress = {});
    /// A result text file of a six-number game of ballCount numbers.
    static Expected<std::uint64_t> read(const std::filesystem::path& textFile, int ballCount,
                                        const std::filesystem::path& combinationFile,
                                        const ProgressCallback& progress = {})
    {
        return read(textFile, RecordLayout{6, std::min(ballCount, kMaxBallCount), 0, 0}, combinationFile,
                    progress);
    }
};

} // namespace kw::filtration
