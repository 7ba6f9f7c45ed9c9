#pragma once

#include "core/model/expected.h"
#include "core/tickets/ticketset.h"

#include <QString>
#include <optional>

class QWidget;

namespace kw::app {

class AppContext;

/// Records the tickets read for a request (workspace::requestedTickets) in the current game's book
/// and returns what was done ("Recorded 210 tickets for 3 draws from 2026-12-26"); nothing, after
/// saying why, when the reading or the book refused them.
std::optional<QString> recordRequestedTickets(AppContext& context, const Expected<tickets::TicketSet>& set,
                                              QWidget* parent);

} // namespace kw::app
