#include "core/views/base/baseview.h"

#include "core/metrics/drawmetrics.h"
#include "core/model/failure.h"
#include "core/text/numbertext.h"
#include "core/views/base/basecolumns.h"
#include "core/views/columnwidth.h"
#include "core/views/drawtext.h"
#include "core/views/viewcodes.h"

#include <stdexcept>

namespace kw::views {

namespace {

constexpr int kDateColumn = 0;
constexpr int kNumbersColumn = 1;
constexpr int kFirstMetricColumn = 3;
constexpr int kDateWidth = 52;

std::vector<ViewColumn> baseColumns(std::span<const BaseColumn> metricColumns)
{
    std::vector<ViewColumn> columns(kBaseColumnCount);
    columns[kDateColumn] = {"Date", kDateWidth, true, false, kWhite};
    // The numbers keep the rose the grid gets at start-up; the metric columns are repainted white.
    columns[kNumbersColumn] = {"Numbers", 116, true, true, kLightRose};
    // The bonus numbers take part in no analysis, so their column is never shown.
    columns[2] = {"Bouns", 43, false, false, kLightRose};
    for (int column = kFirstMetricColumn; column < kBaseColumnCount; ++column) {
        const auto used = static_cast<std::size_t>(column - kFirstMetricColumn);
        ViewColumn& target = columns[static_cast<std::size_t>(column)];
        if (used < metricColumns.size()) {
            target.heading = std::string(metricColumns[used].heading);
            target.visible = true;
        } else {
            target.visible = false;
        }
        target.width = widthForHeading(target.heading);
    }
    return columns;
}

} // namespace

ViewTable buildBaseView(const DrawList& newestFirst, const BaseViewRequest& request)
{
    const auto metricColumns = baseColumnsFor(request.view);
    if (metricColumns.empty())
        throw Failure("not a Base view code: " + std::to_string(numberOf(request.view)));
    if (request.interval < 1)
        throw Failure("the interval must be at least 1");

    ViewTable table(baseColumns(metricColumns));
    const auto interval = static_cast<std::size_t>(request.interval);
    const int rows = static_cast<int>(newestFirst.size() / interval);
    table.setRowCount(rows);

    const auto bounds = metrics::boundariesFor(request.ballCount);
    // Row by row from the bottom: the newest draw, then every interval-th older one.
    for (int row = rows - 1, drawIndex = 0; row >= 0; --row, drawIndex += request.interval) {
        const Draw& draw = newestFirst[static_cast<std::size_t>(drawIndex)];
        const Combination numbers = sixNumbers(draw);
        const auto drawMetrics = metrics::computeMetrics(numbers, bounds);
        const BaseRowInput input{numbers, drawMetrics, bounds};
        if (sharesItsDate(newestFirst, static_cast<std::size_t>(drawIndex))) {
            table.cell(row, kDateColumn).text = withRoundMark(shortDate(draw.date), draw.round);
            table.column(kDateColumn).width = kDateWidth + kRoundMarkWidth;
        } else {
            table.cell(row, kDateColumn).text = shortDate(draw.date);
        }
        table.cell(row, kNumbersColumn).text = numbersText(numbers);
        for (std::size_t used = 0; used < metricColumns.size(); ++used)
            table.cell(row, kFirstMetricColumn + static_cast<int>(used)).text =
                metricColumns[used].text(input);
    }
    return table;
}

} // namespace kw::views
