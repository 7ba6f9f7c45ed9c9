#include "core/views/frequency/numberchance.h"

#include "core/model/failure.h"
#include "core/statistics/figuretext.h"
#include "core/text/decimaltext.h"
#include "core/views/frequency/frequencyview.h"

#include <vector>

namespace kw::views {

namespace {

constexpr int kZWidth = 50;
constexpr int kPWidth = 62;
constexpr int kAdjustedPWidth = 70;
constexpr int kPDigits = 3;

int columnHeaded(const ViewTable& table, std::string_view heading)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).heading == heading) {
            return column;
        }
    }
    throw Failure("the table has no column " + std::string(heading));
}

ViewCell pCell(double p)
{
    return numberCell(statistics::significantText(p, kPDigits), p);
}

} // namespace

void appendChanceColumns(ViewTable& table, const statistics::NumberStatistics& statistics)
{
    if (table.rowCount() != static_cast<int>(statistics.numbers.size())) {
        throw Failure("the frequency table has " + std::to_string(table.rowCount()) + " rows for " +
                      std::to_string(statistics.numbers.size()) + " numbers");
    }
    const int first = table.columnCount();
    table.appendColumn({std::string(kZHeading), kZWidth});
    table.appendColumn({std::string(kPHeading), kPWidth});
    table.appendColumn({std::string(kAdjustedPHeading), kAdjustedPWidth});
    for (int row = 0; row < table.rowCount(); ++row) {
        const statistics::NumberFigures& figures = statistics.numbers[static_cast<std::size_t>(row)];
        ViewCell& z = table.cell(row, first) = numberCell(fixedText(figures.z, 2), figures.z);
        if (figures.z < 0) {
            z.font = kNegativeDifference;
        }
        table.cell(row, first + 1) = pCell(figures.p);
        ViewCell& adjusted = table.cell(row, first + 2) = pCell(figures.pHolm);
        adjusted.bold = figures.pHolm < statistics::kSignificanceLevel;
    }
}

void keepSignificantRows(ViewTable& table)
{
    const int adjusted = columnHeaded(table, kAdjustedPHeading);
    std::vector<int> kept;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.cell(row, adjusted).value.value_or(1) < statistics::kSignificanceLevel) {
            kept.push_back(row);
        }
    }
    table = table.withRows(kept);
}

} // namespace kw::views
