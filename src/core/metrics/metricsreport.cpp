#include "core/metrics/metricsreport.h"

#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"

#include <string_view>

namespace kw::metrics {

namespace {

void addLine(std::string& text, std::string_view identifier, std::string_view value)
{
    text += identifier;
    text += '=';
    text += value;
    text += '\n';
}

void addLine(std::string& text, std::string_view identifier, int value)
{
    addLine(text, identifier, std::to_string(value));
}

std::string joined(const InlineList<int, kMaxMainCount - 1>& values)
{
    std::string text;
    for (int value : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(value);
    }
    return text;
}

std::string unitsDigits(std::uint16_t digits)
{
    std::string text;
    for (int digit = 0; digit < 10; ++digit) {
        if (((digits >> digit) & 1) != 0) {
            if (!text.empty()) {
                text += ',';
            }
            text += static_cast<char>('0' + digit);
        }
    }
    return text;
}

bool isPatternTable(CountMetric metric)
{
    return metric == CountMetric::Type012 || metric == CountMetric::SmallMiddleLarge;
}

} // namespace

std::string metricsReport(const MainNumbers& numbers, int ballCount)
{
    const DrawMetrics m = computeMetrics(numbers, boundariesFor(ballCount));
    std::string text;
    addLine(text, "sum", m.sum);
    addLine(text, "oddCount", m.oddCount);
    addLine(text, "evenCount", m.evenCount);
    addLine(text, "oddSum", m.oddSum);
    addLine(text, "evenSum", m.evenSum);
    addLine(text, "bigCount", m.bigCount);
    addLine(text, "smallCount", m.smallCount);
    addLine(text, "bigSum", m.bigSum);
    addLine(text, "smallSum", m.smallSum);
    addLine(text, "primeCount", m.primeCount);
    for (std::size_t k = 0; k < m.rank.size(); ++k) {
        addLine(text, "rank" + std::to_string(k + 1), m.rank[k]);
    }
    addLine(text, "maxSpan", m.maxSpan);
    addLine(text, "acValue", m.acValue);
    addLine(text, "adjacentSpans", joined(m.adjacentSpans));
    addLine(text, "maxAdjacentSpan", m.maxAdjacentSpan);
    addLine(text, "minAdjacentSpan", m.minAdjacentSpan);
    addLine(text, "adjacentSpanCount", m.adjacentSpanCount);
    addLine(text, "serialCount", m.serialCount);
    addLine(text, "serialGroupCount", m.serialGroupCount);
    addLine(text, "serialText", serialText(numbers));
    addLine(text, "sameUnitsCount", m.sameUnitsCount);
    addLine(text, "sameUnitsGroupCount", m.sameUnitsGroupCount);
    addLine(text, "sameUnitsText", sameUnitsText(numbers));
    addLine(text, "type0Count", m.type0Count);
    addLine(text, "type1Count", m.type1Count);
    addLine(text, "type2Count", m.type2Count);
    addLine(text, "type0Sum", m.type0Sum);
    addLine(text, "type1Sum", m.type1Sum);
    addLine(text, "type2Sum", m.type2Sum);
    addLine(text, "smallBandCount", m.smallBandCount);
    addLine(text, "middleBandCount", m.middleBandCount);
    addLine(text, "largeBandCount", m.largeBandCount);
    addLine(text, "smallBandSum", m.smallBandSum);
    addLine(text, "middleBandSum", m.middleBandSum);
    addLine(text, "largeBandSum", m.largeBandSum);
    addLine(text, "remainderSum3", m.remainderSum3);
    addLine(text, "remainderSum4", m.remainderSum4);
    addLine(text, "remainderSum5", m.remainderSum5);
    addLine(text, "remainderSum6", m.remainderSum6);
    addLine(text, "remainderSum10", m.remainderSum10);
    addLine(text, "average", m.average);
    addLine(text, "sumUnits", m.sumUnits);
    addLine(text, "numberUnits", unitsDigits(m.numberUnits));
    addLine(text, "sumParity", m.sumParity);
    addLine(text, "sumResidue", m.sumResidue);
    addLine(text, "averageParity", m.averageParity);
    addLine(text, "averageResidue", m.averageResidue);
    return text;
}

std::string countsReport(CountMetric metric, Pick pick)
{
    const CountTables& tables = CountTables::of(pick);
    // Pattern tables are shown with their patterns numbered from 1, as the charts number them.
    const int shown = isPatternTable(metric) ? 1 : 0;
    std::string text;
    for (const int value : tables.values(metric)) {
        text += std::to_string(value + shown);
        text += ',';
        text += std::to_string(tables.count(metric, value));
        text += '\n';
    }
    text += "total," + std::to_string(tables.total()) + '\n';
    return text;
}

} // namespace kw::metrics
