#include "core/output/chartreport.h"

#include <algorithm>

namespace kw::output {

namespace {

constexpr double kLegendHeight = 22;
constexpr double kSwatchWidth = 24;
constexpr double kSwatchHeight = 12;
constexpr double kSwatchGap = 6;
constexpr double kLegendFontSize = 11;

} // namespace

ReportDocument layoutChartPage(const std::vector<views::LegendEntry>& legend)
{
    ReportDocument document{a4Paper(true), {}};
    const Box area = document.paper.printable();
    ReportPage page;
    if (legend.empty()) {
        page.chart = area;
    } else {
        page.chart = Box{area.left, area.top, area.width, area.height - kLegendHeight};
        // Each entry in an equal share of the line: its colour, then its text.
        const double slot = area.width / double(legend.size());
        const double top = area.bottom() - kLegendHeight;
        for (std::size_t i = 0; i < legend.size(); ++i) {
            const double left = area.left + slot * double(i);
            const Box swatch{left, top + (kLegendHeight - kSwatchHeight) / 2, kSwatchWidth, kSwatchHeight};
            page.boxes.push_back({swatch, legend[i].colour, views::kBlack});
            const double textLeft = swatch.right() + kSwatchGap;
            page.texts.push_back({legend[i].text,
                                  {textLeft, top, std::max(0.0, left + slot - textLeft), kLegendHeight},
                                  TextAlign::Left,
                                  kLegendFontSize});
        }
    }
    document.pages.push_back(std::move(page));
    return document;
}

} // namespace kw::output
