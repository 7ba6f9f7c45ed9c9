#include "core/maintenance/official/officialdraw.h"
#include "core/tickets/ticketreport.h"
#include "workspace/operations/drawimport.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using kw::workspace::Workspace;

namespace {

kw::tickets::TicketSet typedSet(const char* firstDate, int drawCount, std::vector<kw::Combination> tickets)
{
    kw::tickets::TicketSet set;
    set.firstDate = firstDate;
    set.drawCount = drawCount;
    set.tickets = std::move(tickets);
    return set;
}

/// A way a draw reaches the database.
struct Arrival {
    const char* route;
    std::function<void(Workspace&, const kw::Game&)> store;
};

// The draw after the newest of the built-in Lotto 6/49 history (2024-11-02).
const kw::Draw kNext{"2024-11-06", {2, 11, 19, 27, 35, 43}, 8, 0};

const Arrival kArrivals[] = {
    {"the editor", [](Workspace& w, const kw::Game& game) { w.drawStore(game).insert(kNext); }},
    {"an import",
     [](Workspace& w, const kw::Game& game) {
         ASSERT_TRUE(kw::workspace::importDrawHistory(w, game,
                                                      "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n"
                                                      "2024-11-06,2,11,19,27,35,43,8,\n")
                         .ok());
     }},
    {"an official update",
     [](Workspace& w, const kw::Game& game) {
         kw::maintenance::OfficialReading reading;
         reading.draws.push_back({"2024-11-06", 1, {43, 2, 11, 19, 27, 35}, {8}, 4000, {}});
         ASSERT_TRUE(kw::workspace::storeOfficialDraws(w, game, reading).ok());
     }},
};

} // namespace

TEST(TicketBook, TicketsForADrawNotStoredYetAreScoredWhenItArrivesByAnyRoute)
{
    for (const Arrival& arrival : kArrivals) {
        QTemporaryDir dir;
        Workspace workspace(dir.path()); // the built-in database
        const kw::Game game = workspace.game(QStringLiteral("CA649"));
        // Played for the newest stored draw and the next two: four numbers on the first, five and the bonus
        // on the second.
        const auto recorded = kw::workspace::recordTickets(
            workspace, game, typedSet("2024-11-02", 3, {{2, 8, 11, 19, 27, 35}, {2, 7, 11, 13, 37, 42}}));
        ASSERT_TRUE(recorded.ok()) << recorded.error;
        EXPECT_EQ(recorded.recorded, 2u);
        EXPECT_EQ(kw::workspace::readTicketBook(workspace, game).waitingPlays, 4u) << arrival.route;

        arrival.store(workspace, game);
        const kw::tickets::TicketBook book = kw::workspace::readTicketBook(workspace, game);
        EXPECT_EQ(kw::tickets::ticketReportCsv(book),
                  "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n"
                  "2024-11-02,07 13 37 42 46 47,2,0.00,0,0,0,1,0,0.00\n"
                  "2024-11-06,02 11 19 27 35 43,2,0.00,0,1,0,0,0,0.00\n"
                  "total,,4,0.00,0,1,0,1,0,0.00\n"
                  "balance,,,0.00\n")
            << arrival.route;
        EXPECT_EQ(book.waitingPlays, 2u) << arrival.route;
    }
}

TEST(TicketBook, ARefusedSetLeavesTheBookAsItWas)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("CA649"));
    ASSERT_TRUE(
        kw::workspace::recordTickets(workspace, game, typedSet("2024-11-02", 1, {{1, 2, 3, 4, 5, 6}})).ok());
    const std::string before = kw::tickets::ticketReportCsv(kw::workspace::readTicketBook(workspace, game));

    const std::pair<kw::tickets::TicketSet, const char*> refused[] = {
        {typedSet("2024-11-02", 1, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 50}}),
         "Ticket 2 (01 02 03 04 05 50)"},
        {typedSet("1982-06-05", 1, {{1, 2, 3, 4, 5, 6}}), "before the first draw of Lotto 6/49, 1982-06-12"},
        {typedSet("2024-11-02", 0, {{1, 2, 3, 4, 5, 6}}), "for 1 to 10000 draws, not 0"},
    };
    for (const auto& [set, why] : refused) {
        const auto recording = kw::workspace::recordTickets(workspace, game, set);
        EXPECT_NE(recording.error.find(why), std::string::npos) << recording.error;
        EXPECT_EQ(recording.recorded, 0u);
    }
    EXPECT_EQ(kw::tickets::ticketReportCsv(kw::workspace::readTicketBook(workspace, game)), before);
    EXPECT_EQ(workspace.ticketStore(game).sets().size(), 1u);
}
