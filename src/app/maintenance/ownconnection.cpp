#include "app/maintenance/ownconnection.h"

#include "app/common/messageboxes.h"
#include "core/model/failure.h"
#include "data/lotterydatabase.h"

namespace kw::app {

bool openOwnConnection(data::LotteryDatabase& database, QWidget* parent)
{
    if (database.isOpen()) {
        return true;
    }
    try {
        database.open();
        return true;
    } catch (const Failure& error) {
        MessageBoxes::error(parent, QString::fromStdString(error.message()));
        return false;
    }
}

} // namespace kw::app
