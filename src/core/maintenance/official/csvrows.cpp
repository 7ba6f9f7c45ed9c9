/*
 * Turns the text of a CSV results file into rows for the format readers, and words refusals that
 * those readers share. A web page or an unclosed quote ends the walk with a refusal in the
 * collector. The loop also asks the collector before each line, so a refusal made inside the
 * callback stops it too.
 */
#include "core/maintenance/official/csvrows.h"

#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

namespace kw::maintenance {

void walkCsvRows(std::string_view text, DrawCollector& collector,
                 const std::function<void(const CsvRow&)>& read, char separator)
{
    if (std::string page = webPageProblem(text); !page.empty()) {
        collector.refuse(0, page);
        return;
    }
    const std::vector<std::string_view> lines = textLines(withoutByteOrderMark(text));
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size() && !collector.refused(); ++i) {
        // Blank lines are counted although they are not passed on, so messages give the line's
        // real place in the file.
        const int line = static_cast<int>(i) + 1;
        if (lines[i].find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        if (!splitCsvLine(lines[i], fields, separator)) {
            collector.refuse(line, "a quoted field is not closed");
            return;
        }
        // `fields` is refilled for each line and CsvRow only refers to it, so `read` must copy
        // whatever it keeps.
        read(CsvRow{line, lines[i], fields});
    }
}

std::string fieldCountProblem(const std::vector<std::string>& fields, std::size_t expected,
                              std::string_view layout)
{
    if (fields.size() == expected) {
        return {};
    }
    return "the line has " + std::to_string(fields.size()) + " fields, where " + std::string(layout) + " " +
           std::to_string(expected);
}

std::string notTheHeaderProblem(std::string_view header, std::string_view line)
{
    return "this is not " + std::string(header) + ": " + quotedInput(line);
}

} // namespace kw::maintenance
