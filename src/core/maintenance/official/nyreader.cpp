/*
 * Reads New York State's winning numbers for Powerball or Mega Millions from CSV.
 * walkHeadedCsvRows has readHeader find the columns, then passes each row to the lambda, which
 * reads its date, then its era, then its numbers, and adds the draw to the collector. A "Mega
 * Ball" column in the header decides both which eras apply and where the second drum's ball is
 * found. The order matters: a draw of an older matrix is skipped by its date before its numbers
 * are judged.
 */
#include "core/maintenance/official/nyreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/gameeras.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace kw::maintenance {

namespace {

// The matrices of each game as New York's files list them, oldest first.
constexpr GameEra kPowerballEras[] = {
    {"2009-01-07", "2012-01-14", {5, 59, 0, 1, 39}},
    {"2012-01-15", "2015-10-06", {5, 59, 0, 1, 35}},
    {"2015-10-07", "", {5, 69, 0, 1, 26}},
};
// Each era begins the day after the one before ends, so no date falls between two. When the matrix
// changes, the open era needs its last day and the new one goes after it; left open, it would go
// on claiming the later draws.
constexpr GameEra kMegaMillionsEras[] = {
    {"2002-05-15", "2005-06-21", {5, 52, 0, 1, 52}}, {"2005-06-22", "2013-10-21", {5, 56, 0, 1, 46}},
    {"2013-10-22", "2017-10-30", {5, 75, 0, 1, 15}}, {"2017-10-31", "2025-04-07", {5, 70, 0, 1, 25}},
    {"2025-04-08", "", {5, 70, 0, 1, 24}},
};

constexpr int kWhiteBalls = 5;

// Zero-based places in the header, used to index the fields of the rows below it.
struct Columns {
    std::size_t date = 0;
    std::size_t numbers = 0;
    std::optional<std::size_t> megaBall; ///< Mega Millions' own column; Powerball's ball ends the numbers
};

// Upper and lower case are alike, and the first of two equal names wins.
std::optional<std::size_t> columnOf(const std::vector<std::string>& fields, std::string_view name)
{
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const std::string& field) {
        return sameTextIgnoringCase(field, name);
    });
    return found == fields.end() ? std::nullopt : std::optional(std::size_t(found - fields.begin()));
}

std::optional<Columns> readHeader(const std::vector<std::string>& fields)
{
    const auto date = columnOf(fields, "Draw Date");
    const auto numbers = columnOf(fields, "Winning Numbers");
    // Both columns are needed for the header to count; a missing "Mega Ball" is no failure, but
    // the mark of the Powerball layout.
    if (!date || !numbers) {
        return std::nullopt;
    }
    return Columns{*date, *numbers, columnOf(fields, "Mega Ball")};
}

/// The numbers of a field that holds them joined by blanks ("08 10 14 45 59 05"); false when one is
/// no whole number.
bool readBlankSeparated(std::string_view text, std::vector<int>& numbers)
{
    // The list is replaced, not added to. A field that is empty or all blanks succeeds with no
    // numbers, which the caller's count then rejects.
    numbers.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last number has no blank after it, so npos is cut to the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        int number = 0;
        if (!readWholeField(text.substr(start, end - start), number)) {
            return false;
        }
        numbers.push_back(number);
        at = end;
    }
    return true;
}

} // namespace

Expected<OfficialReading> readNyCsv(std::string_view text, const OfficialGame& game)
{
    const GameShape& shape = game.shape;
    DrawCollector collector(OfficialFormat::Ny, game, DrawCollector::Positions::Lines);
    bool drawSeen = false;
    const std::optional<Columns> headerColumns = walkHeadedCsvRows<Columns>(
        text, collector, readHeader,
        "the header of New York State's winning numbers (\"Draw Date\",\"Winning Numbers\",..)", "Draw Date",
        [&](const CsvRow& row, const Columns& columns) {
            const std::vector<std::string>& fields = row.fields;
            OfficialDraw draw;
            // The month comes first here: "10/07/2015" is 7 October, the first day of the 5/69 +
            // 1/26 era, not 10 July.
            draw.date = slashedDate(fields[columns.date], DateOrder::MonthFirst);
            if (draw.date.empty()) {
                collector.refuse(row.line, "the draw date " + quotedInput(fields[columns.date]) +
                                               " is no real date written MM/DD/YYYY");
                return;
            }
            if (!collector.takesDate(row.line, draw.date)) {
                return;
            }
            // The layout of the file chooses the eras, not the game asked for, so the file of the
            // other game shows itself by having no era of the wanted shape.
            const std::span<const GameEra> eras = columns.megaBall
                                                      ? std::span<const GameEra>(kMegaMillionsEras)
                                                      : std::span<const GameEra>(kPowerballEras);
            // For a 5/69 + 1/26 game, a row of 2015-10-06 falls in the 5/59 + 1/35 era and is
            // skipped, while one of the next day is read.
            if (const std::string other = otherEraReason(eras, draw.date, shape); !other.empty()) {
                collector.skip(row.line, other);
                return;
            }
            drawSeen = true;
            // Five numbers when the Mega Ball has its own column, otherwise six, as in "08 10 14
            // 45 59 05".
            const std::size_t drawn = kWhiteBalls + (columns.megaBall ? 0 : 1);
            // The count is tested second because readBlankSeparated fills the list first.
            if (!readBlankSeparated(fields[columns.numbers], draw.numbers) || draw.numbers.size() != drawn) {
                collector.refuse(row.line, "the winning numbers " + quotedInput(fields[columns.numbers]) +
                                               " are not " + countWord(drawn) + " whole numbers");
                return;
            }
            int ball = 0;
            if (columns.megaBall) {
                if (std::string problem = readNumberField(fields[*columns.megaBall], "Mega Ball", ball);
                    !problem.empty()) {
                    collector.refuse(row.line, problem);
                    return;
                }
            } else {
                // The sixth number is the Powerball. It must leave the list, which then holds the
                // five white balls alone: from the six above, 5 goes to the second drum.
                ball = draw.numbers.back();
                draw.numbers.pop_back();
            }
            draw.second = {ball};
            collector.add(row.line, std::move(draw));
        });
    // A refusal already made is kept, as it says more than this general one.
    if (!headerColumns && !collector.refused()) {
        collector.refuse(
            0, "the file is empty: it holds not even the header of New York State's winning numbers");
    } else if (!drawSeen && !collector.refused()) {
        // A Mega Millions file read for a 5/69 + 1/26 game ends here: no Mega Millions era has
        // that shape, so no row gets as far as setting drawSeen.
        collector.refuse(0, "no line of the file is a draw of a " + shortShapeText(shape) +
                                " game: it is the results file of another game");
    }
    return collector.finish();
}

} // namespace kw::maintenance
