#include "app/maintenance/ownconnection.h"

#include "app/common/messageboxes.h"
#include "data/dataerror.h"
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
    } catch (const data::DataError& error) {
        MessageBoxes::error(parent, error.message());
        return false;
    }
}

} // namespace kw::app
