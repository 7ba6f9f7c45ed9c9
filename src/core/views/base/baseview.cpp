#include "core/views/base/baseview.h"

#include "core/metrics/drawmetrics.h"
#include "core/model/failure.h"
#include "core/model/windowtext.h"
#include "core/text/numbertext.h"
#include "core/views/base/basecolumns.h"
#include "core/views/columnwidth.h"
#include "core/views/drawshapecheck.h"
#include "core/views/drawtext.h"
#include "core/views/viewcodes.h"

#include <stdexcept>

namespace kw::views {

namespace {

constexpr int kDateColumn = 0;
constexpr int kNumbersColumn = 1;
constexpr int kBonusColumn = 2;
/// A game of another shape than pick-six: its second drum's column.
constexpr int kSecondDrumColumn = 3;
constexpr int kDateWidth = 52;

/// Where the columns of a game's shape stand.
struct BaseLayout {
    bool pickSix = true;
    int firstMetricColumn = 3;
    int columnCount = kBaseColumnCount;
};

BaseLayout layoutOf(const GameShape& shape)
{
    if (shape.isPickSix())
        return {};
    return {false, kSecondDrumColumn + 1, kBaseColumnCount + 1};
}

std::vector<ViewColumn> baseColumns(const GameShape& shape, const BaseLayout& layout,
                                    std::span<const BaseColumn> metricColumns)
{
    std::vector<ViewColumn> columns(static_cast<std::size_t>(layout.columnCount));
    columns[kDateColumn] = {KW_TRANSLATE_NOOP("Analysis", "Date").english, kDateWidth, true, false, kWhite};
    // The numbers keep the rose the grid gets at start-up; the metric columns are repainted white.
    columns[kNumbersColumn] = {KW_TRANSLATE_NOOP("Analysis", "Numbers").english, 116, true, true, kLightRose};
    if (layout.pickSix) {
        // The bonus numbers take part in no analysis, so a pick-six game never shows them.
        columns[kBonusColumn] = {KW_TRANSLATE_NOOP("Analysis", "Bouns").english, 43, false, false,
                                 kLightRose};
    } else {
        columns[kBonusColumn] = {KW_TRANSLATE_NOOP("Analysis", "Bonus").english, 0, shape.bonusCount > 0,
                                 false, kLightRose};
        columns[kSecondDrumColumn] = {KW_TRANSLATE_NOOP("Analysis", "2nd Drum").english, 0,
                                      shape.hasSecondDrum(), false, kLightRose};
    }
    for (int column = layout.firstMetricColumn; column < layout.columnCount; ++column) {
        const auto used = static_cast<std::size_t>(column - layout.firstMetricColumn);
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

    const BaseLayout layout = layoutOf(request.shape);
    ViewTable table(baseColumns(request.shape, layout, metricColumns));
    const auto interval = static_cast<std::size_t>(request.interval);
    const int rows = static_cast<int>(newestFirst.size() / interval);
    table.setRowCount(rows);

    const auto bounds = metrics::boundariesFor(request.shape.ballCount);
    // Row by row from the bottom: the newest draw, then every interval-th older one.
    for (int row = rows - 1, drawIndex = 0; row >= 0; --row, drawIndex += request.interval) {
        const Draw& draw = newestFirst[static_cast<std::size_t>(drawIndex)];
        requireMainNumbers(draw, request.shape.main());
        const auto drawMetrics = metrics::computeMetrics(draw.numbers, bounds);
        const BaseRowInput input{draw.numbers, drawMetrics, bounds};
        if (sharesItsDate(newestFirst, static_cast<std::size_t>(drawIndex))) {
            table.cell(row, kDateColumn).text = withRoundMark(shortDate(draw.date), draw.round);
            table.column(kDateColumn).width = kDateWidth + kRoundMarkWidth;
        } else {
            table.cell(row, kDateColumn).text = shortDate(draw.date);
        }
        table.cell(row, kNumbersColumn).text = numbersText(draw.numbers);
        if (!layout.pickSix) {
            table.cell(row, kBonusColumn).text = bonusText(draw.bonus);
            table.cell(row, kSecondDrumColumn).text = secondDrumText(draw.second);
        }
        for (std::size_t used = 0; used < metricColumns.size(); ++used)
            table.cell(row, layout.firstMetricColumn + static_cast<int>(used)).text =
                metricColumns[used].text(input);
    }
    if (!layout.pickSix)
        fitColumnsToText(table);
    return table;
}

} // namespace kw::views
