#include "core/filtration/filters/valueoptions.h"

#include "core/filtration/filters/filterrows.h"
#include "core/metrics/metrictable.h"
#include "core/views/analysistext.h"

#include <algorithm>

namespace kw::filtration {

bool ValueOptions::isDisabled(int value) const
{
    return std::binary_search(disabled.begin(), disabled.end(), value);
}

std::vector<int> ValueOptions::values() const
{
    std::vector<int> all;
    for (int value = first; value <= last; ++value) {
        all.push_back(value);
    }
    return all;
}

std::optional<ValueOptions> valueOptionsFor(int optionCode, Pick pick)
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind != FilterRowKind::ValueList || row.optionCode != optionCode) {
            continue;
        }
        const metrics::MetricInfo& metric = metrics::metricInfo(row.metric);
        const metrics::ValueRange range = metric.range(pick);
        ValueOptions options;
        options.label = metric.valueLabel;
        // Marked in the metrics' table.
        options.labelText = {views::kAnalysisContext, metric.valueLabel.data()};
        options.first = range.first;
        options.last = range.last;
        options.disabled = metric.disabledValues(pick);
        options.columns = metric.columnsFor(pick);
        return options;
    }
    return std::nullopt;
}

ValueOptions secondDrumValues(int secondBallCount)
{
    ValueOptions options;
    options.labelText = secondDrumRow().dialogCaptionText();
    options.label = options.labelText.english;
    options.first = 1;
    options.last = secondBallCount;
    options.columns = std::max(1, (secondBallCount + 11) / 16);
    return options;
}

} // namespace kw::filtration
