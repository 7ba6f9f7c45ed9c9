#pragma once

#include "core/filtration/filters/filterrows.h"

#include <array>
#include <span>
#include <string>

namespace kw::filtration {

/// The tolerance "Max permit wrong <=": how many rows with Wrong ticked a record may fail.
inline constexpr int kToleranceMinimum = 1;
inline constexpr int kToleranceMaximum = 10;
inline constexpr int kToleranceDefault = 3;

/// The windows a Delete Past Num row offers, for the row that deletes `match` (6, 5, 4 or 3) numbers
/// in common: how many of the newest draws it looks at. Empty for any other match.
std::span<const int> pastWindowEntries(int match);
/// The window the row starts with: 60, 40, 10 and 3 draws.
int defaultPastWindow(int match);

/// One filter row as the filter column holds it: switched on or off, its Wrong box, the text of its
/// edit and, for a Delete Past Num row, its window. A row switched off keeps its values.
struct FilterRowOptions {
    bool on = false;
    bool wrong = false;
    /// A value list ("2,3"), a golden-number condition or number-units entries, as it was typed or
    /// chosen; single-byte text, as the filter file stores it.
    std::string text;
    int window = 0; ///< Delete Past Num rows: one of pastWindowEntries()

    bool operator==(const FilterRowOptions&) const = default;
};

/// Everything the filter column holds: each row of filterRows(), the Second Drum row (which only a
/// game with a second drum reads) and the tolerance. The filter file saves and opens these; a filter
/// run is made of the rows switched on (filterSettingsOf).
struct FilterOptions {
    std::array<FilterRowOptions, kFilterRowCount> rows{};
    FilterRowOptions secondDrum; ///< the row of secondDrumRow()
    bool toleranceOn = false;
    int tolerance = kToleranceDefault;

    /// The options at start: no row on, no Wrong box ticked, every text empty, every window at its
    /// default, the tolerance box clear at 3.
    FilterOptions();

    /// The options of a row of filterRows() or of secondDrumRow().
    FilterRowOptions& operator[](const FilterRowInfo& row)
    {
        return &row == &secondDrumRow() ? secondDrum : rows[rowIndex(row)];
    }
    const FilterRowOptions& operator[](const FilterRowInfo& row) const
    {
        return &row == &secondDrumRow() ? secondDrum : rows[rowIndex(row)];
    }

    /// The largest window of a Delete Past Num row switched on; 0 when none is on.
    int pastDrawsNeeded() const;

    /// "Reset Filter Option": every row off, its Wrong box cleared and its text emptied, the tolerance
    /// box cleared; the windows and the tolerance value stay.
    void reset();

    bool operator==(const FilterOptions&) const = default;
};

} // namespace kw::filtration
