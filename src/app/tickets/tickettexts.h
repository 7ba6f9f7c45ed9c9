#pragma once

#include "core/tickets/prizetier.h"
#include "core/views/viewtable.h"

#include <QString>

namespace kw::app {

/// A tier in words in the user's language: "5 numbers + bonus".
QString shownTierWords(const tickets::PrizeTier& tier);

/// A grid of My Tickets as the window shows it: its words and the captions of the tiers of the list
/// (headings and the best tiers) in the user's language; numbers, dates and file names as they stand.
/// The grid puts its other headings into the user's language itself; the report the window saves is
/// written from the book in English.
views::ViewTable shownTicketTable(views::ViewTable table, const tickets::TierList& tiers);

} // namespace kw::app
