#include "app/output/chartsaving.h"

#include "app/common/messageboxes.h"
#include "render/chartdrawing.h"
#include "workspace/savedfile.h"

#include <QCoreApplication>

namespace kw::app {

bool saveChartPicture(QWidget* parent, const QString& name, const QImage& picture)
{
    const QByteArray encoded = render::encodedChartPicture(picture, name);
    const QString failure = encoded.isEmpty()
                                ? QCoreApplication::translate("UserFiles", "the picture cannot be encoded")
                                : workspace::saveWholeFile(name, encoded);
    if (!failure.isEmpty()) {
        MessageBoxes::error(
            parent, QCoreApplication::translate("UserFiles", "Cannot write %1: %2").arg(name, failure));
        return false;
    }
    return true;
}

} // namespace kw::app
