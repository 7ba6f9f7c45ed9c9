#include "app/common/coretext.h"

#include <QCoreApplication>

namespace kw::app {

QString shownText(const TextSource& source)
{
    return QCoreApplication::translate(source.context, source.english);
}

QString shownText(const WindowText& text)
{
    const std::string translated = shownText(text.source()).toStdString();
    return QString::fromStdString(fillPlaceholders(translated.c_str(), text.values()));
}

QString shownText(const Failure& failure)
{
    if (const WindowText* text = failure.windowText())
        return shownText(*text);
    return QString::fromStdString(failure.message());
}

} // namespace kw::app
