#pragma once

#include "core/model/combination.h"
#include "core/tickets/ticketset.h"
#include "core/tickets/typedtickets.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace kw::app {

class AppContext;

/// Tickets the user asked to play, before they are read and recorded: a result file's (the Filtration
/// result's work file, for the result on show) or typed ones, for drawCount draws from firstDate on.
struct TicketRequest {
    tickets::TicketSource source = tickets::TicketSource::Typed;
    QString resultFile;
    std::vector<Combination> typed;
    QDate firstDate;
    int drawCount = 1;
};

/// The request's tickets: the typed ones, or those of its result file for a game of ballCount numbers.
/// Reads the file, so a window runs it on a worker thread. Throws Failure when the file
/// cannot be read.
tickets::TicketReading readRequestedTickets(const TicketRequest& request, int ballCount);

/// Records the tickets read for the request in the current game's book and returns what was done
/// ("Recorded 210 tickets for 3 draws from 2026-12-26"); nothing, after saying why, when the reading
/// or the book refused them.
std::optional<QString> recordRequestedTickets(AppContext& context, const TicketRequest& request,
                                              tickets::TicketReading reading, QWidget* parent);

} // namespace kw::app
