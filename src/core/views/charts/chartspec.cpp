#include "core/views/charts/chartspec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kw::views {

std::vector<ChartPoint> pagePoints(const ChartSpec& chart, const ChartSeries& series, int page)
{
    if (!chart.isPaged())
        return series.points;
    if (page < 1 || page > chart.pageCount)
        return {};
    const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(chart.pointsPerPage);
    if (first >= series.points.size())
        return {};
    const std::size_t last =
        std::min(series.points.size(), first + static_cast<std::size_t>(chart.pointsPerPage));
    return {series.points.begin() + static_cast<std::ptrdiff_t>(first),
            series.points.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::optional<AxisRange> bottomRange(const ChartSpec& chart, int page)
{
    if (chart.bottomAxis)
        return chart.bottomAxis;
    std::optional<AxisRange> range;
    for (const ChartSeries& series : chart.series) {
        for (const ChartPoint& point : pagePoints(chart, series, page)) {
            if (!range)
                range = AxisRange{point.x, point.x};
            range->min = std::min(range->min, point.x);
            range->max = std::max(range->max, point.x);
        }
    }
    if (range) {
        range->min -= 0.5;
        range->max += 0.5;
    }
    return range;
}

BarSpan barSpan(const ChartSpec& chart, std::size_t seriesIndex, double x)
{
    int barSeries = 0;
    int slot = 0;
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        if (chart.series[i].kind != SeriesKind::Bar)
            continue;
        if (i < seriesIndex)
            ++slot;
        ++barSeries;
    }
    const ChartSeries& series = chart.series.at(seriesIndex);
    const double part = 1.0 / std::max(barSeries, 1);
    const double width = part * series.barWidthPercent / 100.0;
    const double centre = x - 0.5 + part * (slot + 0.5) + width * series.barOffsetPercent / 100.0;
    return {centre - width / 2, centre + width / 2};
}

std::string bottomLabelAt(const ChartSpec& chart, double x)
{
    if (chart.series.empty())
        return {};
    const auto& points = chart.series.front().points;
    const auto found =
        std::find_if(points.begin(), points.end(), [x](const ChartPoint& point) { return point.x == x; });
    return found == points.end() ? std::string() : found->label;
}

std::string tooltipText(const ChartSpec& chart, std::size_t seriesIndex, const ChartPoint& point)
{
    const ChartSeries& series = chart.series.at(seriesIndex);
    std::string text = bottomLabelAt(chart, point.x);
    if (text.empty())
        text = point.label;
    if (!text.empty())
        text += '\n';
    if (!series.name.empty())
        text += series.name + ": ";
    return text + chartNumber(point.y, 2);
}

std::string chartNumber(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace kw::views
