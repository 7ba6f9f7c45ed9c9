#include "core/views/frequency/frequencyview.h"

#include "core/model/failure.h"
#include "core/model/windowtext.h"
#include "core/text/decimaltext.h"
#include "core/views/drawshapecheck.h"
#include "core/views/frequency/frequencymetric.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencytally.h"
#include "core/views/viewcodes.h"

#include <stdexcept>

namespace kw::views {

namespace {

std::vector<ViewColumn> frequencyColumns(std::string_view valueHeading)
{
    return {{std::string(valueHeading), 74},
            {KW_TRANSLATE_NOOP("Analysis", "Amount").english, 53},
            {KW_TRANSLATE_NOOP("Analysis", "Percent").english, 55},
            {KW_TRANSLATE_NOOP("Analysis", "Probability").english, 72},
            {KW_TRANSLATE_NOOP("Analysis", "Difference").english, 69},
            {KW_TRANSLATE_NOOP("Analysis", "AverageMiss").english, 76},
            {KW_TRANSLATE_NOOP("Analysis", "MaxMiss").english, 58},
            {KW_TRANSLATE_NOOP("Analysis", "LastMiss").english, 56},
            {KW_TRANSLATE_NOOP("Analysis", "NowMiss").english, 57}};
}

FrequencyTally tallyOf(const DrawList& newestFirst, const FrequencyMetric& metric)
{
    FrequencyTally tally(metric.firstValue, metric.lastValue);
    const auto bounds = metrics::boundariesFor(metric.shape.ballCount);
    int position = 0;
    for (const Draw& draw : newestFirst) {
        ++position;
        if (metric.readsSecondDrum())
            requireSecondNumbers(draw, metric.shape.second());
        else
            requireMainNumbers(draw, metric.shape.main());
        for (const int value : metric.hits(draw, bounds))
            tally.count(value, position);
    }
    tally.finish(position);
    return tally;
}

void writeRow(ViewTable& table, int row, const FrequencyMetric& metric, int value, const ValueTally& t,
              int draws)
{
    const int decimals = metric.percentDecimals();
    const double expected = metric.expectedShare(value);
    // No draws, no real share: both share columns read zero rather than dividing by it.
    const double real = draws == 0 ? 0.0 : static_cast<double>(t.amount) / draws;
    const float difference = draws == 0 ? 0.0F : static_cast<float>((real - expected) * 100);

    table.cell(row, kFrequencyValueColumn).text = metric.text(value);
    table.cell(row, kFrequencyAmountColumn).text = std::to_string(t.amount);
    table.cell(row, kFrequencyPercentColumn).text = percentText(real * 100, decimals);
    table.cell(row, kFrequencyProbabilityColumn).text = percentText(expected * 100, decimals);
    ViewCell& differenceCell = table.cell(row, kFrequencyDifferenceColumn);
    differenceCell.text = percentText(difference, decimals);
    if (difference < 0)
        differenceCell.font = kNegativeDifference;
    table.cell(row, kFrequencyAverageMissColumn).text =
        t.amount == 0 ? "-" : fixedText(static_cast<double>(draws - t.amount - t.nowMiss) / t.amount, 1);
    table.cell(row, kFrequencyMaxMissColumn).text = std::to_string(t.maxMiss);
    table.cell(row, kFrequencyLastMissColumn).text = t.amount == 0 ? "-" : std::to_string(t.lastMiss);
    table.cell(row, kFrequencyNowMissColumn).text = std::to_string(t.nowMiss);
}

} // namespace

ViewTable buildFrequencyView(const DrawList& newestFirst, const FrequencyViewRequest& request)
{
    const auto metric = frequencyMetricFor(request.view, request.shape);
    if (!metric)
        throw Failure("not a frequency view code: " + std::to_string(numberOf(request.view)));
    requireView(request.shape, request.view);
    if (request.order < 0 || request.order > kLastFrequencyOrder)
        throw Failure("the frequency order must be 0 to 4");

    std::vector<int> listed;
    for (int value = metric->firstValue; value <= metric->lastValue; ++value) {
        if (metric->lists(value))
            listed.push_back(value);
    }
    ViewTable table(frequencyColumns(metric->heading()));
    table.setRowCount(static_cast<int>(listed.size()));

    const FrequencyTally tally = tallyOf(newestFirst, *metric);
    const int draws = static_cast<int>(newestFirst.size());
    for (std::size_t row = 0; row < listed.size(); ++row)
        writeRow(table, static_cast<int>(row), *metric, listed[row], tally.of(listed[row]), draws);

    if (request.order != 0)
        sortFrequencyTable(table, request.order);
    return table;
}

} // namespace kw::views
