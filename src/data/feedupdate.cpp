#include "data/feedupdate.h"

#include "core/maintenance/drawfeed.h"
#include "data/drawstore.h"
#include "data/transaction.h"

#include <optional>

namespace kw::data {

FeedUpdate addFeedDraws(const QByteArray& reply, DrawStore& store, QDate today)
{
    FeedUpdate update;
    std::optional<Failure> failure;
    // The stored dates are read in the transaction that adds the draws, so that no other program
    // adds one in between; the draws before one that fails are kept all the same.
    inTransaction(store.database(), QStringLiteral("Saving the new draws"), [&] {
        const maintenance::FeedReading reading = maintenance::readFeedReply(
            std::string_view(reply.constData(), std::size_t(reply.size())), store.game().shape(),
            store.datesNewestFirst(), today.toString(Qt::ISODate).toStdString());
        update = {int(reading.draws.size()), reading.completed};
        try {
            store.appendDraws(reading.draws);
        } catch (const Failure& error) {
            failure = error;
        }
    });
    if (failure) {
        throw *failure;
    }
    return update;
}

} // namespace kw::data
