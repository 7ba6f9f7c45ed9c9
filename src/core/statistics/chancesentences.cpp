#include "core/statistics/chancesentences.h"

#include "core/statistics/figuretext.h"
#include "core/text/decimaltext.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kw::statistics {

namespace {

constexpr double kSmallestWritten = 0.0001;

std::string levelText()
{
    return significantText(kSignificanceLevel);
}

double valueOf(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::string pClause(double p)
{
    if (p < kSmallestWritten) {
        return "p < " + significantText(kSmallestWritten);
    }
    std::string text = significantText(p, 2);
    if (p < kSignificanceLevel && valueOf(text) >= kSignificanceLevel) {
        text = significantText(p, 3);
    }
    return "p = " + text;
}

std::string evennessSentence(const NumberStatistics& statistics)
{
    const ChiSquare& evenness = statistics.evenness;
    const std::string draws =
        groupedDigits(std::to_string(statistics.draws)) + (statistics.draws == 1 ? " draw" : " draws");
    const std::string verdict = evenness.p < kSignificanceLevel
                                    ? "the counts are less even than chance usually makes them"
                                    : "the counts are as even as chance makes them";
    return "Over " + draws + ' ' + verdict + ": chi-square " + fixedText(evenness.statistic, 1) + " on " +
           std::to_string(evenness.degreesOfFreedom) + " degrees of freedom, " + pClause(evenness.p) + '.';
}

std::string significantCountSentence(const NumberStatistics& statistics)
{
    const auto below = std::count_if(statistics.numbers.begin(), statistics.numbers.end(),
                                     [](const NumberFigures& n) { return n.pHolm < kSignificanceLevel; });
    const std::string all = " of the " + std::to_string(statistics.numbers.size()) + " numbers ";
    const std::string rest = "an adjusted p below " + levelText() + '.';
    if (below == 0) {
        return "None" + all + "has " + rest;
    }
    return std::to_string(below) + all + (below == 1 ? "has " : "have ") + rest;
}

} // namespace kw::statistics
