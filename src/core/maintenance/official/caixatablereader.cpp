/*
 * Reads a results table, already split into rows of cells, into draws. The first row must be the
 * header, whose headings decide which cells hold the date and the six numbers; each later row is
 * skipped, refused or added to the collector, and the first refusal ends the reading. The header
 * test is shared with a function that tells whether a table is of this kind, so both judge a
 * header alike.
 */
#include "core/maintenance/official/caixatablereader.h"

#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/isodate.h"
#include "core/text/quotedinput.h"

#include <array>
#include <string_view>

namespace kw::maintenance {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && sameTextIgnoringCase(text.substr(0, start.size()), start);
}

// The size test must come first: with a shorter text the subtraction would wrap around and
// `substr` would throw.
bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && sameTextIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Where the header puts what a draw needs.
struct Columns {
    std::size_t concurso = 0;
    std::size_t date = 0;
    std::array<std::size_t, 6> numbers{};
    std::size_t count = 0; ///< the cells of the header
};

// The columns of CAIXA's header; false when the cells are not one.
bool readHeader(const std::vector<std::string>& cells, Columns& columns)
{
    // The concurso column must be the first one; only the date and the numbers are searched for.
    if (cells.empty() || !sameTextIgnoringCase(cells[0], "Concurso")) {
        return false;
    }
    bool dateSeen = false;
    std::size_t numbers = 0;
    for (std::size_t c = 1; c < cells.size(); ++c) {
        const std::string& heading = cells[c];
        // The first heading that starts with "Data" wins, and later ones are passed over.
        if (!dateSeen && startsWithIgnoringCase(heading, "Data")) {
            columns.date = c;
            dateSeen = true;
        } else if (numbers < 6 &&
                   (startsWithIgnoringCase(heading, "Bola") || endsWithIgnoringCase(heading, "Dezena"))) {
            // Numbers are taken in the order of their columns, not by the digit in the heading.
            // With "Concurso", "Data do Sorteio", "Bola1" to "Bola6" they are columns 2 to 7; once
            // six are found, further matches are ignored.
            columns.numbers[numbers++] = c;
        }
    }
    columns.concurso = 0;
    columns.count = cells.size();
    return dateSeen && numbers == 6;
}

// The header's first cells, for a message.
std::string headerText(const std::vector<std::string>& cells)
{
    std::string text;
    // Eight cells are enough to show the concurso, the date and six numbers.
    for (std::size_t c = 0; c < cells.size() && c < 8; ++c) {
        text += (c == 0 ? "" : ", ") + cells[c];
    }
    return quotedInput(text);
}

} // namespace

bool startsCaixaTable(const std::vector<std::string>& cells)
{
    Columns columns;
    return readHeader(cells, columns);
}

Expected<OfficialReading> readCaixaTable(OfficialFormat format, const ResultsTable& table,
                                         const OfficialGame& game)
{
    DrawCollector collector(format, game, DrawCollector::Positions::Rows);
    Columns columns;
    // Also serves as the sign that the header has been read: an accepted header has at least its
    // "Concurso" cell, so it is never empty.
    std::vector<std::string> headings;
    for (const TableRow& row : table.rows) {
        if (collector.refused()) {
            break;
        }
        if (headings.empty()) {
            if (!readHeader(row.cells, columns)) {
                collector.refuse(row.position,
                                 "this is not CAIXA's header \"Concurso\", \"Data do Sorteio\", "
                                 "\"Bola1\" .. \"Bola6\": " +
                                     headerText(row.cells));
                break;
            }
            headings = row.cells;
            collector.skip(row.position, "the header");
            continue;
        }
        // Only a longer row is refused here. A shorter one may pass, as long as the cells it lacks
        // are none that the draw needs.
        if (row.cells.size() > columns.count) {
            collector.refuse(row.position, "the row has " + std::to_string(row.cells.size()) +
                                               " cells, where the header has " +
                                               std::to_string(columns.count));
            break;
        }
        // Gives an empty text for a cell beyond the end of the row, so a row without cells is
        // skipped below for want of a concurso number.
        const auto cell = [&](std::size_t column) -> std::string_view {
            return column < row.cells.size() ? std::string_view(row.cells[column]) : std::string_view();
        };
        // Why a cell the draw needs is not there; empty when it is.
        const auto missing = [&](std::size_t column) {
            return column < row.cells.size()
                       ? std::string()
                       : "the row ends before its " + quotedInput(headings[column]) + " cell";
        };
        // Must come before the concurso is read as a number, or a repeated header would refuse the
        // whole table.
        if (sameTextIgnoringCase(cell(columns.concurso), headings[columns.concurso])) {
            collector.skip(row.position, "the header again");
            continue;
        }
        if (cell(columns.concurso).empty()) {
            collector.skip(row.position, "holds no concurso number");
            continue;
        }
        OfficialDraw draw;
        std::string problem = readNumberField(cell(columns.concurso), "concurso number", draw.drawNumber);
        if (problem.empty()) {
            problem = missing(columns.date);
        }
        if (problem.empty()) {
            const std::string_view date = cell(columns.date);
            int day = 0;
            // A date may be a whole number, which is a spreadsheet's day count in the table's own
            // date system, or a text, yyyy-mm-dd or day first: "05/06/2024" becomes 2024-06-05.
            // Each way may end in an empty text, which is refused below.
            draw.date = readWholeField(date, day) ? isoDateFromDayNumber(day, table.dates1904)
                        : isIsoDate(date)         ? std::string(date)
                                                  : slashedDate(date, DateOrder::DayFirst);
            if (draw.date.empty()) {
                problem = "the date " + quotedInput(date) + " is no real date written dd/mm/yyyy";
            }
        }
        for (std::size_t n = 0; n < 6 && problem.empty(); ++n) {
            // Asked before the cell is read, so that a row cut short is reported by the heading of
            // the cell it lacks, not as a bad number.
            problem = missing(columns.numbers[n]);
            if (problem.empty()) {
                problem = readNumberField(cell(columns.numbers[n]), "number", draw.numbers[n]);
            }
        }
        if (!problem.empty()) {
            collector.refuse(row.position, problem);
            break;
        }
        collector.add(row.position, std::move(draw));
    }
    // The first row either becomes the header or is refused, so this is reached only by a table
    // without rows.
    if (headings.empty() && !collector.refused()) {
        collector.refuse(0, "the table is empty: it holds not even CAIXA's header");
    }
    return collector.finish();
}

} // namespace kw::maintenance
