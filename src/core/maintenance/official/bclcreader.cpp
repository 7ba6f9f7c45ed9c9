#include "core/maintenance/official/bclcreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialformat.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <array>

namespace kw::maintenance {

namespace {

enum Column { Product, DrawNumber, Sequence, DrawDate, FirstNumber, Bonus = FirstNumber + 6, ColumnCount };

constexpr std::array<std::string_view, ColumnCount> kColumnNames = {
    "PRODUCT",        "DRAW NUMBER",    "SEQUENCE NUMBER", "DRAW DATE",
    "NUMBER DRAWN 1", "NUMBER DRAWN 2", "NUMBER DRAWN 3",  "NUMBER DRAWN 4",
    "NUMBER DRAWN 5", "NUMBER DRAWN 6", "BONUS NUMBER"};

// Where each column is; false when the line is not BCLC's header.
bool readHeader(const std::vector<std::string>& fields, std::array<std::size_t, ColumnCount>& columns)
{
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const std::string& field) {
            return sameTextIgnoringCase(field, kColumnNames[c]);
        });
        if (found == fields.end()) {
            return false;
        }
        columns[c] = static_cast<std::size_t>(found - fields.begin());
    }
    return true;
}

} // namespace

Expected<OfficialReading> readBclcCsv(std::string_view text, const OfficialGame& game,
                                      std::string_view product)
{
    DrawCollector collector(OfficialFormat::Bclc, game, DrawCollector::Positions::Lines);
    if (isZipArchive(text)) {
        collector.refuse(0, "this is a zip archive: the 649.csv inside it must be read, not the archive");
        return collector.finish();
    }
    std::array<std::size_t, ColumnCount> columns{};
    std::size_t headerFields = 0;
    bool headerSeen = false;
    bool productSeen = false;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        const std::vector<std::string>& fields = row.fields;
        if (!headerSeen) {
            if (!readHeader(fields, columns)) {
                collector.refuse(row.line, "this is not BCLC's header \"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE "
                                           "NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\"..: " +
                                               quotedInput(row.text));
                return;
            }
            headerSeen = true;
            headerFields = fields.size();
            collector.skip(row.line, "the header");
            return;
        }
        if (std::string problem = fieldCountProblem(fields, headerFields, "the header has");
            !problem.empty()) {
            collector.refuse(row.line, problem);
            return;
        }
        const std::string& rowProduct = fields[columns[Product]];
        if (sameTextIgnoringCase(rowProduct, kColumnNames[Product])) {
            collector.skip(row.line, "the header again");
            return;
        }
        if (rowProduct != product) {
            collector.skip(row.line, "a draw of the product " + quotedInput(rowProduct) + ", not " +
                                         std::string(product));
            return;
        }
        productSeen = true;
        OfficialDraw draw;
        int sequence = 0;
        std::string problem = readNumberField(fields[columns[Sequence]], "sequence number", sequence);
        if (problem.empty()) {
            problem = readNumberField(fields[columns[DrawNumber]], "draw number", draw.drawNumber);
        }
        if (problem.empty() && sequence != 0) {
            collector.skip(row.line, "sequence number " + std::to_string(sequence) + " of draw " +
                                         std::to_string(draw.drawNumber) + ", not its main draw");
            return;
        }
        draw.date = fields[columns[DrawDate]];
        if (problem.empty() && !isIsoDate(draw.date)) {
            problem = "the draw date " + quotedInput(draw.date) + " is no real date written yyyy-mm-dd";
        }
        for (std::size_t n = 0; n < 6 && problem.empty(); ++n) {
            problem = readNumberField(fields[columns[FirstNumber + n]], "number", draw.numbers[n]);
        }
        int bonus = 0;
        if (problem.empty()) {
            problem = readNumberField(fields[columns[Bonus]], "bonus number", bonus);
            draw.bonus = {bonus};
        }
        if (!problem.empty()) {
            collector.refuse(row.line, problem);
            return;
        }
        collector.add(row.line, std::move(draw));
    });
    if (!headerSeen && !collector.refused()) {
        collector.refuse(0, "the file is empty: it holds not even BCLC's header");
    } else if (!productSeen && !collector.refused()) {
        collector.refuse(0, "the file holds no draw of the product " + std::string(product) +
                                ": it is the results file of another game");
    }
    return collector.finish();
}

} // namespace kw::maintenance
