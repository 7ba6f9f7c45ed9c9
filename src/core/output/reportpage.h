#pragma once

#include "core/views/rgb.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::output {

/// A rectangle on a printed page in report units, pixels of 1/96 inch, from the paper's top left
/// corner. The grids' widths and heights are given in the same pixels, so a grid prints at the size
/// it has on screen.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

enum class TextAlign { Left, Centre, Right };

/// A text of a page, drawn inside its box: vertically centred and clipped to the box.
struct PageText {
    std::string text;
    Box box;
    TextAlign align = TextAlign::Left;
    double size = 11; ///< font height in report units
    bool bold = false;
    bool wrap = false; ///< broken at blanks into lines that fit the box's width
    views::Rgb colour = views::kBlack;
};

/// A rectangle of a page, filled and framed by a thin line where it has the colours for that.
struct PageBox {
    Box box;
    std::optional<views::Rgb> fill;
    std::optional<views::Rgb> frame;
};

/// One printed page as plain data, painted back to front: the boxes, then the texts. A chart page
/// names the box the chart is drawn into.
struct ReportPage {
    std::vector<PageBox> boxes;
    std::vector<PageText> texts;
    std::optional<Box> chart;
};

/// The paper every report is printed on, in report units: its size and the report's margins.
struct Paper {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool landscape = false;

    /// What lies inside the margins.
    Box printable() const { return {left, top, width - left - right, height - top - bottom}; }
};

/// A4 with the report's margins: 7 mm left, right and top, 15 mm at the bottom.
Paper a4Paper(bool landscape);

/// A report laid out on its paper, page by page.
struct ReportDocument {
    Paper paper;
    std::vector<ReportPage> pages;
};

} // namespace kw::output
