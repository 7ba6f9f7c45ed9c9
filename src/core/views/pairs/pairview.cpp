#include "core/views/pairs/pairview.h"

#include "core/model/failure.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/viewcodes.h"

#include <stdexcept>

namespace kw::views {

bool isPairViewCode(int viewCode)
{
    return viewCode == kPairsView || viewCode == kTriplesView || viewCode == kCompanionsView;
}

PairTableRequest pairTallyRequest(const PairViewRequest& request)
{
    if (!isPairViewCode(request.viewCode)) {
        throw Failure("not a pair view code: " + std::to_string(request.viewCode));
    }
    PairTableRequest tally;
    tally.ballCount = request.ballCount;
    tally.size = request.viewCode == kTriplesView ? 3 : 2;
    tally.with = request.viewCode == kCompanionsView ? request.companionOf : 0;
    return tally;
}

ViewTable pairViewTable(const std::vector<PairRow>& rows)
{
    const bool triples = !rows.empty() && rows.front().size == 3;
    ViewTable table({{triples ? "Triple" : "Pair", triples ? 74 : 60},
                     {"Amount", 53},
                     {"Expected", 66},
                     {"Difference", 69},
                     {"NowMiss", 57},
                     {"MaxMiss", 58}});
    table.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const PairRow& row = rows[static_cast<std::size_t>(r)];
        table.cell(r, 0).text = pairText(row);
        table.cell(r, 1).text = std::to_string(row.amount);
        table.cell(r, 2).text = fourDecimals(row.expected);
        table.cell(r, 3).text = fourDecimals(row.difference());
        table.cell(r, 3).font = row.difference() < 0 ? kNegativeDifference : kBlack;
        table.cell(r, 4).text = std::to_string(row.nowMiss);
        table.cell(r, 5).text = std::to_string(row.maxMiss);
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
