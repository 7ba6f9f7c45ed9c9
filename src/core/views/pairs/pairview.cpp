#include "core/views/pairs/pairview.h"

#include "core/model/failure.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/pairs/paircolumns.h"

#include <string>

namespace kw::views {

PairTableRequest pairTallyRequest(const PairViewRequest& request)
{
    if (!isPairView(request.view)) {
        throw Failure("not a pair view code: " + std::to_string(numberOf(request.view)));
    }
    requireView(request.shape, request.view);
    PairTableRequest tally;
    const bool second = request.view == ViewCode::SecondDrumPairs;
    tally.pick = second ? request.shape.second() : request.shape.main();
    tally.drum = second ? Drum::Second : Drum::Main;
    tally.size = request.view == ViewCode::Triples ? 3 : 2;
    tally.with = request.view == ViewCode::Companions ? request.companionOf : 0;
    return tally;
}

ViewTable pairViewTable(const std::vector<PairRow>& rows)
{
    const int size = rows.empty() ? 2 : rows.front().size;
    std::vector<ViewColumn> columns;
    for (const PairColumn column : kPairColumns) {
        columns.push_back(pairGridColumn(column, size));
    }
    ViewTable table(std::move(columns));
    table.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        for (const PairColumn column : kPairColumns) {
            table.cell(r, indexOf(column)) = pairCell(rows[static_cast<std::size_t>(r)], column);
        }
    }
    return table;
}

ViewTable buildPairView(const DrawList& newestFirst, const PairViewRequest& request)
{
    ViewTable table = pairViewTable(tallyPairs(newestFirst, pairTallyRequest(request)));
    if (request.order != 0) {
        sortFrequencyTable(table, request.order);
    }
    return table;
}

} // namespace kw::views
