#include "core/maintenance/official/officialdraw.h"
#include "core/tickets/ticketreport.h"
#include "data/drawstore.h"
#include "testdatabase.h"
#include "workspace/operations/drawimport.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using kw::workspace::Workspace;

namespace {

kw::tickets::TicketSet typedSet(const char* firstDate, int drawCount,
                                const std::vector<kw::Combination>& tickets)
{
    kw::tickets::TicketSet set;
    set.firstDate = firstDate;
    set.drawCount = drawCount;
    for (const kw::Combination& ticket : tickets) {
        set.tickets.push_back({ticket});
    }
    return set;
}

/// A way a draw reaches the database.
struct Arrival {
    const char* route;
    std::function<void(Workspace&, const kw::Game&)> store;
};

// The draw after the newest of the built-in Lotto 6/49 history (2024-11-02).
const kw::Draw kNext{"2024-11-06", {2, 11, 19, 27, 35, 43}, {8}};

const Arrival kArrivals[] = {
    {"the editor",
     [](Workspace& w, const kw::Game& game) { kw::data::DrawStore(w.database(), game).insert(kNext); }},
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
         reading.draws.push_back({"2024-11-06", 1, {43, 2, 11, 19, 27, 35}, {8}, 4000, {}, {}});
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
        // The five tiers of today, chosen in place of the game's own list.
        ASSERT_TRUE(kw::workspace::setTicketPrizes(workspace, game, kw::tickets::PrizeTable()).ok());
        // Played for the newest stored draw and the next two: four numbers on the first, five and the bonus
        // on the second.
        const auto recorded = kw::workspace::recordTickets(
            workspace, game, typedSet("2024-11-02", 3, {{2, 8, 11, 19, 27, 35}, {2, 7, 11, 13, 37, 42}}));
        ASSERT_TRUE(recorded.ok()) << recorded.message();
        EXPECT_EQ(*recorded, 2u);
        EXPECT_EQ(kw::workspace::readTicketBook(workspace, {game, {}, {}})->waitingPlays, 4u)
            << arrival.route;

        arrival.store(workspace, game);
        const kw::tickets::TicketBook book = kw::workspace::readTicketBook(workspace, {game, {}, {}}).value();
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

TEST(TicketBook, ARequestGivesTheTypedTicketsOrThoseOfItsFileNamedByTheFile)
{
    QTemporaryDir dir;
    kw::workspace::TicketRequest request;
    request.game = kw::testing::makeGame(1, "TEST49", "Test Lotto", 49);
    request.typed = {{{1, 2, 3, 4, 5, 6}}};
    request.firstDate = QStringLiteral("2024-11-02");
    request.drawCount = 3;
    const auto typed = kw::workspace::requestedTickets(request);
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(typed->tickets, request.typed);
    EXPECT_EQ(typed->firstDate, "2024-11-02");
    EXPECT_EQ(typed->drawCount, 3);
    EXPECT_TRUE(typed->sourceName.empty());

    QFile file(dir.filePath(QStringLiteral("played.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" 01 02 03 04 05 06\r\n 07 08 09 10 11 12\r\n");
    file.close();
    request.source = kw::tickets::TicketSource::ResultFile;
    request.resultFile = file.fileName();
    const auto read = kw::workspace::requestedTickets(request);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read->tickets.size(), 2u);
    EXPECT_EQ(read->sourceName, "played.txt");
    // The Filtration result is named by what it is, not by its work file.
    request.source = kw::tickets::TicketSource::ShownResult;
    EXPECT_TRUE(kw::workspace::requestedTickets(request)->sourceName.empty());

    request.resultFile = dir.filePath(QStringLiteral("missing.txt"));
    EXPECT_EQ(kw::workspace::requestedTickets(request).message(),
              "Cannot open " + request.resultFile.toStdString());
}

TEST(TicketBook, PricesPrizesAndSetsAreChangedThroughTheWorkspace)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("CA649"));
    EXPECT_EQ(kw::workspace::ticketPrizes(workspace, game).value(), kw::tickets::PrizeTable("lotto649"));
    kw::tickets::PrizeTable prizes; // the five tiers of today, chosen in place of the game's own list
    prizes.price = 300;
    prizes.setPrize("match3", 1'000);
    ASSERT_TRUE(kw::workspace::setTicketPrizes(workspace, game, prizes).ok());
    EXPECT_EQ(kw::workspace::ticketPrizes(workspace, game).value(), prizes);

    ASSERT_TRUE(
        kw::workspace::recordTickets(workspace, game, typedSet("2024-11-02", 1, {{1, 2, 3, 4, 5, 6}})).ok());
    const kw::tickets::TicketBook book = kw::workspace::readTicketBook(workspace, {game, {}, {}}).value();
    ASSERT_EQ(book.sets.size(), 1u);
    EXPECT_EQ(book.prizes, prizes);
    ASSERT_TRUE(kw::workspace::removeTicketSet(workspace, game, book.sets.front().id).ok());
    EXPECT_TRUE(kw::workspace::readTicketBook(workspace, {game, {}, {}})->sets.empty());

    // A game the database has no draw table for: the book cannot be scored.
    EXPECT_FALSE(kw::workspace::readTicketBook(workspace,
                                               {kw::testing::makeGame(99, "NOTABLE", "No Table", 49), {}, {}})
                     .ok());
}

TEST(TicketBook, ARefusedSetLeavesTheBookAsItWas)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("CA649"));
    ASSERT_TRUE(
        kw::workspace::recordTickets(workspace, game, typedSet("2024-11-02", 1, {{1, 2, 3, 4, 5, 6}})).ok());
    const std::string before =
        kw::tickets::ticketReportCsv(kw::workspace::readTicketBook(workspace, {game, {}, {}}).value());

    const std::pair<kw::tickets::TicketSet, const char*> refused[] = {
        {typedSet("2024-11-02", 1, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 50}}),
         "Ticket 2 (01 02 03 04 05 50)"},
        {typedSet("1982-06-05", 1, {{1, 2, 3, 4, 5, 6}}), "before the first draw of Lotto 6/49, 1982-06-12"},
        {typedSet("2024-11-02", 0, {{1, 2, 3, 4, 5, 6}}), "for 1 to 10000 draws, not 0"},
    };
    for (const auto& [set, why] : refused) {
        const auto recording = kw::workspace::recordTickets(workspace, game, set);
        EXPECT_FALSE(recording.ok());
        EXPECT_NE(recording.message().find(why), std::string::npos) << recording.message();
    }
    EXPECT_EQ(kw::tickets::ticketReportCsv(kw::workspace::readTicketBook(workspace, {game, {}, {}}).value()),
              before);
    EXPECT_EQ(kw::workspace::readTicketBook(workspace, {game, {}, {}})->sets.size(), 1u);
}
