#include "core/maintenance/official/tattsreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <vector>

namespace kw::maintenance {

namespace {

constexpr std::size_t kDateField = 1;
constexpr std::size_t kFirstNumberField = 2;
constexpr std::size_t kFirstSupplementaryField = 8;
constexpr std::size_t kFirstDividendField = 10;
constexpr std::size_t kMostDivisions = 6;

// Reads one draw line; why it is malformed, or empty.
std::string readDraw(const std::vector<std::string>& fields, OfficialDraw& draw)
{
    if (fields.size() < kFirstDividendField || fields.size() > kFirstDividendField + kMostDivisions) {
        return "the line has " + std::to_string(fields.size()) +
               " fields, where a Tattslotto line has a draw number, a date, six numbers, two supplementary "
               "numbers and the dividends of at most six divisions";
    }
    if (std::string problem = readNumberField(fields[0], "draw number", draw.drawNumber); !problem.empty()) {
        return problem;
    }
    draw.date = isoDateFromDigits(fields[kDateField]);
    if (!isIsoDate(draw.date)) {
        return "the date " + quotedInput(fields[kDateField]) + " is no real date written yyyymmdd";
    }
    for (std::size_t n = 0; n < 6; ++n) {
        if (std::string problem = readNumberField(fields[kFirstNumberField + n], "number", draw.numbers[n]);
            !problem.empty()) {
            return problem;
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        int supplementary = 0;
        if (std::string problem =
                readNumberField(fields[kFirstSupplementaryField + s], "supplementary number", supplementary);
            !problem.empty()) {
            return problem;
        }
        draw.bonus.push_back(supplementary);
    }
    for (std::size_t f = kFirstDividendField; f < fields.size(); ++f) {
        if (fields[f].empty()) {
            continue;
        }
        PrizeTier tier;
        tier.rank = static_cast<int>(f - kFirstDividendField) + 1;
        tier.label = "Division " + std::to_string(tier.rank);
        if (!readAmountCents(fields[f], tier.amountCents)) {
            return "the dividend " + quotedInput(fields[f]) + " of " + tier.label + " is no amount";
        }
        draw.prizes.push_back(std::move(tier));
    }
    return {};
}

} // namespace

Expected<OfficialReading> readTattsCsv(std::string_view text, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::Tatts, game, DrawCollector::Positions::Lines);
    bool firstLine = true;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        int drawNumber = 0;
        // The layout has no header, but a file saved by a spreadsheet may have gained one.
        if (firstLine && !readWholeField(row.fields[0], drawNumber)) {
            firstLine = false;
            collector.skip(row.line, "a header");
            return;
        }
        firstLine = false;
        OfficialDraw draw;
        if (std::string problem = readDraw(row.fields, draw); !problem.empty()) {
            collector.refuse(row.line, problem);
            return;
        }
        collector.add(row.line, std::move(draw));
    });
    if (firstLine && !collector.refused()) {
        collector.refuse(0, "the file is empty");
    }
    return collector.finish();
}

} // namespace kw::maintenance
