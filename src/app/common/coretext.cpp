#include "app/common/coretext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace kw::app {

std::string shownNumber(const std::string& value)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        return value;
    }
    static const QRegularExpression number(
        QStringLiteral(R"(^(-?)(\d{1,3}(?:,\d{3})+|\d+)(?:\.(\d+))?(%?)$)"));
    const QRegularExpressionMatch match = number.match(QString::fromStdString(value));
    if (!match.hasMatch() || (!match.captured(2).contains(u',') && !match.hasCaptured(3))) {
        return value;
    }
    const QString whole = match.captured(2).remove(u',');
    QString shown;
    if (match.hasCaptured(3)) {
        const QString decimals = match.captured(3);
        shown = locale.toString(QStringLiteral("%1.%2").arg(whole, decimals).toDouble(), 'f',
                                static_cast<int>(decimals.size()));
    } else {
        shown = locale.toString(whole.toLongLong());
    }
    return (match.captured(1) + shown + match.captured(4)).toStdString();
}

QString shownText(const TextSource& source)
{
    return QCoreApplication::translate(source.context, source.english);
}

QString shownText(const WindowText& text)
{
    const std::string translated = shownText(text.source()).toStdString();
    std::vector<std::string> values;
    values.reserve(text.values().size());
    for (const std::string& value : text.values()) {
        values.push_back(shownNumber(value));
    }
    return QString::fromStdString(fillPlaceholders(translated.c_str(), values));
}

QString shownText(const Failure& failure)
{
    if (const WindowText* text = failure.windowText())
        return shownText(*text);
    return QString::fromStdString(failure.message());
}

} // namespace kw::app
