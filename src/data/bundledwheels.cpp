#include "data/bundledwheels.h"

#include "core/model/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The resource lives in a static library, so it is registered by hand before the first use.
static void initWheelResource()
{
    Q_INIT_RESOURCE(wheels);
}

namespace kw::data {

void installBundledWheelDatabase(const QString& targetPath)
{
    if (QFileInfo::exists(targetPath)) {
        return;
    }
    initWheelResource();
    QFile bundled(QStringLiteral(":/wheels/RollMatrix.sqlite"));
    if (!bundled.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("The wheel database %1 is missing, and the program has no copy of it.")
                          .arg(targetPath));
    }
    QDir().mkpath(QFileInfo(targetPath).absolutePath());
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(bundled.readAll()) < 0 || !target.commit()) {
        throw Failure(QStringLiteral("The wheel database %1 cannot be written: %2")
                          .arg(targetPath, target.errorString()));
    }
}

} // namespace kw::data
