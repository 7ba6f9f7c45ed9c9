#pragma once

#include "core/model/windowtext.h"
#include "core/statistics/numberstatistics.h"
#include "core/views/viewtable.h"

#include <string_view>

namespace kw::views {

/// The headings of the columns that the window adds to the frequency table of the numbers.
inline constexpr std::string_view kZHeading = KW_TRANSLATE_NOOP("Analysis", "z").english;
inline constexpr std::string_view kPHeading = KW_TRANSLATE_NOOP("Analysis", "p").english;
inline constexpr std::string_view kAdjustedPHeading = KW_TRANSLATE_NOOP("Analysis", "Adjusted p").english;

/// Appends to the frequency table of the numbers, written in its listing order (row i for number
/// i + 1), each number's z (2 decimals, red when negative as a negative difference is), its p and
/// its adjusted p (3 significant digits, an adjusted p below statistics::kSignificanceLevel in
/// bold), each with its value behind it. Throws Failure when the table has not a row for each number.
void appendChanceColumns(ViewTable& table, const statistics::NumberStatistics& statistics);

/// Leaves only the rows whose adjusted p lies below statistics::kSignificanceLevel, in their order.
/// Throws Failure for a table without the adjusted p column.
void keepSignificantRows(ViewTable& table);

} // namespace kw::views
