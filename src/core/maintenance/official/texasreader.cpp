#include "core/maintenance/official/texasreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <vector>

namespace kw::maintenance {

namespace {

constexpr std::string_view kGameName = "Lotto Texas";
constexpr std::size_t kFieldCount = 10;

// Reads one Lotto Texas line; why it is malformed, or empty.
std::string readDraw(const std::vector<std::string>& fields, OfficialDraw& draw)
{
    if (fields.size() != kFieldCount) {
        return "expected Lotto Texas, the month, day and year and six numbers";
    }
    // The fields come without the blanks around them.
    if (fields[3].size() != 4) {
        return "the year " + quotedInput(fields[3]) + " of the date " +
               quotedInput(fields[1] + "," + fields[2] + "," + fields[3]) +
               " is not written with four digits";
    }
    int month = 0;
    int day = 0;
    int year = 0;
    if (!readWholeField(fields[1], month) || !readWholeField(fields[2], day) ||
        !readWholeField(fields[3], year) || !isIsoDate(isoDate(year, month, day))) {
        return "the month, day and year " + quotedInput(fields[1] + "," + fields[2] + "," + fields[3]) +
               " are no real date";
    }
    draw.date = isoDate(year, month, day);
    for (std::size_t n = 0; n < 6; ++n) {
        if (std::string problem = readNumberField(fields[4 + n], "number", draw.numbers[n]);
            !problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace

Expected<OfficialReading> readTexasCsv(std::string_view text, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::Texas, game, DrawCollector::Positions::Lines);
    bool firstLine = true;
    bool gameSeen = false;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        const std::vector<std::string>& fields = row.fields;
        int month = 0;
        const bool header = firstLine && (fields.size() < 2 || !readWholeField(fields[1], month));
        firstLine = false;
        if (!sameTextIgnoringCase(fields[0], kGameName)) {
            collector.skip(row.line, header ? std::string("a header")
                                            : "a line of " + quotedInput(fields[0]) + ", not of Lotto Texas");
            return;
        }
        gameSeen = true;
        OfficialDraw draw;
        if (std::string problem = readDraw(fields, draw); !problem.empty()) {
            collector.refuse(row.line, problem);
            return;
        }
        if (draw.date >= kTexasBonusBallFirstDraw && draw.date <= kTexasBonusBallLastDraw) {
            collector.skip(row.line, "a Lotto Texas with Bonus Ball draw (five numbers and a bonus ball), no "
                                     "draw of a six-number game");
            return;
        }
        collector.add(row.line, std::move(draw));
    });
    if (firstLine && !collector.refused()) {
        collector.refuse(0, "the file is empty");
    } else if (!gameSeen && !collector.refused()) {
        collector.refuse(0, "no line of the file is a Lotto Texas draw: it is no lottotexas.csv");
    }
    return collector.finish();
}

} // namespace kw::maintenance
