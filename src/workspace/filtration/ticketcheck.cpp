/*
 * Reads the draws to check against and prepares a task that matches a result's tickets with them.
 * The draws are fetched while preparing and copied into the task, so running it makes no use of
 * the workspace.
 */
#include "workspace/filtration/ticketcheck.h"

#include "workspace/filtration/resultrecords.h"
#include "workspace/workspace.h"

#include <memory>

namespace kw::workspace {

DrawList checkDraws(Workspace& workspace, const Game& game, const QString& from, const QString& to)
{
    // The newest draw is the answer only when both ends are empty; a single given end still goes
    // to the range query.
    if (from.isEmpty() && to.isEmpty()) {
        return workspace.latestDraws(game, 1);
    }
    return workspace.draws(game, from, to, data::DrawOrder::OldestFirst);
}

QStringList drawDates(Workspace& workspace, const Game& game)
{
    QStringList dates;
    for (const Draw& draw : workspace.draws(game, {}, {}, data::DrawOrder::OldestFirst)) {
        dates.append(QString::fromStdString(draw.date));
    }
    return dates;
}

Expected<Task<filtration::TicketCheck>> prepareCheck(Workspace& workspace, CheckRequest request)
{
    return attempt([&] {
        const DrawList draws = checkDraws(workspace, request.game, request.from, request.to);
        // Shared because the task's std::function must be copyable and ResultRecords is not; it
        // also keeps a converted text file's scratch records until the task is gone.
        auto tickets = std::make_shared<ResultRecords>(workspace, request.tickets,
                                                       filtration::RecordLayout::of(request.game.shape()));
        return Task<filtration::TicketCheck>([draws, tickets](const filtration::ProgressCallback& progress) {
            return filtration::checkTickets(tickets->path(), tickets->layout(), draws, progress);
        });
    });
}

} // namespace kw::workspace
