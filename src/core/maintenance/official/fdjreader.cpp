/*
 * Reads FDJ's EuroMillions CSV files, whose columns are found by name in the header. Each later
 * line passes through the same steps: field count, repeated header, date, era of the game, then
 * numbers, and what survives goes to a DrawCollector. Draws held under another matrix than the one
 * asked for are skipped, not refused, so one file can span several eras. A file that yields no
 * draw of the wanted matrix is refused at the end.
 */
#include "core/maintenance/official/fdjreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/gameeras.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kw::maintenance {

namespace {

// The eras follow each other without a gap, and the last has no end date. Five numbers up to 50
// and two stars stay the same; only the highest star changes, from 9 to 11 to 12.
constexpr GameEra kEuroMillionsEras[] = {
    {"2004-02-13", "2011-05-06", {5, 50, 0, 2, 9}},
    {"2011-05-07", "2016-09-26", {5, 50, 0, 2, 11}},
    {"2016-09-27", "", {5, 50, 0, 2, 12}},
};

// The order matters: it indexes kColumnNames, and the reader computes with it. Star1 - Ball1 is
// the count of balls (5), DrawNumber - Star1 the count of stars (2), so balls and stars must stay
// consecutive and DrawNumber must follow the last star.
enum Column { DrawDate, Ball1, Ball2, Ball3, Ball4, Ball5, Star1, Star2, DrawNumber, ColumnCount };

constexpr std::array<std::string_view, ColumnCount> kColumnNames = {
    "date_de_tirage",        "boule_1", "boule_2", "boule_3", "boule_4", "boule_5", "etoile_1", "etoile_2",
    "annee_numero_de_tirage"};

// Where each column is; nothing when the line is not FDJ's header.
std::optional<std::array<std::size_t, ColumnCount>> readHeader(const std::vector<std::string>& fields)
{
    std::array<std::size_t, ColumnCount> columns{};
    // Columns are looked up by name, so their order and any further columns do not matter; one
    // missing name rejects the header.
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const std::string& field) {
            return sameTextIgnoringCase(field, kColumnNames[c]);
        });
        if (found == fields.end()) {
            return std::nullopt;
        }
        columns[c] = static_cast<std::size_t>(found - fields.begin());
    }
    return columns;
}

// The fields of a line without the empty one that the ';' ending it leaves: FDJ ends each row with a
// ';', and the header of some years too.
std::size_t fieldCount(const std::vector<std::string>& fields)
{
    // For example "a;b;" splits into three fields and counts as 2, the same as "a;b". Only one
    // empty field at the end is dropped.
    return !fields.empty() && fields.back().empty() ? fields.size() - 1 : fields.size();
}

// Accepts 13/02/2004 as well as 20040213, both giving 2004-02-13; empty when the field is neither.
std::string dateOf(std::string_view field)
{
    const std::string slashed = slashedDate(field, DateOrder::DayFirst);
    if (!slashed.empty()) {
        return slashed;
    }
    const std::string digits = isoDateFromDigits(field);
    return isIsoDate(digits) ? digits : std::string();
}

} // namespace

Expected<OfficialReading> readFdjCsv(std::string_view text, const OfficialGame& game)
{
    const GameShape& shape = game.shape;
    DrawCollector collector(OfficialFormat::Fdj, game, DrawCollector::Positions::Lines);
    std::optional<std::array<std::size_t, ColumnCount>> columns;
    std::size_t headerFields = 0;
    bool drawSeen = false;
    // walkHeadedCsvRows compares raw field counts and would refuse rows ending in ';' under a
    // header that does not, so the header is handled here with fieldCount.
    walkCsvRows(
        text, collector,
        [&](const CsvRow& row) {
            const std::vector<std::string>& fields = row.fields;
            if (!columns) {
                columns = readHeader(fields);
                if (!columns) {
                    collector.refuse(row.line, "this is not FDJ's EuroMillions header "
                                               "(annee_numero_de_tirage;..;date_de_tirage;..;boule_1;..): " +
                                                   quotedInput(row.text));
                    return;
                }
                headerFields = fieldCount(fields);
                collector.skip(row.line, "the header");
                return;
            }
            // This also guards the indexing below: the named columns all lie within the header's
            // fields, so a line with as many fields has each of them.
            if (fieldCount(fields) != headerFields) {
                collector.refuse(row.line, "the line has " + std::to_string(fieldCount(fields)) +
                                               " fields, where the header has " +
                                               std::to_string(headerFields));
                return;
            }
            if (sameTextIgnoringCase(fields[(*columns)[DrawDate]], kColumnNames[DrawDate])) {
                collector.skip(row.line, "the header again");
                return;
            }
            OfficialDraw draw;
            draw.date = dateOf(fields[(*columns)[DrawDate]]);
            if (draw.date.empty()) {
                collector.refuse(row.line, "the draw date " + quotedInput(fields[(*columns)[DrawDate]]) +
                                               " is no real date written DD/MM/YYYY");
                return;
            }
            // add checks the date again, but the rows skipped just below never reach add.
            if (!collector.takesDate(row.line, draw.date)) {
                return;
            }
            if (const std::string other = otherEraReason(kEuroMillionsEras, draw.date, shape);
                !other.empty()) {
                collector.skip(row.line, other);
                return;
            }
            // Set only past the era check, so it tells whether any line belonged to the wanted
            // matrix.
            drawSeen = true;
            std::string problem =
                readNumberField(fields[(*columns)[DrawNumber]], "draw number", draw.drawNumber);
            draw.numbers.assign(Star1 - Ball1, 0);
            // The loops stop as soon as `problem` is filled, so the first bad field is the one
            // reported.
            for (std::size_t n = 0; n < draw.numbers.size() && problem.empty(); ++n) {
                problem = readNumberField(fields[(*columns)[Ball1 + n]], "ball", draw.numbers[n]);
            }
            draw.second.assign(DrawNumber - Star1, 0);
            for (std::size_t s = 0; s < draw.second.size() && problem.empty(); ++s) {
                problem = readNumberField(fields[(*columns)[Star1 + s]], "star", draw.second[s]);
            }
            if (!problem.empty()) {
                collector.refuse(row.line, problem);
                return;
            }
            collector.add(row.line, std::move(draw));
        },
        ';');
    // Without columns and without a refusal, no line held anything, since the first one that does
    // either gives the columns or refuses the file.
    if (!columns && !collector.refused()) {
        collector.refuse(0, "the file is empty: it holds not even FDJ's header");
    } else if (!drawSeen && !collector.refused()) {
        // Reached when each row was skipped as another era's, and also when the header stands
        // alone.
        collector.refuse(0, "no line of the file is a draw of a " + shortShapeText(shape) +
                                " game: it is the results file of another game");
    }
    // No marks are passed, so two draws of one date with different numbers refuse the file.
    return collector.finish();
}

} // namespace kw::maintenance
