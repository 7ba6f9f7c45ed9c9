#include "data/feedupdate.h"

#include "core/maintenance/drawfeed.h"
#include "data/drawstore.h"

namespace kw::data {

FeedUpdate addFeedDraws(const QByteArray& reply, DrawStore& store, QDate today)
{
    const maintenance::FeedReading reading = maintenance::readFeedReply(
        std::string_view(reply.constData(), std::size_t(reply.size())), store.game().shape(),
        store.datesNewestFirst(), today.toString(Qt::ISODate).toStdString());
    store.appendDraws(reading.draws);
    return {int(reading.draws.size()), reading.completed};
}

} // namespace kw::data
