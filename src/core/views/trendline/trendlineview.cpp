#include "core/views/trendline/trendlineview.h"

#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/metrictable.h"
#include "core/model/failure.h"
#include "core/views/drawshapecheck.h"
#include "core/views/drawtext.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kw::views {

namespace {

using metrics::DrawMetrics;
using metrics::Metric;
using Value = int (*)(const DrawMetrics&);
using C = ViewCode;

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kOrange{255, 127, 0};
constexpr Rgb kPink{255, 0, 127};
constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kDarkOrange{255, 119, 0};
constexpr Rgb kFuchsia{255, 0, 255};
constexpr Rgb kLightOrange{255, 136, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kAzure{0, 136, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBrightOrange{255, 128, 0};
constexpr Rgb kViolet{128, 0, 255};
constexpr Rgb kTeal{0, 128, 128};

// A line keeps the colour of its place in line order, whichever series carries it.
constexpr std::array kLineColours{kRed, kBlue, kGreen, kYellow, kBrightOrange, kViolet, kTeal};

// The numbers by rank, of five, six and seven numbers; an odd count has a middle number.
constexpr std::array kFiveNumberLines{
    std::string_view("Min. Number"),   std::string_view("2nd Min. Number"),
    std::string_view("Middle Number"), std::string_view("2nd Max. Number"),
    std::string_view("Max. Number"),
};
constexpr std::array kNumberLines{
    std::string_view("Min. Number"),     std::string_view("2nd Min. Number"),
    std::string_view("3rd Min. Number"), std::string_view("3rd Max. Number"),
    std::string_view("2nd Max. Number"), std::string_view("Max. Number"),
};
constexpr std::array kSevenNumberLines{
    std::string_view("Min. Number"),     std::string_view("2nd Min. Number"),
    std::string_view("3rd Min. Number"), std::string_view("Middle Number"),
    std::string_view("3rd Max. Number"), std::string_view("2nd Max. Number"),
    std::string_view("Max. Number"),
};
template <std::size_t Rank> int rankValue(const DrawMetrics& m)
{
    return m.rank[Rank];
}
constexpr std::array<Value, kMaxMainCount> kNumberValues{
    rankValue<0>, rankValue<1>, rankValue<2>, rankValue<3>, rankValue<4>, rankValue<5>, rankValue<6>,
};
static_assert(kLineColours.size() == kNumberValues.size());

constexpr std::array kTypeLines{
    std::string_view("0 Type Count"),
    std::string_view("1 Type Count"),
    std::string_view("2 Type Count"),
};
constexpr std::array<Value, 3> kTypeValues{
    [](const DrawMetrics& m) { return m.type0Count; },
    [](const DrawMetrics& m) { return m.type1Count; },
    [](const DrawMetrics& m) { return m.type2Count; },
};

constexpr std::array kBandLines{
    std::string_view("Large Count"),
    std::string_view("Middle Count"),
    std::string_view("Small Count"),
};
constexpr std::array<Value, 3> kBandValues{
    [](const DrawMetrics& m) { return m.largeBandCount; },
    [](const DrawMetrics& m) { return m.middleBandCount; },
    [](const DrawMetrics& m) { return m.smallBandCount; },
};

/// A series that a view always draws.
struct FixedSeries {
    std::string_view name;
    Rgb colour;
    Value value;
};

/// One trendline view: its title, left axis, legend, and either fixed series or lines to choose from.
struct TrendlineMetric {
    ViewCode view;
    std::string_view title;
    /// The left axis of a game of six numbers of up to 60, as it has always been.
    AxisRange (*axis)(int ballCount);
    /// The metric whose values in a game of any other shape the left axis spans, half a unit beyond.
    Metric axisMetric;
    std::vector<LegendEntry> legend;
    std::vector<FixedSeries> series;
    std::span<const std::string_view> lines; ///< of six numbers
    std::span<const Value> lineValues;       ///< as many as the most lines
};

AxisRange countAxis(int)
{
    return {-0.5, 6.5};
}

// From half below the smallest possible sum of units digits to half above the largest.
AxisRange remainder10Axis(int ballCount)
{
    int low = -1;
    int high = -1;
    for (int v = 0; v <= 54; ++v) {
        if (metrics::count(metrics::CountMetric::RemainderSum10, ballCount, v) != 0) {
            if (low < 0)
                low = v;
            high = v;
        }
    }
    if (low < 0)
        return {-0.5, 54.5};
    return {low - 0.5, high + 0.5};
}

std::vector<LegendEntry> legendOf(std::string_view text, Rgb colour)
{
    return {{std::string(text), colour}};
}

const std::vector<TrendlineMetric>& trendlineMetrics()
{
    static const std::vector<TrendlineMetric> metrics = [] {
        std::vector<TrendlineMetric> all;
        const auto single = [&all](ViewCode view, std::string_view title, AxisRange (*axis)(int),
                                   Metric axisMetric, std::string_view name, Rgb colour, Value value) {
            all.push_back({view,
                           title,
                           axis,
                           axisMetric,
                           legendOf(name, colour),
                           {FixedSeries(name, colour, value)},
                           {},
                           {}});
        };
        all.push_back({C::TrendlineNumbers,
                       "Numbers Trendline",
                       [](int n) {
                           return AxisRange{0.5, n + 0.9};
                       },
                       Metric::Numbers,
                       legendOf("Numbers", kBlack),
                       {},
                       kNumberLines,
                       kNumberValues});
        single(
            C::TrendlineSum, "Sum Trendline",
            [](int n) {
                return AxisRange{20.5, 6 * n - 14.2};
            },
            Metric::Sum, "Sum", kGreen, [](const DrawMetrics& m) { return m.sum; });
        single(
            C::TrendlineAverage, "Average Trendline",
            [](int n) {
                return AxisRange{3.5, n - 1.5};
            },
            Metric::Average, "Average", kRed, [](const DrawMetrics& m) { return m.average; });
        single(
            C::TrendlineMaxSpan, "Max. Span Trendline",
            [](int n) {
                return AxisRange{4.5, n - 0.5};
            },
            Metric::MaxSpan, "Max. Span", kOrange, [](const DrawMetrics& m) { return m.maxSpan; });
        all.push_back(
            {C::TrendlineSerialNumbers,
             "Serial Number Trendline",
             countAxis,
             Metric::SerialCount,
             {{"Pink: Serial Num Count", kPink}, {"Green: Serial Num Group", kGreen}},
             {FixedSeries("Serial Num Count", kPink, [](const DrawMetrics& m) { return m.serialCount; }),
              FixedSeries("Serial Num Group", kGreen,
                          [](const DrawMetrics& m) { return m.serialGroupCount; })},
             {},
             {}});
        all.push_back(
            {C::TrendlineSameUnits,
             "Same Units Number Trendlines",
             countAxis,
             Metric::SameUnitsCount,
             {{"Purple: Same Units Count", kPurple}, {"Orange: Same Units Group", kDarkOrange}},
             {FixedSeries("Same Units Count", kPurple, [](const DrawMetrics& m) { return m.sameUnitsCount; }),
              FixedSeries("Same Units Group", kDarkOrange,
                          [](const DrawMetrics& m) { return m.sameUnitsGroupCount; })},
             {},
             {}});
        single(
            C::TrendlineSumUnits, "Sum Units Trendline",
            [](int) {
                return AxisRange{-0.5, 9.8};
            },
            Metric::SumUnits, "Sum Units", kRed, [](const DrawMetrics& m) { return m.sumUnits; });
        single(
            C::TrendlineAcValue, "AC Value Trendline",
            [](int) {
                return AxisRange{-0.5, 10.8};
            },
            Metric::AcValue, "AC Value", kAzure, [](const DrawMetrics& m) { return m.acValue; });
        single(C::TrendlineOddCount, "Odd Count Trendline", countAxis, Metric::OddCount, "Odd Count", kGreen,
               [](const DrawMetrics& m) { return m.oddCount; });
        single(C::TrendlineBigCount, "Big Count Trendline", countAxis, Metric::BigCount, "Big Count", kGreen,
               [](const DrawMetrics& m) { return m.bigCount; });
        single(C::TrendlinePrimeCount, "Prime Count Trendline", countAxis, Metric::PrimeCount, "Prime Count",
               kBlue, [](const DrawMetrics& m) { return m.primeCount; });
        all.push_back(
            {C::TrendlineType012,
             "012 Type Count Trendline",
             countAxis,
             Metric::Type0Count,
             {{"Red: 0 Type Count", kRed}, {"Blue: 1 Type Count", kBlue}, {"Green: 2 Type Count", kGreen}},
             {},
             kTypeLines,
             kTypeValues});
        all.push_back(
            {C::TrendlineSmallMiddleLarge,
             "Small/Middle/Large Count Trendline",
             countAxis,
             Metric::LargeBandCount,
             {{"Red: Large Count", kRed}, {"Blue: Middle Count", kBlue}, {"Green: Small Count", kGreen}},
             {},
             kBandLines,
             kBandValues});
        single(
            C::TrendlineAdjacentSpanCount, "Adjacent Span Count Trendline",
            [](int) {
                return AxisRange{0.5, 5.5};
            },
            Metric::AdjacentSpanCount, "Adjacent Span Count", kFuchsia,
            [](const DrawMetrics& m) { return m.adjacentSpanCount; });
        single(
            C::TrendlineMaxAdjacentSpan, "Max. Adjacent Span Trendline",
            [](int n) {
                return AxisRange{0.5, n - 4.5};
            },
            Metric::MaxAdjacentSpan, "Max. Adjacent Span", kGreen,
            [](const DrawMetrics& m) { return m.maxAdjacentSpan; });
        single(
            C::TrendlineMinAdjacentSpan, "Min. Adjacent Span Trendline",
            [](int n) {
                return AxisRange{0.5, (n - 6) / 5 + 1.5};
            },
            Metric::MinAdjacentSpan, "Min. Adjacent Span", kGreen,
            [](const DrawMetrics& m) { return m.minAdjacentSpan; });
        single(
            C::TrendlineRemainderSum3, "Sum of Remainder[3] Trendline",
            [](int) {
                return AxisRange{-0.5, 12.8};
            },
            Metric::RemainderSum3, "Sum of Remainder[3]", kFuchsia,
            [](const DrawMetrics& m) { return m.remainderSum3; });
        single(
            C::TrendlineRemainderSum4, "Sum of Remainder[4] Trendline",
            [](int) {
                return AxisRange{-0.5, 18.5};
            },
            Metric::RemainderSum4, "Sum of Remainder[4]", kLightOrange,
            [](const DrawMetrics& m) { return m.remainderSum4; });
        single(
            C::TrendlineRemainderSum5, "Sum of Remainder[5] Trendline",
            [](int) {
                return AxisRange{-0.5, 24.5};
            },
            Metric::RemainderSum5, "Sum of Remainder[5]", kFuchsia,
            [](const DrawMetrics& m) { return m.remainderSum5; });
        single(
            C::TrendlineRemainderSum6, "Sum of Remainder[6] Trendline",
            [](int) {
                return AxisRange{-0.5, 30.5};
            },
            Metric::RemainderSum6, "Sum of Remainder[6]", kLightOrange,
            [](const DrawMetrics& m) { return m.remainderSum6; });
        single(C::TrendlineRemainderSum10, "Sum of Remainder[10] Trendline", remainder10Axis,
               Metric::RemainderSum10, "Sum of Remainder[10]", kGreen,
               [](const DrawMetrics& m) { return m.remainderSum10; });
        return all;
    }();
    return metrics;
}

const TrendlineMetric* metricFor(ViewCode view)
{
    for (const TrendlineMetric& metric : trendlineMetrics()) {
        if (metric.view == view)
            return &metric;
    }
    return nullptr;
}

std::span<const std::string_view> linesOf(const TrendlineMetric& metric, int mainCount)
{
    if (metric.view != C::TrendlineNumbers || mainCount == 6)
        return metric.lines;
    if (mainCount == 5)
        return kFiveNumberLines;
    return kSevenNumberLines;
}

AxisRange leftAxisOf(const TrendlineMetric& metric, Pick pick)
{
    if (metrics::keepsSixNumberLayout(pick))
        return metric.axis(pick.ballCount);
    const metrics::ValueRange values = metrics::metricInfo(metric.axisMetric).shownRange(pick);
    return {values.first - 0.5, values.last + 0.5};
}

} // namespace

std::span<const std::string_view> trendlineLines(ViewCode view, int mainCount)
{
    const TrendlineMetric* metric = metricFor(view);
    return metric ? linesOf(*metric, mainCount) : std::span<const std::string_view>();
}

ChartSpec buildTrendlineView(const DrawList& newestFirst, const TrendlineViewRequest& request)
{
    const TrendlineMetric* metric = metricFor(request.view);
    if (!metric)
        throw Failure("not a trendline view code: " + std::to_string(numberOf(request.view)));
    if (request.pageSize < 1)
        throw Failure("the trendline page size must be at least 1");
    const Pick pick = request.pick;
    const auto lines = linesOf(*metric, pick.count);
    if (!request.lines.empty() && request.lines.size() != lines.size())
        throw Failure("view " + std::to_string(numberOf(request.view)) + " has " +
                      std::to_string(lines.size()) + " lines to choose from");

    // The checked lines fill the series from series 0 on, in line order.
    std::vector<FixedSeries> plotted = metric->series;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (request.lines.empty() || request.lines[line])
            plotted.push_back({lines[line], kLineColours[line], metric->lineValues[line]});
    }

    const int drawCount = std::min(static_cast<int>(newestFirst.size()), kTrendlineDrawLimit);
    const int plottedDraws = drawCount - drawCount % request.pageSize;

    ChartSpec chart;
    chart.title = request.gameName + " - " + std::string(metric->title);
    chart.leftAxis = leftAxisOf(*metric, pick);
    chart.bottomLabelAngle = 90;
    chart.legend = metric->legend;
    chart.pointsPerPage = request.pageSize;
    chart.pageCount = plottedDraws / request.pageSize;
    for (const FixedSeries& source : plotted) {
        ChartSeries series;
        series.kind = SeriesKind::Line;
        series.name = std::string(source.name);
        series.marks = true;
        series.pointSymbols = true;
        series.points.reserve(static_cast<std::size_t>(plottedDraws));
        chart.series.push_back(std::move(series));
    }

    const auto bounds = metrics::boundariesFor(pick.ballCount);
    // Oldest kept draw first, so that every series runs in ascending x up to the newest draw at 0.
    for (int i = plottedDraws - 1; i >= 0; --i) {
        const Draw& draw = newestFirst[static_cast<std::size_t>(i)];
        requireMainNumbers(draw, pick);
        const DrawMetrics drawMetrics = metrics::computeMetrics(draw.numbers, bounds);
        const std::string label = sharesItsDate(newestFirst, static_cast<std::size_t>(i))
                                      ? withRoundMark(draw.date, draw.round)
                                      : draw.date;
        for (std::size_t s = 0; s < plotted.size(); ++s)
            chart.series[s].points.push_back(
                {double(-i), double(plotted[s].value(drawMetrics)), label, plotted[s].colour});
    }
    return chart;
}

} // namespace kw::views
