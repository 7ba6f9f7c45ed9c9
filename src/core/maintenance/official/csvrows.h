#pragma once

#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"

#include <functional>
#include <optional>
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

/// What a line that should be the header but is not is refused with: "this is not `header`: <line>".
std::string notTheHeaderProblem(std::string_view header, std::string_view line);

/// The row loop of a CSV results file that starts with a header: `readHeader` reads the first line
/// into the columns (a line it gives nothing for is refused as not `header`, "the header of ... (..)"),
/// every later line must have as many fields as the header, a repeat of the header (its date field
/// reading `dateHeading`) is passed over, and each other line goes to `read` with the columns.
/// The columns of the header, none when the file had no header.
template <class Columns>
std::optional<Columns>
walkHeadedCsvRows(std::string_view text, DrawCollector& collector,
                  const std::function<std::optional<Columns>(const std::vector<std::string>&)>& readHeader,
                  std::string_view header, std::string_view dateHeading,
                  const std::function<void(const CsvRow&, const Columns&)>& read)
{
    std::optional<Columns> columns;
    std::size_t headerFields = 0;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        if (!columns) {
            columns = readHeader(row.fields);
            if (!columns) {
                collector.refuse(row.line, notTheHeaderProblem(header, row.text));
                return;
            }
            headerFields = row.fields.size();
            collector.skip(row.line, "the header");
            return;
        }
        if (std::string problem = fieldCountProblem(row.fields, headerFields, "the header has");
            !problem.empty()) {
            collector.refuse(row.line, problem);
            return;
        }
        if (sameTextIgnoringCase(row.fields[columns->date], dateHeading)) {
            collector.skip(row.line, "the header again");
            return;
        }
        read(row, *columns);
    });
    return columns;
}

} // namespace kw::maintenance
