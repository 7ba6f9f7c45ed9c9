#include "app/tickets/ticketplaying.h"

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "app/filtration/countedtext.h"
#include "workspace/operations/ticketbook.h"

namespace kw::app {

std::optional<QString> recordRequestedTickets(AppContext& context, const Expected<tickets::TicketSet>& set,
                                              QWidget* parent)
{
    const Expected<std::size_t> recorded =
        set ? workspace::recordTickets(context.workspace(), context.game(), *set)
            : Expected<std::size_t>(set.failure());
    if (!recorded) {
        MessageBoxes::information(parent, QString::fromStdString(recorded.message()));
        return std::nullopt;
    }
    return QStringLiteral("Recorded %1 for %2 from %3")
        .arg(countedText(*recorded, QStringLiteral("ticket"), QStringLiteral("tickets")))
        .arg(set->drawCount == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(set->drawCount))
        .arg(QString::fromStdString(set->firstDate));
}

} // namespace kw::app
