#include "cli/commands/metricscommands.h"

#include "cli/commandcontext.h"
#include "core/metrics/countmetric.h"
#include "core/metrics/metricsinput.h"
#include "core/metrics/metricsreport.h"
#include "workspace/text.h"

#include <array>

namespace kw::cli {

namespace {

int wholeNumber(const QString& text, const QString& messageIfNot)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok) {
        throw UsageError(messageIfNot.arg(workspace::quoted(text)));
    }
    return number;
}

// Input that the metrics cannot describe is a usage error: the command line names no game or set.
void check(const std::optional<std::string>& problem)
{
    if (problem) {
        throw UsageError(QString::fromStdString(*problem));
    }
}

int ballCountOf(const Arguments& arguments)
{
    const QString option = QStringLiteral("--n");
    if (!arguments.has(option)) {
        throw UsageError(QStringLiteral("--n N is required"));
    }
    const int ballCount =
        wholeNumber(arguments.value(option), QStringLiteral("--n takes a whole number, not %1"));
    check(metrics::validateBallCount(ballCount));
    return ballCount;
}

int runMetrics(CommandContext& context, const Arguments& arguments)
{
    const int ballCount = ballCountOf(arguments);
    std::array<int, 6> numbers{};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        numbers[k] =
            wholeNumber(arguments.positionals().at(qsizetype(k)), QStringLiteral("%1 is not a number"));
    }
    check(metrics::validateNumbers(numbers, ballCount));
    Combination combination{};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        combination[k] = static_cast<std::uint8_t>(numbers[k]);
    }
    context.print(QByteArray::fromStdString(metrics::metricsReport(combination, ballCount)));
    return 0;
}

int runCounts(CommandContext& context, const Arguments& arguments)
{
    const int ballCount = ballCountOf(arguments);
    const QString option = QStringLiteral("--metric");
    if (!arguments.has(option)) {
        throw UsageError(QStringLiteral("--metric ID is required"));
    }
    const std::string identifier = arguments.value(option).toStdString();
    const auto metric = metrics::parseCountMetric(identifier);
    if (!metric) {
        throw UsageError(QString::fromStdString(metrics::unknownCountMetricMessage(identifier)));
    }
    context.print(QByteArray::fromStdString(metrics::countsReport(*metric, ballCount)));
    return 0;
}

} // namespace

Command metricsCommand()
{
    return {QStringLiteral("metrics"),
            QStringLiteral("every metric of six ascending numbers"),
            QStringLiteral("metrics --n N A1 A2 A3 A4 A5 A6"),
            {{QStringLiteral("--n")}, {}, 6, 6},
            runMetrics};
}

Command countsCommand()
{
    return {QStringLiteral("counts"),
            QStringLiteral("a combination count table: value,count lines, then the total"),
            QStringLiteral("counts --n N --metric ID"),
            {{QStringLiteral("--n"), QStringLiteral("--metric")}, {}, 0, 0},
            runCounts};
}

} // namespace kw::cli
