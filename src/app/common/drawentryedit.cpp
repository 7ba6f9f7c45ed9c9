#include "app/common/drawentryedit.h"

#include "core/maintenance/drawentry.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kw::app {

void keepToDrawEntry(QLineEdit& edit)
{
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), &edit));
    edit.setMaxLength(int(maintenance::kDrawEntryLength));
}

} // namespace kw::app
