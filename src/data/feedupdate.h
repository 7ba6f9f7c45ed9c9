#pragma once

#include "core/model/expected.h"

#include <QByteArray>
#include <QDate>

namespace kw::data {

class DrawStore;

/// How adding the draws of a feed reply went.
struct FeedUpdate {
    int added = 0;
    /// Fails naming the reply line that stopped the update ("line 4 (...): ..."); the draws before it
    /// were added all the same.
    Expected<void> completed;
};

/// Adds the draws of a feed reply to the game's table in reply order, up to the line that ends the
/// update; the draws before that line stay. A draw dated after `today` (the machine's local date
/// unless given) ends it like any other bad line. Throws Failure when the database fails.
FeedUpdate addFeedDraws(const QByteArray& reply, DrawStore& store, QDate today = QDate::currentDate());

} // namespace kw::data
