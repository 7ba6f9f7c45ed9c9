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
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Middle Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Max. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Max. Number").english),
};
constexpr std::array kNumberLines{
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "3rd Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "3rd Max. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Max. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Max. Number").english),
};
constexpr std::array kSevenNumberLines{
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "3rd Min. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Middle Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "3rd Max. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2nd Max. Number").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Max. Number").english),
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
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "0 Type Count").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "1 Type Count").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "2 Type Count").english),
};
constexpr std::array<Value, 3> kTypeValues{
    [](const DrawMetrics& m) { return m.type0Count; },
    [](const DrawMetrics& m) { return m.type1Count; },
    [](const DrawMetrics& m) { return m.type2Count; },
};

constexpr std::array kBandLines{
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Large Count").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Middle Count").english),
    std::string_view(KW_TRANSLATE_NOOP("Analysis", "Small Count").english),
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
    TextSource title; ///< with the game (%1)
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
        const auto single = [&all](ViewCode view, TextSource title, AxisRange (*axis)(int), Metric axisMetric,
                                   std::string_view name, Rgb colour, Value value) {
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
                       KW_TRANSLATE_NOOP("Analysis", "%1 - Numbers Trendline"),
                       [](int n) {
                           return AxisRange{0.5, n + 0.9};
                       },
                       Metric::Numbers,
                       legendOf(KW_TRANSLATE_NOOP("Analysis", "Numbers").english, kBlack),
                       {},
                       kNumberLines,
                       kNumberValues});
        single(
            C::TrendlineSum, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum Trendline"),
            [](int n) {
                return AxisRange{20.5, 6 * n - 14.2};
            },
            Metric::Sum, KW_TRANSLATE_NOOP("Analysis", "Sum").english, kGreen,
            [](const DrawMetrics& m) { return m.sum; });
        single(
            C::TrendlineAverage, KW_TRANSLATE_NOOP("Analysis", "%1 - Average Trendline"),
            [](int n) {
                return AxisRange{3.5, n - 1.5};
            },
            Metric::Average, KW_TRANSLATE_NOOP("Analysis", "Average").english, kRed,
            [](const DrawMetrics& m) { return m.average; });
        single(
            C::TrendlineMaxSpan, KW_TRANSLATE_NOOP("Analysis", "%1 - Max. Span Trendline"),
            [](int n) {
                return AxisRange{4.5, n - 0.5};
            },
            Metric::MaxSpan, KW_TRANSLATE_NOOP("Analysis", "Max. Span").english, kOrange,
            [](const DrawMetrics& m) { return m.maxSpan; });
        all.push_back({C::TrendlineSerialNumbers,
                       KW_TRANSLATE_NOOP("Analysis", "%1 - Serial Number Trendline"),
                       countAxis,
                       Metric::SerialCount,
                       {{KW_TRANSLATE_NOOP("Analysis", "Pink: Serial Num Count").english, kPink},
                        {KW_TRANSLATE_NOOP("Analysis", "Green: Serial Num Group").english, kGreen}},
                       {FixedSeries(KW_TRANSLATE_NOOP("Analysis", "Serial Num Count").english, kPink,
                                    [](const DrawMetrics& m) { return m.serialCount; }),
                        FixedSeries(KW_TRANSLATE_NOOP("Analysis", "Serial Num Group").english, kGreen,
                                    [](const DrawMetrics& m) { return m.serialGroupCount; })},
                       {},
                       {}});
        all.push_back({C::TrendlineSameUnits,
                       KW_TRANSLATE_NOOP("Analysis", "%1 - Same Units Number Trendlines"),
                       countAxis,
                       Metric::SameUnitsCount,
                       {{KW_TRANSLATE_NOOP("Analysis", "Purple: Same Units Count").english, kPurple},
                        {KW_TRANSLATE_NOOP("Analysis", "Orange: Same Units Group").english, kDarkOrange}},
                       {FixedSeries(KW_TRANSLATE_NOOP("Analysis", "Same Units Count").english, kPurple,
                                    [](const DrawMetrics& m) { return m.sameUnitsCount; }),
                        FixedSeries(KW_TRANSLATE_NOOP("Analysis", "Same Units Group").english, kDarkOrange,
                                    [](const DrawMetrics& m) { return m.sameUnitsGroupCount; })},
                       {},
                       {}});
        single(
            C::TrendlineSumUnits, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum Units Trendline"),
            [](int) {
                return AxisRange{-0.5, 9.8};
            },
            Metric::SumUnits, KW_TRANSLATE_NOOP("Analysis", "Sum Units").english, kRed,
            [](const DrawMetrics& m) { return m.sumUnits; });
        single(
            C::TrendlineAcValue, KW_TRANSLATE_NOOP("Analysis", "%1 - AC Value Trendline"),
            [](int) {
                return AxisRange{-0.5, 10.8};
            },
            Metric::AcValue, KW_TRANSLATE_NOOP("Analysis", "AC Value").english, kAzure,
            [](const DrawMetrics& m) { return m.acValue; });
        single(C::TrendlineOddCount, KW_TRANSLATE_NOOP("Analysis", "%1 - Odd Count Trendline"), countAxis,
               Metric::OddCount, KW_TRANSLATE_NOOP("Analysis", "Odd Count").english, kGreen,
               [](const DrawMetrics& m) { return m.oddCount; });
        single(C::TrendlineBigCount, KW_TRANSLATE_NOOP("Analysis", "%1 - Big Count Trendline"), countAxis,
               Metric::BigCount, KW_TRANSLATE_NOOP("Analysis", "Big Count").english, kGreen,
               [](const DrawMetrics& m) { return m.bigCount; });
        single(C::TrendlinePrimeCount, KW_TRANSLATE_NOOP("Analysis", "%1 - Prime Count Trendline"), countAxis,
               Metric::PrimeCount, KW_TRANSLATE_NOOP("Analysis", "Prime Count").english, kBlue,
               [](const DrawMetrics& m) { return m.primeCount; });
        all.push_back({C::TrendlineType012,
                       KW_TRANSLATE_NOOP("Analysis", "%1 - 012 Type Count Trendline"),
                       countAxis,
                       Metric::Type0Count,
                       {{KW_TRANSLATE_NOOP("Analysis", "Red: 0 Type Count").english, kRed},
                        {KW_TRANSLATE_NOOP("Analysis", "Blue: 1 Type Count").english, kBlue},
                        {KW_TRANSLATE_NOOP("Analysis", "Green: 2 Type Count").english, kGreen}},
                       {},
                       kTypeLines,
                       kTypeValues});
        all.push_back({C::TrendlineSmallMiddleLarge,
                       KW_TRANSLATE_NOOP("Analysis", "%1 - Small/Middle/Large Count Trendline"),
                       countAxis,
                       Metric::LargeBandCount,
                       {{KW_TRANSLATE_NOOP("Analysis", "Red: Large Count").english, kRed},
                        {KW_TRANSLATE_NOOP("Analysis", "Blue: Middle Count").english, kBlue},
                        {KW_TRANSLATE_NOOP("Analysis", "Green: Small Count").english, kGreen}},
                       {},
                       kBandLines,
                       kBandValues});
        single(
            C::TrendlineAdjacentSpanCount,
            KW_TRANSLATE_NOOP("Analysis", "%1 - Adjacent Span Count Trendline"),
            [](int) {
                return AxisRange{0.5, 5.5};
            },
            Metric::AdjacentSpanCount, KW_TRANSLATE_NOOP("Analysis", "Adjacent Span Count").english, kFuchsia,
            [](const DrawMetrics& m) { return m.adjacentSpanCount; });
        single(
            C::TrendlineMaxAdjacentSpan, KW_TRANSLATE_NOOP("Analysis", "%1 - Max. Adjacent Span Trendline"),
            [](int n) {
                return AxisRange{0.5, n - 4.5};
            },
            Metric::MaxAdjacentSpan, KW_TRANSLATE_NOOP("Analysis", "Max. Adjacent Span").english, kGreen,
            [](const DrawMetrics& m) { return m.maxAdjacentSpan; });
        single(
            C::TrendlineMinAdjacentSpan, KW_TRANSLATE_NOOP("Analysis", "%1 - Min. Adjacent Span Trendline"),
            [](int n) {
                return AxisRange{0.5, (n - 6) / 5 + 1.5};
            },
            Metric::MinAdjacentSpan, KW_TRANSLATE_NOOP("Analysis", "Min. Adjacent Span").english, kGreen,
            [](const DrawMetrics& m) { return m.minAdjacentSpan; });
        single(
            C::TrendlineRemainderSum3, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum of Remainder[3] Trendline"),
            [](int) {
                return AxisRange{-0.5, 12.8};
            },
            Metric::RemainderSum3, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[3]").english, kFuchsia,
            [](const DrawMetrics& m) { return m.remainderSum3; });
        single(
            C::TrendlineRemainderSum4, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum of Remainder[4] Trendline"),
            [](int) {
                return AxisRange{-0.5, 18.5};
            },
            Metric::RemainderSum4, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[4]").english, kLightOrange,
            [](const DrawMetrics& m) { return m.remainderSum4; });
        single(
            C::TrendlineRemainderSum5, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum of Remainder[5] Trendline"),
            [](int) {
                return AxisRange{-0.5, 24.5};
            },
            Metric::RemainderSum5, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[5]").english, kFuchsia,
            [](const DrawMetrics& m) { return m.remainderSum5; });
        single(
            C::TrendlineRemainderSum6, KW_TRANSLATE_NOOP("Analysis", "%1 - Sum of Remainder[6] Trendline"),
            [](int) {
                return AxisRange{-0.5, 30.5};
            },
            Metric::RemainderSum6, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[6]").english, kLightOrange,
            [](const DrawMetrics& m) { return m.remainderSum6; });
        single(C::TrendlineRemainderSum10,
               KW_TRANSLATE_NOOP("Analysis", "%1 - Sum of Remainder[10] Trendline"), remainder10Axis,
               Metric::RemainderSum10, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[10]").english, kGreen,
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
    chart.titleText = WindowText(metric->title, {request.gameName});
    chart.title = chart.titleText.english();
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
