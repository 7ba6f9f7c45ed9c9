#include "app/filtration/pageedit.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <limits>

namespace kw::app {

namespace {

QLocale groupingLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

} // namespace

PageEdit::PageEdit(QWidget* parent) : QLineEdit(parent)
{
    const QString separator = QRegularExpression::escape(groupingLocale().groupSeparator());
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9%1]{0,20}").arg(separator)), this));
    setValue(1);
}

qint64 PageEdit::value() const
{
    QString digits;
    for (const QChar c : text()) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    if (digits.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok ? number : std::numeric_limits<qint64>::max();
}

void PageEdit::setValue(qint64 value)
{
    setText(groupingLocale().toString(value));
}

} // namespace kw::app
