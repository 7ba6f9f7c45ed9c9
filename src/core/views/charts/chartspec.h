#pragma once

#include "core/model/windowtext.h"
#include "core/views/rgb.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::views {

enum class SeriesKind { Bar, Line };

/// One point of a chart series: where it stands, the text the bottom axis shows for it, its colour.
struct ChartPoint {
    double x = 0;
    double y = 0;
    std::string label;
    Rgb colour;
};

/// One series of a chart, its points in ascending x.
struct ChartSeries {
    SeriesKind kind = SeriesKind::Line;
    std::string name;          ///< what a tooltip calls the series' values; may be empty
    int barWidthPercent = 0;   ///< bars: share of the room each bar of the series has
    int barOffsetPercent = 0;  ///< bars: moved right by this share of the bar's width (negative: left)
    bool marks = false;        ///< each point's value written at the point
    bool pointSymbols = false; ///< lines: a symbol at each point
    std::vector<ChartPoint> points;
};

/// The values an axis runs between.
struct AxisRange {
    double min = 0;
    double max = 0;

    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

/// A line of the legend beside a chart.
struct LegendEntry {
    std::string text;
    Rgb colour;
};

/// A chart view as plain data. Every chart of the program (statistical and trendline views) is built
/// as one of these; the chart widgets, the saved pictures, the printouts and the command line's chart
/// file only read it.
///
/// A paged chart shows `pointsPerPage` points of each series at a time: page p (from 1) holds the
/// points (p - 1) x P .. p x P - 1 of every series, and its bottom axis spans just those points.
struct ChartSpec {
    std::string title; ///< in English, as files and the command line write it
    /// The title as the window shows it, in the user's language; a chart without one shows `title`.
    WindowText titleText;
    std::vector<ChartSeries> series;
    std::optional<AxisRange> bottomAxis; ///< fixed; none: the points of the page on show
    std::optional<AxisRange> leftAxis;   ///< fixed; none: fitted to the points
    int bottomLabelAngle = 0;            ///< degrees the bottom axis labels are turned
    /// The chart on show keeps the angle its bottom labels already had; bottomLabelAngle is the angle
    /// of a chart drawn fresh.
    bool keepsLabelAngle = false;
    std::vector<LegendEntry> legend;
    int pointsPerPage = 0; ///< 0: not paged, every point on the one page
    int pageCount = 1;

    bool isPaged() const { return pointsPerPage > 0; }
};

/// The points of a series that the page (from 1) shows; all of them when the chart is not paged, none
/// for a page that does not exist.
std::vector<ChartPoint> pagePoints(const ChartSpec& chart, const ChartSeries& series, int page);

/// The bottom axis of the page: the fixed range, or half a step beyond the first and the last point of
/// the page; none when the page has no points and the axis is not fixed.
std::optional<AxisRange> bottomRange(const ChartSpec& chart, int page);

/// Where a bar stands. The bar series of a chart stand side by side in the unit of room around each
/// x, series by series from the left, each taking an equal part; a bar fills its width percent of
/// that part and is moved by its offset percent of its own width.
struct BarSpan {
    double left = 0;
    double right = 0;
};
BarSpan barSpan(const ChartSpec& chart, std::size_t seriesIndex, double x);

/// "2024-10-30\nSum: 118": what hovering a point of a series shows, the label of its x on the bottom
/// axis (or its own), then the series' name and the value.
std::string tooltipText(const ChartSpec& chart, std::size_t seriesIndex, const ChartPoint& point);

/// The label the bottom axis shows at x: the label of the first series' point there, if any.
std::string bottomLabelAt(const ChartSpec& chart, double x);

/// A chart value with at most `decimals` decimals and no trailing zeros: 12.2449, 3, -0.5.
std::string chartNumber(double value, int decimals);

} // namespace kw::views
