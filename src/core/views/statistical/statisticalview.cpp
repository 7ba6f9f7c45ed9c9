#include "core/views/statistical/statisticalview.h"

#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/views/viewcodes.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace kw::views {

namespace {

using metrics::CountMetric;
using metrics::DrawMetrics;

std::string decimal(int value)
{
    return std::to_string(value);
}

// "2O / 4E": how many of the six are of the first kind, then how many of the other.
template <char First, char Second> std::string splitText(int count)
{
    return std::to_string(count) + First + " / " + std::to_string(6 - count) + Second;
}

// Pattern views stand at pattern number = pattern index + 1.
std::string type012Text(int patternNumber)
{
    const metrics::Pattern p = metrics::patternAt(patternNumber - 1);
    return std::to_string(p.c1) + std::to_string(p.c2) + std::to_string(p.c3);
}

std::string bandText(int patternNumber)
{
    const metrics::Pattern p = metrics::patternAt(patternNumber - 1);
    return std::to_string(p.c1) + "S/" + std::to_string(p.c2) + "M/" + std::to_string(p.c3) + "L";
}

/// One statistical view: its metric, the values it charts and how they are labelled.
struct StatisticalMetric {
    int code;
    std::string_view title;
    CountMetric table;
    bool pattern; ///< the x values are pattern numbers, the table is indexed by pattern index
    int first;    ///< the smallest x
    int (*last)(int ballCount);
    int labelAngle; ///< kKeptAngle: the angle the chart's labels already have
    int (*value)(const DrawMetrics&);
    std::string (*expectedLabel)(int);
};

int sixth(int)
{
    return 6;
}

constexpr int kKeptAngle = -1;

const std::array kMetrics = {
    StatisticalMetric{25, "Numbers Statistic Graph", CountMetric::OddCount, false, 1, [](int n) { return n; },
                      90, nullptr, decimal},
    StatisticalMetric{22, "Odd Count Statistic Graph", CountMetric::OddCount, false, 0, sixth, 90,
                      [](const DrawMetrics& m) { return m.oddCount; }, splitText<'O', 'E'>},
    StatisticalMetric{26, "Big Count Statistic Graph", CountMetric::BigCount, false, 0, sixth, 90,
                      [](const DrawMetrics& m) { return m.bigCount; }, splitText<'B', 'S'>},
    StatisticalMetric{29, "Prime Count Statistic Graph", CountMetric::PrimeCount, false, 0, sixth, 90,
                      [](const DrawMetrics& m) { return m.primeCount; }, splitText<'P', 'C'>},
    StatisticalMetric{
        24, "012 Type Statistic Graph", CountMetric::Type012, true, 1,
        [](int) { return metrics::kPatternCount; }, 90,
        [](const DrawMetrics& m) { return metrics::patternIndex(m.type0Count, m.type1Count) + 1; },
        type012Text},
    StatisticalMetric{
        28, "Small/Middle/Large Statistic Graph", CountMetric::SmallMiddleLarge, true, 1,
        [](int) { return metrics::kPatternCount; }, 90,
        [](const DrawMetrics& m) { return metrics::patternIndex(m.smallBandCount, m.middleBandCount) + 1; },
        bandText},
    StatisticalMetric{23, "Max Span Statistic Graph", CountMetric::MaxSpan, false, 5,
                      [](int n) { return n - 1; }, kKeptAngle, [](const DrawMetrics& m) { return m.maxSpan; },
                      decimal},
    StatisticalMetric{27, "AC Value Statistic Graph", CountMetric::AcValue, false, 0, [](int) { return 10; },
                      kKeptAngle, [](const DrawMetrics& m) { return m.acValue; }, decimal},
};

const StatisticalMetric* metricFor(int viewCode)
{
    for (const StatisticalMetric& metric : kMetrics) {
        if (metric.code == viewCode)
            return &metric;
    }
    return nullptr;
}

ChartSeries expectedSeries(bool numbersChart)
{
    ChartSeries series;
    series.name = "Expected";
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
    series.name = "Real";
    series.kind = SeriesKind::Bar;
    series.barWidthPercent = numbersChart ? 60 : 85;
    series.barOffsetPercent = numbersChart ? 0 : -10;
    series.marks = true;
    return series;
}

} // namespace

bool isStatisticalViewCode(int viewCode)
{
    const auto view = viewFor(viewCode);
    return view && view->family == ViewFamily::Statistical;
}

ChartSpec buildStatisticalView(const DrawList& draws, const StatisticalViewRequest& request)
{
    const StatisticalMetric* metric = metricFor(request.viewCode);
    if (!metric)
        throw std::invalid_argument("not a statistical view code: " + std::to_string(request.viewCode));

    const int ballCount = request.ballCount;
    const bool numbersChart = request.viewCode == kStatisticalNumbersView;
    const int first = metric->first;
    const int last = metric->last(ballCount);
    const int drawCount = static_cast<int>(draws.size());

    std::vector<int> real(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    const auto countValue = [&](int x) {
        if (x >= first && x <= last)
            ++real[static_cast<std::size_t>(x - first)];
    };
    const auto bounds = metrics::boundariesFor(ballCount);
    for (const Draw& draw : draws) {
        if (numbersChart) {
            for (const std::uint8_t n : draw.numbers)
                countValue(n);
        } else {
            countValue(metric->value(metrics::computeMetrics(draw.numbers, bounds)));
        }
    }

    ChartSpec chart;
    chart.title =
        request.gameName + " - " + std::string(metric->title) + " (" + request.from + "~" + request.to + ")";
    chart.bottomAxis = AxisRange{first - 1.0, last + 1.0};
    chart.keepsLabelAngle = metric->labelAngle == kKeptAngle;
    chart.bottomLabelAngle = chart.keepsLabelAngle ? 0 : metric->labelAngle;
    const Rgb expectedColour = numbersChart ? kExpectedLineColour : kExpectedBarColour;
    chart.legend = {{"Real Percent", kRealColour}, {"Probability", expectedColour}};

    ChartSeries expected = expectedSeries(numbersChart);
    ChartSeries counted = realSeries(numbersChart);
    const float everyNumber =
        ballCount > 0 ? static_cast<float>(static_cast<double>(drawCount) * 6 / ballCount) : 0.0f;
    // The expected line runs across the whole axis, from one empty end to the other.
    if (numbersChart)
        expected.points.push_back({0, everyNumber, "", expectedColour});
    for (int x = first; x <= last; ++x) {
        const float chance = numbersChart ? everyNumber
                                          : metrics::expectedCount(metric->table, ballCount,
                                                                   metric->pattern ? x - 1 : x, drawCount);
        expected.points.push_back({double(x), chance, metric->expectedLabel(x), expectedColour});
        counted.points.push_back(
            {double(x), double(real[static_cast<std::size_t>(x - first)]), decimal(x), kRealColour});
    }
    if (numbersChart)
        expected.points.push_back({ballCount + 1.0, everyNumber, "", expectedColour});
    chart.series = {std::move(expected), std::move(counted)};
    return chart;
}

} // namespace kw::views
