#include "app/tickets/ticketplaying.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/filtration/countedtext.h"
#include "workspace/operations/ticketbook.h"

#include <QCoreApplication>

namespace kw::app {

std::optional<QString> recordRequestedTickets(AppContext& context, const Expected<tickets::TicketSet>& set,
                                              QWidget* parent)
{
    const Expected<std::size_t> recorded =
        set ? workspace::recordTickets(context.workspace(), context.game(), *set)
            : Expected<std::size_t>(set.failure());
    if (!recorded) {
        MessageBoxes::information(parent, shownText(recorded.failure()));
        return std::nullopt;
    }
    return QCoreApplication::translate("TicketPlaying", "Recorded %1 for %2 from %3")
        .arg(countedText(*recorded, QCoreApplication::translate("TicketPlaying", "ticket"),
                         QCoreApplication::translate("TicketPlaying", "tickets")))
        .arg(set->drawCount == 1
                 ? QCoreApplication::translate("TicketPlaying", "1 draw")
                 : QCoreApplication::translate("TicketPlaying", "%1 draws").arg(set->drawCount))
        .arg(QString::fromStdString(set->firstDate));
}

} // namespace kw::app
