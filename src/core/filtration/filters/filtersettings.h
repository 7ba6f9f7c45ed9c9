#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/filtration/filters/filterrows.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/model/expected.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

/// The values of a value list that a metric can take. A list such as "2,3,4" names a value v when
/// "," + v + "," occurs in "," + list + ",", so only pieces between commas that are the plain
/// decimal form of a number count: "02", "" and " 2" name nothing, and an empty list passes nothing.
/// A piece "a-b" of two such numbers names a..b ("120-180", "5-7"), as the list's tooltip writes
/// it; one that runs backwards names nothing. Values run up to 999, past every sum of seven numbers
/// of 90.
using ValueSet = std::bitset<1000>;
ValueSet parseValueList(std::string_view list);

/// The plain decimal form of a number below ValueSet's size ("17"; not "017", "" or " 7").
std::optional<std::size_t> plainDecimal(std::string_view piece);

/// The values first..last that one piece of a value list names: a plain decimal number, or two of
/// them joined by "-" with the first not above the second. Nothing for any other piece.
struct ValueRun {
    std::size_t first = 0;
    std::size_t last = 0;
};
std::optional<ValueRun> valueRun(std::string_view piece);

/// The values a list names, ascending, with every run of three or more consecutive values written as
/// a range: "2,3,4,5,10,100-160". For a tooltip, so that a list too long for its edit can be read.
std::string compactValueList(std::string_view list);

/// One number-units entry "1,3,5|012-W": the digits before "|", the allowed counts after it, and
/// whether an unmet entry counts one wrong ("-W") instead of dropping the record.
struct NumberUnitsEntry {
    unsigned digits = 0;        ///< bit d for each digit character d before "|"
    unsigned allowedCounts = 0; ///< bit c for each digit character c after "|"
    bool wrong = false;
};

/// The entries of a number-units text, each ended by ";" (a last one without ";" counts too; empty
/// pieces are skipped). An entry without "|" has no digits and its whole text as allowed counts.
std::vector<NumberUnitsEntry> parseNumberUnits(std::string_view text);

/// What a filter run applies: only the rows that are switched on, in the order the engine runs them.
struct FilterSettings {
    struct ValueRow {
        FilterMetric metric{};
        bool wrong = false;
        ValueSet allowed;
    };
    struct AdvNumbers {
        bool enabled = false;
        bool wrong = false;
        GoldenCondition condition; ///< empty passes every record
    };
    struct PastRow {
        bool enabled = false;
        bool wrong = false;
        int window = 0; ///< the newest draws looked at
    };
    /// The Second Drum row: a ticket passes when every number of its second drum is listed.
    struct SecondDrum {
        bool enabled = false;
        bool wrong = false;
        ValueSet allowed;
    };

    std::vector<ValueRow> valueRows; ///< in engine order
    AdvNumbers advNumbers;
    bool numberUnitsEnabled = false;
    std::vector<NumberUnitsEntry> numberUnits;
    /// Delete Past Num rows by the numbers in common they delete: [0] = 6 (equal), [1] >= 5,
    /// [2] >= 4, [3] >= 3; in a game of k numbers [0] = k, [1] >= k - 1 and so on.
    std::array<PastRow, 4> past{};
    /// Read only for a game with a second drum; after the Delete Past Num rows.
    SecondDrum secondDrum;
    bool toleranceEnabled = false;
    int tolerance = kToleranceDefault;

    /// The largest window of a switched-on Delete Past Num row; 0 when none is on.
    int pastDrawsNeeded() const;
};

/// The index of a past row in FilterSettings::past for the numbers in common it deletes.
constexpr std::size_t pastIndex(int match)
{
    return static_cast<std::size_t>(6 - match);
}

inline constexpr std::string_view kBadAdvNumbersMessage = "The Adv Numbers condition is not valid.";

/// What a filter run with these options applies: the rows switched on. Refused with
/// kBadAdvNumbersMessage when "Adv Numbers" is on and its condition cannot be read.
Expected<FilterSettings> filterSettingsOf(const FilterOptions& options);

} // namespace kw::filtration
