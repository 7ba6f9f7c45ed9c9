#include "core/views/advanced/advancedview.h"

#include "core/model/failure.h"
#include "core/text/numbertext.h"
#include "core/views/advanced/advancedmetric.h"
#include "core/views/columnwidth.h"
#include "core/views/drawtext.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <stdexcept>

namespace kw::views {

namespace {

constexpr int kDateColumn = 0;
constexpr int kNumbersColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kMaxValueColumns = kAdvancedColumnCount - kFirstValueColumn;
constexpr int kDateWidth = 51;

int valueColumnCount(const AdvancedMetric& metric)
{
    return std::clamp(metric.lastValue - metric.firstValue + 1, 0, kMaxValueColumns);
}

std::vector<ViewColumn> advancedColumns(const AdvancedMetric& metric, int valueColumns)
{
    std::vector<ViewColumn> columns(kAdvancedColumnCount);
    columns[kDateColumn] = {"Date", kDateWidth, true, false, kWhite};
    columns[kNumbersColumn] = {"", 116, true, false, kWhite};
    for (int column = kFirstValueColumn; column < kAdvancedColumnCount; ++column) {
        ViewColumn& target = columns[static_cast<std::size_t>(column)];
        const int offset = column - kFirstValueColumn;
        target.visible = offset < valueColumns;
        if (target.visible)
            target.heading = metric.heading(metric.firstValue + offset);
        target.width = widthForHeading(target.heading);
    }
    return columns;
}

} // namespace

ViewTable buildAdvancedView(const DrawList& oldestFirst, const AdvancedViewRequest& request)
{
    const auto metric = advancedMetricFor(request.view, request.ballCount);
    if (!metric)
        throw Failure("not an Advanced view code: " + std::to_string(numberOf(request.view)));

    const int valueColumns = valueColumnCount(*metric);
    ViewTable table(advancedColumns(*metric, valueColumns));
    table.setRowCount(static_cast<int>(oldestFirst.size()));

    const auto bounds = metrics::boundariesFor(request.ballCount);
    // Draws since each value last occurred; a value not yet seen in the range counts from its start.
    std::vector<int> absence(static_cast<std::size_t>(valueColumns), 0);
    for (int row = 0; row < table.rowCount(); ++row) {
        const Draw& draw = oldestFirst[static_cast<std::size_t>(row)];
        if (sharesItsDate(oldestFirst, static_cast<std::size_t>(row))) {
            table.cell(row, kDateColumn).text = withRoundMark(shortDate(draw.date), draw.round);
            table.column(kDateColumn).width = kDateWidth + kRoundMarkWidth;
        } else {
            table.cell(row, kDateColumn).text = shortDate(draw.date);
        }
        const Combination numbers = sixNumbers(draw);
        table.cell(row, kNumbersColumn).text = numbersText(numbers);
        const std::uint64_t hits = metric->hits(numbers, metrics::computeMetrics(numbers, bounds));
        for (int offset = 0; offset < valueColumns; ++offset) {
            const int value = metric->firstValue + offset;
            ViewCell& cell = table.cell(row, kFirstValueColumn + offset);
            int& counter = absence[static_cast<std::size_t>(offset)];
            if (value >= 0 && value < 64 && (hits >> value & 1U) != 0) {
                counter = 0;
                cell.text = std::to_string(value);
                cell.background = metric->hitColour;
                cell.font = kWhite;
                cell.bold = true;
            } else {
                ++counter;
                cell.text = std::to_string(counter);
            }
        }
    }
    return table;
}

} // namespace kw::views
