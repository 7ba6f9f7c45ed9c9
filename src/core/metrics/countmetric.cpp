#include "core/metrics/countmetric.h"

#include "core/metrics/drawmetrics.h"

namespace kw::metrics {

ValueRange valueRange(CountMetric metric)
{
    switch (metric) {
    case CountMetric::OddCount:
    case CountMetric::BigCount:
    case CountMetric::PrimeCount:
    case CountMetric::SerialCount:
    case CountMetric::SameUnitsCount:
        return {0, 6};
    case CountMetric::MaxSpan:
        return {5, kMaxBallCount - 1};
    case CountMetric::Type012:
    case CountMetric::SmallMiddleLarge:
        return {0, kPatternCount - 1};
    case CountMetric::AcValue:
        return {0, 10};
    case CountMetric::RemainderSum3:
        return {0, 6 * 2};
    case CountMetric::RemainderSum4:
        return {0, 6 * 3};
    case CountMetric::RemainderSum5:
        return {0, 6 * 4};
    case CountMetric::RemainderSum6:
        return {0, 6 * 5};
    case CountMetric::RemainderSum10:
        return {0, 6 * 9};
    case CountMetric::Average:
        return {4, kMaxBallCount - 2};
    case CountMetric::SumUnits:
        return {0, 9};
    case CountMetric::MaxNumber:
        return {6, kMaxBallCount};
    }
    return {0, -1};
}

std::string_view metricIdentifier(CountMetric metric)
{
    switch (metric) {
    case CountMetric::OddCount:
        return "oddCount";
    case CountMetric::BigCount:
        return "bigCount";
    case CountMetric::PrimeCount:
        return "primeCount";
    case CountMetric::MaxSpan:
        return "maxSpan";
    case CountMetric::Type012:
        return "type012";
    case CountMetric::SmallMiddleLarge:
        return "smallMiddleLarge";
    case CountMetric::AcValue:
        return "acValue";
    case CountMetric::SerialCount:
        return "serialCount";
    case CountMetric::SameUnitsCount:
        return "sameUnitsCount";
    case CountMetric::RemainderSum3:
        return "remainderSum3";
    case CountMetric::RemainderSum4:
        return "remainderSum4";
    case CountMetric::RemainderSum5:
        return "remainderSum5";
    case CountMetric::RemainderSum6:
        return "remainderSum6";
    case CountMetric::RemainderSum10:
        return "remainderSum10";
    case CountMetric::Average:
        return "average";
    case CountMetric::SumUnits:
        return "sumUnits";
    case CountMetric::MaxNumber:
        return "maxNumber";
    }
    return {};
}

std::optional<CountMetric> parseCountMetric(std::string_view identifier)
{
    for (CountMetric metric : kCountMetrics) {
        if (metricIdentifier(metric) == identifier) {
            return metric;
        }
    }
    return std::nullopt;
}

std::string unknownCountMetricMessage(std::string_view identifier)
{
    std::string message = "unknown metric '";
    message += identifier;
    message += "'; known metrics: ";
    for (CountMetric metric : kCountMetrics) {
        if (metric != kCountMetrics.front()) {
            message += ", ";
        }
        message += metricIdentifier(metric);
    }
    return message;
}

} // namespace kw::metrics
