#pragma once

#include "core/maintenance/official/resultstable.h"
#include "core/model/expected.h"

#include <string_view>

namespace kw::maintenance {

/// The rows of the first table of an HTML page, as the operators' old results pages hold their
/// draws. A cell is the text of a `<td>` or `<th>`, its tags left out, its character references read
/// (`&amp;`, `&#233;`, `&nbsp;`, and `&nbsp` without its semicolon as old pages write it) and its
/// blanks and line ends run together. A cell that spans several rows or columns gives its text to the
/// first of them and leaves the others it covers empty, as a workbook's merged cells do, so that the
/// cells after it stay in their columns. Rows are counted from 1 (the header row included), and rows
/// without a cell of text are left out. A page that is not valid UTF-8 is read as Latin-1, as the old
/// pages were written. Fails when the page holds no table, or one of more than kMostTableCells cells.
Expected<ResultsTable> readHtmlTable(std::string_view page);

} // namespace kw::maintenance
