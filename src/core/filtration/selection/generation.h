#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/progress.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/filtration/selection/selectionmode.h"
#include "core/model/expected.h"
#include "core/model/windowtext.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

inline constexpr std::string_view kPoolTooSmallMessage =
    "The count of selected numbers shouldn't be less than 7. ";
inline constexpr TextSource kResultTooSmallText = KW_TRANSLATE_NOOP(
    "Selection", "The result holds fewer combinations than the number of random draws asked for.");
inline constexpr std::string_view kResultTooSmallMessage = kResultTooSmallText.english;
inline constexpr std::string_view kWheelPoolMessage = "Please select 7-33 numbers when using a wheel.";
inline constexpr TextSource kBadGoldenConditionText =
    KW_TRANSLATE_NOOP("Selection", "The golden-number condition is not valid.");
inline constexpr std::string_view kBadGoldenConditionMessage = kBadGoldenConditionText.english;

/// kPoolTooSmallMessage for a game of k main numbers: its pool needs k + 1 numbers ("... less than 8. "
/// for seven).
WindowText poolTooSmallText(int mainCount);
std::string poolTooSmallMessage(int mainCount);
/// kWheelPoolMessage for a game of k main numbers: "Please select 6-30 numbers when using a wheel." for
/// five, the pool sizes of its wheel tables.
WindowText wheelPoolText(int mainCount);
std::string wheelPoolMessage(int mainCount);
/// What a pool of the second drum of fewer than s numbers is refused with.
WindowText secondPoolTooSmallText(int secondCount);

/// How the picks of the second pool (its s-number sets, ascending, in lexicographic order) join the
/// main combinations.
enum class SecondDrumMode {
    Every,  ///< each main combination once with each pick, the picks innermost
    Cycle,  ///< main combination i, counted from 0 among those written, with pick i mod P
    Random, ///< each main combination with a pick drawn uniformly
};

/// The second drum of a selection: none by default.
struct SecondDrumSelection {
    int count = 0;         ///< s, the second drum's numbers on a ticket
    int ballCount = 0;     ///< M: the drum holds 1..M
    std::vector<int> pool; ///< ascending numbers of 1..M, at least s of them
    SecondDrumMode mode = SecondDrumMode::Cycle;
};

/// What the window says to "Golden Num" without a group, which would keep every combination of the pool.
inline constexpr TextSource kNoGoldenGroupMessage =
    KW_TRANSLATE_NOOP("Selection", "Golden Num has no group of golden numbers yet. Press Set beside it to "
                                   "choose them, or choose All for every combination of the pool.");

/// What Select >> works from: the pool, the mode and its parameters, and where the records go.
struct GenerationParams {
    SelectionMode mode = SelectionMode::All;
    int ballCount = 0;            ///< N of the current game
    int mainCount = 6;            ///< k: the main numbers of a combination
    std::vector<int> pool;        ///< the pool list, ascending, each in 1..N
    GoldenCondition golden;       ///< "Golden Num": empty for no condition
    int drawCount = 20;           ///< "Random Draws": m, the records to draw
    bool inResults = false;       ///< "In Results" checked and enabled: m records out of the current result
    std::uint64_t shownCount = 0; ///< the result count on show, which "In Results" may not exceed
    std::filesystem::path currentResult; ///< the combination file "In Results" samples
    std::vector<std::string> wheelItems; ///< "Wheel": the `item` texts of the pool size's wheel table
    SecondDrumSelection second;          ///< the game's second drum, when it has one
    std::filesystem::path target;        ///< the combination file to replace

    /// The records written: k main numbers of 1..N, then the second drum's.
    RecordLayout layout() const;
};

/// Refuses, with the message the user meets first, parameters that must not start a generation.
Expected<void> checkSelection(const GenerationParams& params);

/// Writes the records of a selection that checkSelection accepts to params.target, replacing it only
/// when all were written, and returns how many. Modes "All" and "Random" enumerate the pool's k-number
/// combinations in lexicographic order of positions, "Golden Num" keeps those meeting the condition,
/// "Random Draws" draws uniform combinations of 1..N (or samples distinct records of the current
/// result), "Wheel" expands the wheel rows. A game with a second drum gets the picks of its second pool
/// joined to those main combinations as its mode says (a sample of the current result keeps the picks
/// its records hold). Throws Failure for a file or data error; the target is then as it was.
std::uint64_t generateCombinations(const GenerationParams& params, const ProgressCallback& progress = {});

} // namespace kw::filtration
