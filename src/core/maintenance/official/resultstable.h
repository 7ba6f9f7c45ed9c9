#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kw::maintenance {

/// One row of a table of results, as a workbook's sheet or the table of a web page holds it.
struct TableRow {
    int position = 0;               ///< the row's number as the table counts it, from 1
    std::vector<std::string> cells; ///< from the first column on; a cell the row leaves out is empty
};

/// The cells of a table of results, in the form the readers of the table formats take: a sheet of a
/// workbook read by the data layer, or the table of an HTML page.
struct ResultsTable {
    std::vector<TableRow> rows; ///< the rows that hold something, in order
    /// Whether the workbook counts its day numbers from 1904-01-01 rather than from 1899-12-30 (a
    /// date cell of a workbook is a number of days).
    bool dates1904 = false;
};

/// The most cells a table of results is read with, those a row leaves out before its last one
/// included: some sixty times those of the whole Mega-Sena history, so that a crafted table cannot
/// take all the memory.
inline constexpr std::size_t kMostTableCells = 4'000'000;

} // namespace kw::maintenance
