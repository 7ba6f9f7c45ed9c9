#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/progress.h"
#include "core/model/combination.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kw::filtration {

inline constexpr std::string_view kNothingToFilterMessage =
    "You haven't finished the first step. Please select numbers before you filter. ";

/// What Filter >> works on: the settings, the game, its newest draws and the files.
struct FilterParams {
    FilterSettings settings;
    int ballCount = 0;
    /// The newest draws of the game, newest first: at least settings.pastDrawsNeeded() of them when
    /// the game has that many.
    std::vector<Combination> pastDraws;
    std::filesystem::path input; ///< the combination file to filter
    /// The ball count the input's records are checked against; 0: ballCount. The program's own
    /// result may be one of another game, since it stays on show across a game switch.
    int inputBallCount = 0;
    std::filesystem::path target; ///< replaced by the survivors when all went well; may be the input
    unsigned threads = 0;         ///< 0: every core
};

/// What a filter run did.
struct FilterResult {
    std::uint64_t kept = 0; ///< records written
    std::uint64_t read = 0; ///< records read
};

/// Streams every record of the input through the switched-on rows and writes the survivors, in
/// their order, to the target, which is replaced only when every record was written. The blocks of
/// the file are filtered on every core at once. An input that holds anything but records of the
/// game fails with the position of its first bad record (see CombinationReader). Throws Failure
/// for a file error or a damaged input; the target is then as it was.
FilterResult filterCombinations(const FilterParams& params, const ProgressCallback& progress = {});

} // namespace kw::filtration
