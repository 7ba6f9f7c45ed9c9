#include "core/views/advanced/advancedview.h"

#include "core/model/failure.h"
#include "core/model/windowtext.h"
#include "core/text/numbertext.h"
#include "core/views/advanced/advancedmetric.h"
#include "core/views/columnwidth.h"
#include "core/views/drawshapecheck.h"
#include "core/views/drawtext.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <stdexcept>

namespace kw::views {

namespace {

constexpr int kDateColumn = 0;
constexpr int kNumbersColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kDateWidth = 51;

int valueColumnCount(const AdvancedMetric& metric)
{
    return std::max(metric.lastValue - metric.firstValue + 1, 0);
}

std::vector<ViewColumn> advancedColumns(const AdvancedMetric& metric, int valueColumns)
{
    const int columnCount = std::max(kAdvancedColumnCount, kFirstValueColumn + valueColumns);
    std::vector<ViewColumn> columns(static_cast<std::size_t>(columnCount));
    columns[kDateColumn] = {KW_TRANSLATE_NOOP("Analysis", "Date").english, kDateWidth, true, false, kWhite};
    columns[kNumbersColumn] = {"", 116, true, false, kWhite};
    for (int column = kFirstValueColumn; column < columnCount; ++column) {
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
    const auto metric = advancedMetricFor(request.view, request.shape);
    if (!metric)
        throw Failure("not an Advanced view code: " + std::to_string(numberOf(request.view)));
    requireView(request.shape, request.view);

    const int valueColumns = valueColumnCount(*metric);
    ViewTable table(advancedColumns(*metric, valueColumns));
    table.setRowCount(static_cast<int>(oldestFirst.size()));

    const auto bounds = metrics::boundariesFor(request.shape.ballCount);
    // Draws since each value last occurred; a value not yet seen in the range counts from its start.
    std::vector<int> absence(static_cast<std::size_t>(valueColumns), 0);
    for (int row = 0; row < table.rowCount(); ++row) {
        const Draw& draw = oldestFirst[static_cast<std::size_t>(row)];
        requireMainNumbers(draw, request.shape.main());
        if (sharesItsDate(oldestFirst, static_cast<std::size_t>(row))) {
            table.cell(row, kDateColumn).text = withRoundMark(shortDate(draw.date), draw.round);
            table.column(kDateColumn).width = kDateWidth + kRoundMarkWidth;
        } else {
            table.cell(row, kDateColumn).text = shortDate(draw.date);
        }
        if (metric->readsSecondDrum) {
            requireSecondNumbers(draw, request.shape.second());
            table.cell(row, kNumbersColumn).text = secondDrumText(draw.second);
        } else {
            table.cell(row, kNumbersColumn).text = numbersText(draw.numbers);
        }
        const DrawValues hits = metric->hits(draw, metrics::computeMetrics(draw.numbers, bounds));
        for (int offset = 0; offset < valueColumns; ++offset) {
            const int value = metric->firstValue + offset;
            ViewCell& cell = table.cell(row, kFirstValueColumn + offset);
            int& counter = absence[static_cast<std::size_t>(offset)];
            if (holds(hits, value)) {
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
    if (!request.shape.isPickSix())
        fitColumnsToText(table);
    return table;
}

} // namespace kw::views
