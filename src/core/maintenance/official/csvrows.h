#pragma once

#include "core/maintenance/official/drawcollector.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// One line of an operator's CSV results file that holds something, split into its fields.
struct CsvRow {
    int line = 0;          ///< 1-based line of the file
    std::string_view text; ///< the line as the file gives it, for messages
    const std::vector<std::string>& fields;
};

/// The row loop every reader of a CSV results format runs: it refuses a web page (a site's error or
/// bot-check page saved in place of the file), takes the lines after a UTF-8 byte order mark, passes
/// over blank lines, refuses a line whose quoted field is not closed, and hands each other line to
/// `read` in file order until the collector refuses the file. The fields are split at `separator`.
void walkCsvRows(std::string_view text, DrawCollector& collector,
                 const std::function<void(const CsvRow&)>& read, char separator = ',');

/// Why a line of `fields` is not one of its layout's `expected` fields ("the line has 16 fields, where
/// the header has 11", for `layout` "the header has"); empty when it is.
std::string fieldCountProblem(const std::vector<std::string>& fields, std::size_t expected,
                              std::string_view layout);

} // namespace kw::maintenance
