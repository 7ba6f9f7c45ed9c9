#include "cli/arguments.h"

#include "core/text/isodate.h"
#include "workspace/text.h"

namespace kw::cli {

Arguments Arguments::parse(const QStringList& arguments, const ArgumentSpec& spec)
{
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            parsed.m_help = true;
            continue;
        }
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2) {
            const qsizetype equals = arg.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? arg : arg.left(equals);
            if (spec.flags.contains(name)) {
                if (equals >= 0) {
                    throw UsageError(QStringLiteral("%1 takes no value").arg(name));
                }
                parsed.m_values[name].append(QString());
            } else if (spec.valueOptions.contains(name)) {
                if (equals >= 0) {
                    parsed.m_values[name].append(arg.mid(equals + 1));
                } else if (i + 1 < arguments.size()) {
                    parsed.m_values[name].append(arguments.at(++i));
                } else {
                    throw UsageError(QStringLiteral("%1 needs a value").arg(name));
                }
            } else {
                throw UsageError(QStringLiteral("unknown option %1").arg(workspace::quoted(name)));
            }
            continue;
        }
        parsed.m_positionals.append(arg);
    }
    if (parsed.m_help) {
        return parsed;
    }
    if (parsed.m_positionals.size() < spec.minPositionals) {
        throw UsageError(QStringLiteral("missing argument"));
    }
    if (parsed.m_positionals.size() > spec.maxPositionals) {
        throw UsageError(QStringLiteral("unexpected argument %1")
                             .arg(workspace::quoted(parsed.m_positionals.at(spec.maxPositionals))));
    }
    return parsed;
}

bool Arguments::has(const QString& option) const
{
    return m_values.count(option) > 0;
}

QString Arguments::value(const QString& option, const QString& defaultValue) const
{
    const auto it = m_values.find(option);
    return it == m_values.end() ? defaultValue : it->second.last();
}

QStringList Arguments::values(const QString& option) const
{
    const auto it = m_values.find(option);
    return it == m_values.end() ? QStringList() : it->second;
}

int Arguments::intValue(const QString& option, int defaultValue, int min, int max) const
{
    if (!has(option)) {
        return defaultValue;
    }
    bool ok = false;
    const int number = value(option).toInt(&ok);
    if (!ok || number < min || number > max) {
        throw UsageError(
            QStringLiteral("%1 takes a whole number from %2 to %3").arg(option).arg(min).arg(max));
    }
    return number;
}

QString Arguments::dateValue(const QString& option) const
{
    if (!has(option)) {
        return {};
    }
    const QString date = value(option);
    if (!isIsoDate(date.toStdString())) {
        throw UsageError(QStringLiteral("%1 takes a date written yyyy-mm-dd, not %2")
                             .arg(option, workspace::quoted(date)));
    }
    return date;
}

} // namespace kw::cli
