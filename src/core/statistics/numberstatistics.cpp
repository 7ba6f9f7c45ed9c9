#include "core/statistics/numberstatistics.h"

#include "core/statistics/binomialtest.h"
#include "core/statistics/figuretext.h"
#include "core/statistics/holm.h"
#include "core/text/decimaltext.h"

#include <cmath>

namespace kw::statistics {

NumberStatistics numberStatistics(std::span<const int> counts, int draws, int drawnPerDraw)
{
    NumberStatistics statistics;
    statistics.draws = draws;
    const double chance = static_cast<double>(drawnPerDraw) / static_cast<double>(counts.size());
    const double expected = draws * chance;
    const double deviation = std::sqrt(expected * (1 - chance));
    std::vector<double> pValues;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        NumberFigures figures;
        figures.number = static_cast<int>(i) + 1;
        figures.count = counts[i];
        figures.expected = expected;
        figures.z = (counts[i] - expected) / deviation;
        figures.p = binomialTestP(counts[i], draws, chance);
        pValues.push_back(figures.p);
        statistics.numbers.push_back(figures);
    }
    const std::vector<double> adjusted = holmAdjusted(pValues);
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        statistics.numbers[i].pHolm = adjusted[i];
    }
    statistics.evenness = countsChiSquare(counts, draws, drawnPerDraw);
    return statistics;
}

namespace {

template <class Numbers> std::vector<int> countsOf(const DrawList& draws, Numbers Draw::*drum, int ballCount)
{
    std::vector<int> counts(static_cast<std::size_t>(ballCount), 0);
    for (const Draw& draw : draws) {
        for (const int number : draw.*drum) {
            if (number >= 1 && number <= ballCount) {
                ++counts[static_cast<std::size_t>(number) - 1];
            }
        }
    }
    return counts;
}

} // namespace

std::vector<int> mainNumberCounts(const DrawList& draws, int ballCount)
{
    return countsOf(draws, &Draw::numbers, ballCount);
}

std::vector<int> secondNumberCounts(const DrawList& draws, int secondBallCount)
{
    return countsOf(draws, &Draw::second, secondBallCount);
}

std::string statisticsCsv(const NumberStatistics& statistics)
{
    std::string text = "number,count,expected,z,p,p_holm\n";
    for (const NumberFigures& figures : statistics.numbers) {
        text += std::to_string(figures.number) + ',' + std::to_string(figures.count) + ',' +
                fixedText(figures.expected, 4) + ',' + fixedText(figures.z, 4) + ',' +
                significantText(figures.p) + ',' + significantText(figures.pHolm) + '\n';
    }
    const ChiSquare& evenness = statistics.evenness;
    text += "\nchi2,df,p\n" + fixedText(evenness.statistic, 4) + ',' +
            std::to_string(evenness.degreesOfFreedom) + ',' + significantText(evenness.p) + '\n';
    return text;
}

} // namespace kw::statistics
