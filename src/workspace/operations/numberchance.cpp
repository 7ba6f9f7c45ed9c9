/*
 * Builds the numbers' frequency table and joins to it what chance says of each number. The order
 * of steps matters: build in listing order, append the figures, filter, then sort. The note is
 * gathered on the way and set last.
 */
#include "workspace/operations/numberchance.h"

#include "core/statistics/chancesentences.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/numberchance.h"
#include "workspace/operations/statistics.h"

#include <variant>

namespace kw::workspace {

Expected<views::ViewTable> numberChanceTable(Workspace& workspace, const NumberChanceRequest& request)
{
    return attempt([&] {
        if (request.view.view != views::ViewCode::FrequencyNumbers) {
            throw Failure("only the frequency table of the numbers has figures of chance");
        }
        // The figures join the rows in their listing order; the order asked for comes last.
        ViewRequest listing = request.view;
        listing.frequencyOrder = 0;
        views::ViewTable table = std::get<views::ViewTable>(buildView(workspace, listing).value());
        // With no game named there are no draws to compute figures from, so the plain table is the
        // answer.
        if (request.view.game.shortName.empty()) {
            return table;
        }
        const Expected<statistics::NumberStatistics> figures =
            drumStatistics(workspace, {request.view.game, request.view.from, request.view.to, Drum::Main});
        // Missing figures do not fail the request: the table is returned in listing order, with
        // the reason as its note.
        if (!figures) {
            table.setNote(figures.message() + '.');
            return table;
        }
        views::appendChanceColumns(table, *figures);
        // Both sentences are made from the figures of all the numbers, not from the table's rows,
        // so leaving rows out does not alter them.
        std::vector<WindowText> note{statistics::evennessSentence(*figures)};
        if (request.significantOnly) {
            views::keepSignificantRows(table);
            note.push_back(statistics::significantCountSentence(*figures));
        }
        if (request.view.frequencyOrder != 0) {
            views::sortFrequencyTable(table, request.view.frequencyOrder);
        }
        table.setNote(std::move(note));
        return table;
    });
}

} // namespace kw::workspace
