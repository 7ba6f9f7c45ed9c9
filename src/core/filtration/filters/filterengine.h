#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/progress.h"
#include "core/model/combination.h"
#include "core/model/pick.h"
#include "core/model/windowtext.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kw::filtration {

inline constexpr TextSource kNothingToFilterMessage = KW_TRANSLATE_NOOP(
    "Filtration", "You haven't finished the first step. Please select numbers before you filter. ");

/// What Filter >> works on: the settings, the game, its newest draws and the files.
struct FilterParams {
    FilterSettings settings;
    int ballCount = 0; ///< N of the game
    int mainCount = 6; ///< k: the main numbers of a record
    Pick second{0, 0}; ///< the game's second drum, s numbers of 1..M; none by default
    /// The main numbers of the newest draws of the game, newest first: at least
    /// settings.pastDrawsNeeded() of them when the game has that many.
    std::vector<MainNumbers> pastDraws;
    std::filesystem::path input; ///< the combination file to filter
    /// The layout the input's records are checked against; none: the game's own. The program's own
    /// result may be one of another game, since it stays on show across a game switch.
    std::optional<RecordLayout> inputLayout;
    std::filesystem::path target; ///< replaced by the survivors when all went well; may be the input
    unsigned threads = 0;         ///< 0: every core

    /// The records of the game: k main numbers of 1..N, then the second drum's.
    RecordLayout layout() const;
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
