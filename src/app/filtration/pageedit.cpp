#include "app/filtration/pageedit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <limits>

namespace kw::app {

PageEdit::PageEdit(QWidget* parent) : QLineEdit(parent)
{
    // Pages are shown as "/ 69920" beside the edit, so the edit writes them the same way: digits only.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), this));
    setValue(1);
}

qint64 PageEdit::value() const
{
    if (text().isEmpty()) {
        return 0;
    }
    bool ok = false;
    const qint64 number = text().toLongLong(&ok);
    return ok ? number : std::numeric_limits<qint64>::max();
}

void PageEdit::setValue(qint64 value)
{
    setText(QString::number(value));
}

} // namespace kw::app
