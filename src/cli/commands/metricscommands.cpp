#include "cli/commands/metricscommands.h"

#include "cli/commandcontext.h"
#include "core/metrics/countmetric.h"
#include "core/metrics/metricsinput.h"
#include "core/metrics/metricsreport.h"
#include "workspace/text.h"

#include <vector>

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
template <class Check> void asUsage(Check check)
{
    try {
        check();
    } catch (const Failure& failure) {
        throw UsageError(QString::fromStdString(failure.message()));
    }
}

// The pick of k numbers of 1..--n, checked.
Pick pickOf(const Arguments& arguments, int mainCount)
{
    const QString option = QStringLiteral("--n");
    if (!arguments.has(option)) {
        throw UsageError(QStringLiteral("--n N is required"));
    }
    const Pick pick(mainCount,
                    wholeNumber(arguments.value(option), QStringLiteral("--n takes a whole number, not %1")));
    asUsage([&] { metrics::requireDescribable(pick); });
    return pick;
}

int runMetrics(CommandContext& context, const Arguments& arguments)
{
    const Pick pick = pickOf(arguments, static_cast<int>(arguments.positionals().size()));
    std::vector<int> numbers;
    for (const QString& positional : arguments.positionals()) {
        numbers.push_back(wholeNumber(positional, QStringLiteral("%1 is not a number")));
    }
    asUsage([&] { metrics::requireSetOfGame(numbers, pick.ballCount); });
    MainNumbers ascending;
    for (int n : numbers) {
        ascending.push_back(static_cast<std::uint8_t>(n));
    }
    context.print(QByteArray::fromStdString(metrics::metricsReport(ascending, pick.ballCount)));
    return 0;
}

int runCounts(CommandContext& context, const Arguments& arguments)
{
    const Pick pick =
        pickOf(arguments, arguments.intValue(QStringLiteral("--k"), 6, kMinMainCount, kMaxMainCount));
    const QString option = QStringLiteral("--metric");
    if (!arguments.has(option)) {
        throw UsageError(QStringLiteral("--metric ID is required"));
    }
    const std::string identifier = arguments.value(option).toStdString();
    const auto metric = metrics::parseCountMetric(identifier);
    if (!metric) {
        throw UsageError(QString::fromStdString(metrics::unknownCountMetricMessage(identifier)));
    }
    context.print(QByteArray::fromStdString(metrics::countsReport(*metric, pick)));
    return 0;
}

} // namespace

Command metricsCommand()
{
    return {QStringLiteral("metrics"),
            QStringLiteral("every metric of five, six or seven ascending numbers"),
            QStringLiteral("metrics --n N A1 ... Ak"),
            {{QStringLiteral("--n")}, {}, kMinMainCount, kMaxMainCount},
            runMetrics};
}

Command countsCommand()
{
    return {
        QStringLiteral("counts"),
        QStringLiteral("a combination count table of k numbers (6 unless --k): value,count lines, then the "
                       "total"),
        QStringLiteral("counts --n N [--k K] --metric ID"),
        {{QStringLiteral("--n"), QStringLiteral("--k"), QStringLiteral("--metric")}, {}, 0, 0},
        runCounts};
}

} // namespace kw::cli
