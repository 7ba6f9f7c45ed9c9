#include "app/common/userfiles.h"

#include "app/common/messageboxes.h"
#include "workspace/savedfile.h"

#include <QCoreApplication>
#include <QFile>

namespace kw::app {

std::optional<QByteArray> UserFiles::read(QWidget* parent, const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBoxes::error(
            parent,
            QCoreApplication::translate("UserFiles", "Cannot open %1: %2").arg(name, file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        MessageBoxes::error(
            parent,
            QCoreApplication::translate("UserFiles", "Cannot read %1: %2").arg(name, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

bool UserFiles::write(QWidget* parent, const QString& name, std::string_view bytes)
{
    const QString failure =
        workspace::saveWholeFile(name, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    if (!failure.isEmpty()) {
        MessageBoxes::error(
            parent, QCoreApplication::translate("UserFiles", "Cannot write %1: %2").arg(name, failure));
        return false;
    }
    return true;
}

} // namespace kw::app
