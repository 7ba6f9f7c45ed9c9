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

WindowText evennessSentence(const NumberStatistics& statistics)
{
    const ChiSquare& evenness = statistics.evenness;
    const bool oneDraw = statistics.draws == 1;
    TextSource source;
    if (evenness.p < kSignificanceLevel) {
        source = oneDraw ? KW_TRANSLATE_NOOP("Analysis", "Over %1 draw the counts are less even than chance "
                                                         "usually makes them: chi-square %2 on %3 degrees of "
                                                         "freedom, %4.")
                         : KW_TRANSLATE_NOOP("Analysis", "Over %1 draws the counts are less even than chance "
                                                         "usually makes them: chi-square %2 on %3 degrees of "
                                                         "freedom, %4.");
    } else {
        source = oneDraw
                     ? KW_TRANSLATE_NOOP("Analysis", "Over %1 draw the counts are as even as chance makes "
                                                     "them: chi-square %2 on %3 degrees of freedom, %4.")
                     : KW_TRANSLATE_NOOP("Analysis", "Over %1 draws the counts are as even as chance makes "
                                                     "them: chi-square %2 on %3 degrees of freedom, %4.");
    }
    return {source,
            {groupedDigits(std::to_string(statistics.draws)), fixedText(evenness.statistic, 1),
             std::to_string(evenness.degreesOfFreedom), pClause(evenness.p)}};
}

WindowText significantCountSentence(const NumberStatistics& statistics)
{
    const auto below = std::count_if(statistics.numbers.begin(), statistics.numbers.end(),
                                     [](const NumberFigures& n) { return n.pHolm < kSignificanceLevel; });
    const std::string numbers = std::to_string(statistics.numbers.size());
    if (below == 0) {
        return {KW_TRANSLATE_NOOP("Analysis", "None of the %1 numbers has an adjusted p below %2."),
                {numbers, levelText()}};
    }
    return {below == 1 ? KW_TRANSLATE_NOOP("Analysis", "%1 of the %2 numbers has an adjusted p below %3.")
                       : KW_TRANSLATE_NOOP("Analysis", "%1 of the %2 numbers have an adjusted p below %3."),
            {std::to_string(below), numbers, levelText()}};
}

} // namespace kw::statistics
