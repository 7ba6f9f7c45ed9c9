#include "app/tickets/ticketplaying.h"

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "core/model/failure.h"
#include "workspace/operations/ticketbook.h"

#include <QFileInfo>

namespace kw::app {

tickets::TicketReading readRequestedTickets(const TicketRequest& request, int ballCount)
{
    if (request.source == tickets::TicketSource::Typed) {
        return {request.typed, {}};
    }
    return workspace::ticketsOfResultFile(request.resultFile, ballCount);
}

std::optional<QString> recordRequestedTickets(AppContext& context, const TicketRequest& request,
                                              tickets::TicketReading reading, QWidget* parent)
{
    if (!reading.ok()) {
        MessageBoxes::information(parent, QString::fromStdString(reading.error));
        return std::nullopt;
    }
    tickets::TicketSet set;
    set.firstDate = request.firstDate.toString(Qt::ISODate).toStdString();
    set.drawCount = request.drawCount;
    set.source = request.source;
    if (request.source == tickets::TicketSource::ResultFile) {
        set.sourceName = QFileInfo(request.resultFile).fileName().toStdString();
    }
    set.tickets = std::move(reading.tickets);
    try {
        const workspace::TicketRecording recording =
            workspace::recordTickets(context.workspace(), context.game(), set);
        if (!recording.ok()) {
            MessageBoxes::information(parent, QString::fromStdString(recording.error));
            return std::nullopt;
        }
        return QStringLiteral("Recorded %L1 tickets for %2 from %3")
            .arg(recording.recorded)
            .arg(set.drawCount == 1 ? QStringLiteral("1 draw")
                                    : QStringLiteral("%1 draws").arg(set.drawCount))
            .arg(QString::fromStdString(set.firstDate));
    } catch (const Failure& error) {
        MessageBoxes::error(parent, QString::fromStdString(error.message()));
        return std::nullopt;
    }
}

} // namespace kw::app
