#include "core/views/statistical/statisticalview.h"

#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/metrictable.h"
#include "core/model/failure.h"
#include "core/views/drawshapecheck.h"
#include "core/views/viewcodes.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace kw::views {

namespace {

using metrics::Metric;
using metrics::MetricInfo;
using metrics::ValueText;

constexpr int kKeptAngle = -1;

/// One statistical view: the metric it charts, whose values, count table and letters come from the
/// metric table, and what belongs to the chart alone.
struct StatisticalChart {
    ViewCode view;
    Metric metric;
    TextSource title; ///< with the game (%1) and the first and the last draw (%2, %3)
    int labelAngle;   ///< kKeptAngle: the angle the chart's labels already have
};

constexpr std::array kCharts = {
    StatisticalChart{ViewCode::StatisticalNumbers, Metric::Numbers,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Numbers Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalOddCount, Metric::OddCount,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Odd Count Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalBigCount, Metric::BigCount,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Big Count Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalPrimeCount, Metric::PrimeCount,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Prime Count Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalType012, Metric::Type012,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - 012 Type Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalSmallMiddleLarge, Metric::SmallMiddleLarge,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Small/Middle/Large Statistic Graph (%2~%3)"), 90},
    StatisticalChart{ViewCode::StatisticalMaxSpan, Metric::MaxSpan,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - Max Span Statistic Graph (%2~%3)"), kKeptAngle},
    StatisticalChart{ViewCode::StatisticalAcValue, Metric::AcValue,
                     KW_TRANSLATE_NOOP("Analysis", "%1 - AC Value Statistic Graph (%2~%3)"), kKeptAngle},
};

const StatisticalChart* chartFor(ViewCode view)
{
    for (const StatisticalChart& chart : kCharts) {
        if (chart.view == view)
            return &chart;
    }
    return nullptr;
}

std::string decimal(int value)
{
    return std::to_string(value);
}

/// How the chart writes a value under its expected bar: with the metric's letters, as the frequency
/// views do, but with slashes between the parts and no leading zeros: "2O / 4E", "231", "2S/3M/1L".
std::string expectedLabel(const MetricInfo& info, int value, int mainCount)
{
    const std::string_view letters = info.frequency.letters;
    switch (info.frequency.text) {
    case ValueText::Split:
        return decimal(value) + letters[0] + " / " + decimal(mainCount - value) + letters[1];
    case ValueText::Pattern: {
        const metrics::Pattern p = metrics::patternAt(value, mainCount);
        const int counts[] = {p.c1, p.c2, p.c3};
        std::string text;
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            if (i > 0 && !letters.empty())
                text += '/';
            text += decimal(counts[i]);
            if (i < letters.size())
                text += letters[i];
        }
        return text;
    }
    case ValueText::Decimal:
    case ValueText::TwoDigits:
        break;
    }
    return decimal(value);
}

ChartSeries expectedSeries(bool numbersChart)
{
    ChartSeries series;
    series.name = KW_TRANSLATE_NOOP("Analysis", "Expected").english;
    if (numbersChart) {
        series.kind = SeriesKind::Line;
    } else {
        series.kind = SeriesKind::Bar;
        series.barWidthPercent = 40;
        series.barOffsetPercent = 10;
    }
    return series;
}

ChartSeries realSeries(bool numbersChart)
{
    ChartSeries series;
    series.name = KW_TRANSLATE_NOOP("Analysis", "Real").english;
    series.kind = SeriesKind::Bar;
    series.barWidthPercent = numbersChart ? 60 : 85;
    series.barOffsetPercent = numbersChart ? 0 : -10;
    series.marks = true;
    return series;
}

} // namespace

ChartSpec buildStatisticalView(const DrawList& draws, const StatisticalViewRequest& request)
{
    const StatisticalChart* view = chartFor(request.view);
    if (!view)
        throw Failure("not a statistical view code: " + std::to_string(numberOf(request.view)));
    const MetricInfo& info = metrics::metricInfo(view->metric);

    const Pick pick = request.pick;
    const int ballCount = pick.ballCount;
    const bool numbersChart = request.view == ViewCode::StatisticalNumbers;
    // A pattern's value is its index; the chart shows the pattern numbers, which start at 1.
    const int shift = info.frequency.text == ValueText::Pattern ? 1 : 0;
    const metrics::ValueRange values = info.shownRange(pick);
    const int first = values.first + shift;
    const int last = values.last + shift;
    const int drawCount = static_cast<int>(draws.size());

    std::vector<int> real(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    const auto countValue = [&](int x) {
        if (x >= first && x <= last)
            ++real[static_cast<std::size_t>(x - first)];
    };
    const auto bounds = metrics::boundariesFor(ballCount);
    for (const Draw& draw : draws) {
        requireMainNumbers(draw, pick);
        if (numbersChart) {
            for (const std::uint8_t n : draw.numbers)
                countValue(n);
        } else {
            countValue(info.valueFrom(metrics::computeMetrics(draw.numbers, bounds)) + shift);
        }
    }

    ChartSpec chart;
    chart.titleText = WindowText(view->title, {request.gameName, request.from, request.to});
    chart.title = chart.titleText.english();
    chart.bottomAxis = AxisRange{first - 1.0, last + 1.0};
    chart.keepsLabelAngle = view->labelAngle == kKeptAngle;
    chart.bottomLabelAngle = chart.keepsLabelAngle ? 0 : view->labelAngle;
    const Rgb expectedColour = numbersChart ? kExpectedLineColour : kExpectedBarColour;
    chart.legend = {{KW_TRANSLATE_NOOP("Analysis", "Real Count").english, kRealColour},
                    {KW_TRANSLATE_NOOP("Analysis", "Expected Count").english, expectedColour}};

    ChartSeries expected = expectedSeries(numbersChart);
    ChartSeries counted = realSeries(numbersChart);
    const float everyNumber =
        ballCount > 0 ? static_cast<float>(static_cast<double>(drawCount) * pick.count / ballCount) : 0.0f;
    // The expected line runs across the whole axis, from one empty end to the other.
    if (numbersChart)
        expected.points.push_back({0, everyNumber, "", expectedColour});
    for (int x = first; x <= last; ++x) {
        const int value = x - shift;
        const float chance =
            info.chance == metrics::Chance::EveryNumber
                ? everyNumber
                : (info.counts ? metrics::expectedCount(*info.counts, pick, value, drawCount) : 0.0f);
        expected.points.push_back(
            {double(x), chance, expectedLabel(info, value, pick.count), expectedColour});
        counted.points.push_back(
            {double(x), double(real[static_cast<std::size_t>(x - first)]), decimal(x), kRealColour});
    }
    if (numbersChart)
        expected.points.push_back({ballCount + 1.0, everyNumber, "", expectedColour});
    chart.series = {std::move(expected), std::move(counted)};
    return chart;
}

} // namespace kw::views
