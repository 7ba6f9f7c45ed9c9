#include "core/output/gridreport.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kw::output {

namespace {

// 8 point, the report's title font, in report units.
constexpr double kTitleFontSize = 8.0 * 96 / 72;
// The grids' own font.
constexpr double kCellFontSize = 11;
constexpr double kTitleHeight = 22;
constexpr double kLineHeight = 18;
constexpr double kGap = 6;
constexpr double kCellPadding = 2;
constexpr views::Rgb kHeadingFill{240, 240, 240};
constexpr views::Rgb kGridLine{160, 160, 160};
constexpr views::Rgb kRule{96, 96, 96};

struct PageRows {
    int first = 0;
    int count = 0;
};

// Everything of the grid scaled to the paper: a grid wider than the paper is printed smaller.
struct Metrics {
    std::vector<int> columns; // the visible ones
    double scale = 1;
    double rowBar = 0;
    double heading = 0;
    double row = 0;
    double font = 0;
};

double widthOf(const GridReport& report)
{
    double width = report.rowBarWidth;
    for (const views::ViewColumn& column : report.table.columns())
        width += column.visible ? column.width : 0;
    return width;
}

Metrics metricsOf(const GridReport& report, double printableWidth)
{
    Metrics metrics;
    for (int column = 0; column < report.table.columnCount(); ++column) {
        if (report.table.column(column).visible)
            metrics.columns.push_back(column);
    }
    const double width = widthOf(report);
    metrics.scale = width > printableWidth ? printableWidth / width : 1.0;
    metrics.rowBar = report.rowBarWidth * metrics.scale;
    metrics.heading = kPrintHeadingHeight * metrics.scale;
    metrics.row = kPrintRowHeight * metrics.scale;
    metrics.font = kCellFontSize * metrics.scale;
    return metrics;
}

double headerTop(const Box& area, bool firstPage)
{
    return area.top + (firstPage ? kTitleHeight : 0);
}

double rowsTop(const Box& area, bool firstPage, const Metrics& metrics)
{
    return headerTop(area, firstPage) + kLineHeight + kGap + metrics.heading;
}

void addCell(ReportPage& page, const Box& box, views::Rgb fill, PageText text)
{
    page.boxes.push_back({box, fill, kGridLine});
    if (text.text.empty())
        return;
    text.box = {box.left + kCellPadding, box.top, std::max(0.0, box.width - 2 * kCellPadding), box.height};
    page.texts.push_back(std::move(text));
}

void addHeader(ReportPage& page, const Box& area, bool firstPage, const std::string& title,
               const std::string& printTime, int number, int pageCount)
{
    if (firstPage) {
        page.texts.push_back({title,
                              {area.left, area.top, area.width, kTitleHeight},
                              TextAlign::Centre,
                              kTitleFontSize,
                              true});
    }
    const double top = headerTop(area, firstPage);
    const double half = area.width / 2;
    page.texts.push_back({std::string(kPrintTimeLabel) + printTime,
                          {area.left, top, half, kLineHeight},
                          TextAlign::Left,
                          kTitleFontSize});
    page.texts.push_back({pageLabel(number, pageCount),
                          {area.left + half, top, half, kLineHeight},
                          TextAlign::Right,
                          kTitleFontSize});
    page.boxes.push_back({{area.left, top + kLineHeight, area.width, 0.75}, kRule, std::nullopt});
}

void addRows(ReportPage& page, const GridReport& report, const Metrics& metrics, const Box& area, double top,
             PageRows rows)
{
    const views::ViewTable& table = report.table;
    const TextAlign cellAlign = report.centred ? TextAlign::Centre : TextAlign::Left;
    const auto addLine = [&](double y, double height, int row) {
        double x = area.left;
        if (metrics.rowBar > 0) {
            page.boxes.push_back({{x, y, metrics.rowBar, height}, kHeadingFill, kGridLine});
            x += metrics.rowBar;
        }
        for (const int column : metrics.columns) {
            const double width = table.column(column).width * metrics.scale;
            const Box box{x, y, width, height};
            if (row < 0) {
                addCell(page, box, kHeadingFill,
                        {table.column(column).heading, {}, TextAlign::Centre, metrics.font, false, true});
            } else {
                const views::ViewCell& cell = table.cell(row, column);
                addCell(
                    page, box, table.backgroundOf(row, column),
                    {cell.text, {}, cellAlign, metrics.font, table.isBold(row, column), false, cell.font});
            }
            x += width;
        }
    };
    addLine(top - metrics.heading, metrics.heading, -1);
    for (int i = 0; i < rows.count; ++i)
        addLine(top + i * metrics.row, metrics.row, rows.first + i);
}

/// The room the table's note takes above the record count, wrapped to the width: its lines, counted
/// generously (a character of the title font is taken as wide as 0.6 of its height), and one more.
double noteHeight(const GridReport& report, double width)
{
    constexpr double kCharacterWidth = 0.6 * kTitleFontSize;
    const std::size_t length = report.table.note().size();
    if (length == 0)
        return 0;
    return (std::ceil(double(length) * kCharacterWidth / width) + 1) * kLineHeight;
}

void addSummary(ReportPage& page, const Box& area, double top, const GridReport& report, int records)
{
    if (const double height = noteHeight(report, area.width); height > 0) {
        page.texts.push_back({report.table.note(),
                              {area.left, top, area.width, height},
                              TextAlign::Left,
                              kTitleFontSize,
                              false,
                              true});
        top += height;
    }
    page.texts.push_back({recordCountText(records),
                          {area.left, top, area.width, kLineHeight},
                          TextAlign::Left,
                          kTitleFontSize});
    page.texts.push_back({std::string(kEndLabel),
                          {area.left, top + kLineHeight, area.width, kLineHeight},
                          TextAlign::Centre,
                          kTitleFontSize,
                          true});
}

} // namespace

std::string pageLabel(int page, int pageCount)
{
    return std::string(kPageLabel) + std::to_string(page) + " of " + std::to_string(pageCount);
}

std::string recordCountText(int records)
{
    return std::to_string(records) + std::string(kRecordCountLabel);
}

ReportDocument layoutGridReport(const GridReport& report)
{
    // A grid wider than the paper is turned across it.
    const bool landscape = widthOf(report) > a4Paper(false).printable().width;
    ReportDocument document{a4Paper(landscape), {}};
    const Box area = document.paper.printable();
    const Metrics metrics = metricsOf(report, area.width);
    const int total = report.table.rowCount();

    // Rows page by page; an empty grid still prints its headings on one page.
    std::vector<PageRows> pages;
    int next = 0;
    do {
        const bool first = pages.empty();
        const int fit =
            std::max(1, int(std::floor((area.bottom() - rowsTop(area, first, metrics)) / metrics.row)));
        const int count = std::min(fit, total - next);
        pages.push_back({next, count});
        next += count;
    } while (next < total);

    // The note, the record count and the end label follow the last row, on a page of their own if
    // need be.
    const PageRows& last = pages.back();
    double summaryTop = rowsTop(area, pages.size() == 1, metrics) + last.count * metrics.row + kGap;
    const bool summaryPage = summaryTop + noteHeight(report, area.width) + 2 * kLineHeight > area.bottom();
    const int pageCount = int(pages.size()) + (summaryPage ? 1 : 0);

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool first = i == 0;
        ReportPage page;
        addHeader(page, area, first, report.title, report.printTime, int(i) + 1, pageCount);
        addRows(page, report, metrics, area, rowsTop(area, first, metrics), pages[i]);
        document.pages.push_back(std::move(page));
    }
    if (summaryPage) {
        ReportPage page;
        addHeader(page, area, false, report.title, report.printTime, pageCount, pageCount);
        document.pages.push_back(std::move(page));
        summaryTop = headerTop(area, false) + kLineHeight + kGap;
    }
    addSummary(document.pages.back(), area, summaryTop, report, report.records.value_or(total));
    return document;
}

} // namespace kw::output
