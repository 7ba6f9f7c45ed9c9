#include "core/maintenance/official/bclcreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/gameeras.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialformat.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <array>
#include <span>

namespace kw::maintenance {

namespace {

enum Column { Product, DrawNumber, Sequence, DrawDate, Bonus, ColumnCount };

constexpr std::array<std::string_view, ColumnCount> kColumnNames = {
    "PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE", "BONUS NUMBER"};

// Lotto Max was drawn as 7/49 until its matrix became 7/50.
constexpr GameEra kLottoMaxEras[] = {
    {"2009-09-25", "2019-05-13", {7, 49, 1, 0, 0}},
    {"2019-05-14", "", {7, 50, 1, 0, 0}},
};

/// The shapes a product has drawn; none where it has always drawn one.
std::span<const GameEra> erasOf(std::string_view product)
{
    return product == kBclcLottoMax ? std::span<const GameEra>(kLottoMaxEras) : std::span<const GameEra>();
}

/// Where each column is, "NUMBER DRAWN 1".."NUMBER DRAWN k" after the others; the name of the first
/// column the line lacks, or empty.
std::string readHeader(const std::vector<std::string>& fields, int mainCount,
                       std::vector<std::size_t>& columns)
{
    std::vector<std::string> names(kColumnNames.begin(), kColumnNames.end());
    for (int n = 1; n <= mainCount; ++n) {
        names.push_back("NUMBER DRAWN " + std::to_string(n));
    }
    columns.clear();
    for (const std::string& name : names) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const std::string& field) {
            return sameTextIgnoringCase(field, name);
        });
        if (found == fields.end()) {
            return name;
        }
        columns.push_back(static_cast<std::size_t>(found - fields.begin()));
    }
    return {};
}

} // namespace

Expected<OfficialReading> readBclcCsv(std::string_view text, const OfficialGame& game,
                                      std::string_view product)
{
    const GameShape& shape = game.shape;
    DrawCollector collector(product == kBclcLottoMax ? OfficialFormat::LottoMax : OfficialFormat::Bclc, game,
                            DrawCollector::Positions::Lines);
    if (isZipArchive(text)) {
        collector.refuse(0, "this is a zip archive: the " +
                                std::string(product == kBclcLottoMax ? "LOTTOMAX" : "649") +
                                ".csv inside it must be read, not the archive");
        return collector.finish();
    }
    std::vector<std::size_t> columns;
    std::size_t headerFields = 0;
    const std::span<const GameEra> eras = erasOf(product);
    bool headerSeen = false;
    bool productSeen = false;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        const std::vector<std::string>& fields = row.fields;
        if (!headerSeen) {
            if (const std::string missing = readHeader(fields, shape.mainCount, columns); !missing.empty()) {
                const bool bclc = readHeader(fields, 1, columns).empty();
                collector.refuse(row.line,
                                 bclc ? "BCLC's header has no column " + missing +
                                            ": the file is not of a game of " +
                                            countWord(std::size_t(shape.mainCount)) + " numbers"
                                      : "this is not BCLC's header \"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE "
                                        "NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\"..: " +
                                            quotedInput(row.text));
                return;
            }
            // A draw of more numbers than the game's is no draw of it, rather than its first k numbers.
            if (std::vector<std::size_t> more; readHeader(fields, shape.mainCount + 1, more).empty()) {
                collector.refuse(row.line, "BCLC's header has a column NUMBER DRAWN " +
                                               std::to_string(shape.mainCount + 1) +
                                               ": the file is of a game of more than " +
                                               countWord(std::size_t(shape.mainCount)) + " numbers");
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
        if (problem.empty() && !eras.empty()) {
            if (!collector.takesDate(row.line, draw.date)) {
                return;
            }
            if (const std::string other = otherEraReason(eras, draw.date, shape); !other.empty()) {
                collector.skip(row.line, other);
                return;
            }
        }
        draw.numbers.assign(std::size_t(shape.mainCount), 0);
        for (std::size_t n = 0; n < draw.numbers.size() && problem.empty(); ++n) {
            problem = readNumberField(fields[columns[ColumnCount + n]], "number", draw.numbers[n]);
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
