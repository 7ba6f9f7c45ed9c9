#include "data/sqlnames.h"

#include "core/model/failure.h"
#include "data/quotedtext.h"

#include <QAtomicInteger>

namespace kw::data {

bool isSafeTableName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    for (const QChar c : name) {
        const bool asciiLetterOrDigit = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                        (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!asciiLetterOrDigit && c != QLatin1Char('_')) {
            return false;
        }
    }
    return true;
}

QString quotedTableName(const QString& name)
{
    if (!isSafeTableName(name)) {
        throw Failure(QStringLiteral("%1 is not a valid table name.").arg(quoted(name)));
    }
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString quotedIdentifier(const QString& name)
{
    QString inner = name;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString uniqueConnectionName(const QString& prefix)
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("%1-%2").arg(prefix).arg(counter.fetchAndAddRelaxed(1));
}

} // namespace kw::data
