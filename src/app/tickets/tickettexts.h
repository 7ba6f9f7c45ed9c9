#pragma once

#include "core/tickets/prizetier.h"
#include "core/views/charts/chartspec.h"
#include "core/views/viewtable.h"

#include <QString>
#include <string>

namespace kw::app {

/// A tier in words in the user's language: "5 numbers + bonus".
QString shownTierWords(const tickets::PrizeTier& tier);

/// A grid of My Tickets as the window shows it: its headings and words in the user's language, the
/// captions of the tiers of the list among them; numbers, dates and file names as they stand. The
/// report the window saves is written from the book in English.
views::ViewTable shownTicketTable(views::ViewTable table, const tickets::TierList& tiers);

/// The balance chart of the game as the window draws it, its title and legend in the user's language.
views::ChartSpec shownBalanceChart(views::ChartSpec chart, const std::string& gameName);

} // namespace kw::app
