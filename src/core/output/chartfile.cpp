#include "core/output/chartfile.h"

#include <cstdio>

namespace kw::output {

namespace {

constexpr int kDecimals = 4;

std::string number(double value)
{
    return views::chartNumber(value, kDecimals);
}

std::string range(const views::AxisRange& axis)
{
    return number(axis.min) + ".." + number(axis.max);
}

std::string colourText(views::Rgb colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

} // namespace

std::string chartFile(const views::ChartSpec& chart)
{
    std::string out = "# title=" + chart.title + "\n";
    if (chart.leftAxis)
        out += "# axis=" + range(*chart.leftAxis) + "\n";
    if (chart.bottomAxis)
        out += "# bottom=" + range(*chart.bottomAxis) + "\n";
    if (chart.isPaged())
        out += "# pages=" + std::to_string(chart.pageCount) + "\n";
    out += "series,x,y,label,colour\n";
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const std::string prefix = std::to_string(s) + ",";
        for (const views::ChartPoint& point : chart.series[s].points)
            out += prefix + number(point.x) + "," + number(point.y) + "," + point.label + "," +
                   colourText(point.colour) + "\n";
    }
    return out;
}

} // namespace kw::output
