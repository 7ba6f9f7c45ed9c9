#include "data/lotterydatabase.h"
#include "data/ticketstore.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::data::LotteryDatabase;
using kw::data::TicketStore;
using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::tickets::PrizeTable;
using kw::tickets::Ticket;
using kw::tickets::TicketSet;
using kw::tickets::TicketSource;

class TicketStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath(QStringLiteral("db.sqlite"));
        kw::testing::writeLotteryDatabase(
            m_path, {{m_first, {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6})}}, {m_second, {}}});
        m_database.open();
    }

    /// The SQL that made each table and index, by name.
    std::map<QString, QString> schema() const
    {
        std::map<QString, QString> made;
        QSqlQuery query(m_database.connection());
        query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master"));
        while (query.next()) {
            made[query.value(0).toString()] = query.value(1).toString();
        }
        return made;
    }

    static TicketSet setOf(const char* firstDate, int drawCount, std::vector<Ticket> tickets)
    {
        TicketSet set;
        set.firstDate = firstDate;
        set.drawCount = drawCount;
        set.source = TicketSource::ResultFile;
        set.sourceName = "week 1.txt";
        set.tickets = std::move(tickets);
        return set;
    }

    QTemporaryDir m_dir;
    QString m_path;
    kw::Game m_first = makeGame(1, "TEST49", "Test Lotto", 49, 1);
    kw::Game m_second = makeGame(2, "TEST45", "Other Lotto", 45, 2);
    LotteryDatabase m_database{m_dir.filePath(QStringLiteral("db.sqlite"))};
};

TEST_F(TicketStoreTest, TheBookIsMadeOnFirstUseAndLeavesEveryOtherTableAsItWas)
{
    const std::map<QString, QString> before = schema();
    TicketStore first(m_database, m_first);
    EXPECT_TRUE(first.sets().empty());
    EXPECT_EQ(first.prizes(), PrizeTable());
    EXPECT_EQ(schema(), before); // reading an empty book makes nothing

    const long long week =
        first.addSet(setOf("2024-01-06", 3, {{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}}));
    first.addSet(setOf("2024-01-10", 1, {{{40, 41, 42, 43, 44, 49}}}));
    TicketStore(m_database, m_second).addSet(setOf("2024-01-06", 1, {{{1, 2, 3, 4, 5, 45}}}));

    std::map<QString, QString> after = schema();
    for (const auto& [name, sql] : before) {
        EXPECT_EQ(after[name], sql) << name.toStdString();
    }
    const std::vector<TicketSet> sets = first.sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].id, week);
    EXPECT_EQ(sets[0].firstDate, "2024-01-06");
    EXPECT_EQ(sets[0].drawCount, 3);
    EXPECT_EQ(sets[0].source, TicketSource::ResultFile);
    EXPECT_EQ(sets[0].sourceName, "week 1.txt");
    EXPECT_EQ(sets[0].tickets, (std::vector<Ticket>{{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}}));

    // A set is deleted by its own game only.
    TicketStore(m_database, m_second).removeSet(week);
    EXPECT_EQ(first.sets().size(), 2u);
    first.removeSet(week);
    ASSERT_EQ(first.sets().size(), 1u);
    EXPECT_EQ(first.sets()[0].firstDate, "2024-01-10");
    EXPECT_EQ(TicketStore(m_database, m_second).sets().size(), 1u);
}

TEST_F(TicketStoreTest, PricesAndPrizesAreKeptPerGameAndAPrizeNotSetStaysUnset)
{
    PrizeTable prizes;
    prizes.price = 250;
    prizes.setPrize("match6", 500'000'000'000);
    prizes.setPrize("match3", 0);
    TicketStore first(m_database, m_first);
    first.setPrizes(prizes);
    EXPECT_EQ(first.prizes(), prizes);
    EXPECT_FALSE(first.prizes().hasPrize(*prizes.tierNamed("match4")));
    EXPECT_EQ(TicketStore(m_database, m_second).prizes(), PrizeTable());

    prizes.price.reset();
    first.setPrizes(prizes);
    EXPECT_FALSE(first.prizes().price);
}

TEST_F(TicketStoreTest, RowsThatAreNoTicketsOfTheGameAreLeftOut)
{
    TicketStore first(m_database, m_first);
    const long long id = first.addSet(setOf("2024-01-06", 1, {{{1, 2, 3, 4, 5, 6}}}));
    m_database.close();
    const auto exec = [this](const QString& sql) { kw::testing::execSql(m_path, sql); };
    exec(QStringLiteral("INSERT INTO kw_tickets VALUES (%1, 2, 1, 2, 3, 4, 5, 50)").arg(id)); // 50 > N
    exec(QStringLiteral("INSERT INTO kw_tickets VALUES (%1, 3, 6, 5, 4, 3, 2, 1)").arg(id));  // not ascending
    exec(QStringLiteral("INSERT INTO kw_tickets VALUES (%1, 4, 1, 2, 3, 4, 5, 'x')").arg(id));
    exec(QStringLiteral("INSERT INTO kw_ticket_sets VALUES (90, 'TEST49', '2024-13-01', 1, 'typed', '')"));
    exec(QStringLiteral("INSERT INTO kw_ticket_sets VALUES (91, 'TEST49', '2024-01-06', 0, 'typed', '')"));
    exec(QStringLiteral("INSERT INTO kw_ticket_prizes VALUES ('TEST49', 'match4', -5)"));
    m_database.open();

    const std::vector<TicketSet> sets = first.sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].tickets, (std::vector<Ticket>{{{1, 2, 3, 4, 5, 6}}}));
    EXPECT_FALSE(first.prizes().hasPrize(*first.prizes().tierNamed("match4")));
}

TEST_F(TicketStoreTest, TicketsOfAnotherShapeHaveATableOfTheirOwnMadeOnlyOnceAGameNeedsIt)
{
    TicketStore first(m_database, m_first);
    first.addSet(setOf("2024-01-06", 1, {{{1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(schema().count(QStringLiteral("kw_shape_tickets")), 0u);

    kw::Game euro = makeGame(3, "TESTEURO", "Test Millions", 50);
    euro.mainCount = 5;
    euro.secondCount = 2;
    euro.secondBallCount = 12;
    TicketStore stars(m_database, euro);
    EXPECT_TRUE(stars.sets().empty()); // before the table stands
    const long long id =
        stars.addSet(setOf("2024-01-06", 2, {{{1, 2, 3, 4, 50}, {3, 12}}, {{6, 7, 8, 9, 10}, {1, 2}}}));
    EXPECT_EQ(schema().count(QStringLiteral("kw_shape_tickets")), 1u);
    ASSERT_EQ(stars.sets().size(), 1u);
    EXPECT_EQ(stars.sets()[0].tickets,
              (std::vector<Ticket>{{{1, 2, 3, 4, 50}, {3, 12}}, {{6, 7, 8, 9, 10}, {1, 2}}}));
    EXPECT_EQ(first.sets()[0].tickets, (std::vector<Ticket>{{{1, 2, 3, 4, 5, 6}}}));

    // A stored ticket that is none of the game's is left out: a star beyond 12, stars not ascending.
    m_database.close();
    kw::testing::execSql(m_path,
                         QStringLiteral("INSERT INTO kw_shape_tickets VALUES (%1, 3, 1, 2, 3, 4, 5, NULL, "
                                        "NULL, 1, 13)")
                             .arg(id));
    kw::testing::execSql(m_path,
                         QStringLiteral("INSERT INTO kw_shape_tickets VALUES (%1, 4, 1, 2, 3, 4, 5, NULL, "
                                        "NULL, 2, 1)")
                             .arg(id));
    m_database.open();
    EXPECT_EQ(stars.sets()[0].tickets.size(), 2u);
    stars.removeSet(id);
    EXPECT_TRUE(stars.sets().empty());
    EXPECT_EQ(first.sets().size(), 1u);
}

TEST_F(TicketStoreTest, AListOfTiersIsKeptOnlyForAGamePlayedAtAnotherThanItsOwn)
{
    TicketStore first(m_database, m_first); // a game without a list of its own: today's five
    PrizeTable five;
    five.setPrize("match5b", 1'000);
    first.setPrizes(five);
    EXPECT_EQ(schema().count(QStringLiteral("kw_ticket_tiers")), 0u);

    const PrizeTable uk = five.withTierList("uklotto");
    first.setPrizes(uk);
    EXPECT_EQ(schema().count(QStringLiteral("kw_ticket_tiers")), 1u);
    EXPECT_EQ(first.prizes(), uk);
    EXPECT_EQ(first.prizes().prizes[1], 1'000); // m5b
    EXPECT_EQ(TicketStore(m_database, m_second).prizes(), PrizeTable());

    first.setPrizes(five);
    EXPECT_EQ(first.prizes(), five);
    // A list that is none, or that does not fit the game, is the game's own.
    m_database.close();
    kw::testing::execSql(m_path,
                         QStringLiteral("INSERT INTO kw_ticket_tiers VALUES ('TEST49', 'powerball')"));
    m_database.open();
    EXPECT_EQ(first.prizes(), five);
}

TEST_F(TicketStoreTest, TheFivePrizesOfABookOfTodayStayOnTheirTiersOnceTheGameHasAListOfItsOwn)
{
    // A book kept before Lotto 6/49 had its own list: its prizes under today's five names.
    const kw::Game canada = makeGame(1, "CA649", "Lotto 6/49", 49, 1);
    TicketStore book(m_database, canada);
    book.addSet(setOf("2024-01-06", 1, {{{1, 2, 3, 4, 5, 6}}}));
    m_database.close();
    for (const char* row : {"('CA649', 'price', 300)", "('CA649', 'match6', 500000000)",
                            "('CA649', 'match5b', 25000050)", "('CA649', 'match3', 1000)"}) {
        kw::testing::execSql(
            m_path, QStringLiteral("INSERT INTO kw_ticket_prizes VALUES %1").arg(QLatin1String(row)));
    }
    m_database.open();

    const PrizeTable prizes = book.prizes();
    EXPECT_EQ(prizes.tierList, "lotto649");
    EXPECT_EQ(prizes.price, 300);
    EXPECT_EQ(prizes.storedPrizes(), (std::vector<kw::tickets::StoredPrize>{
                                         {"m6", 500'000'000}, {"m5b", 25'000'050}, {"m3", 1'000}}));
    // Saved again, they are kept under the names of the list.
    book.setPrizes(prizes);
    EXPECT_EQ(book.prizes(), prizes);
    EXPECT_EQ(schema().count(QStringLiteral("kw_ticket_tiers")), 0u);
}

TEST_F(TicketStoreTest, PowerballHasItsOperatorsFixedPrizesUntilItsOwnAreSetAndAgainOnceAllAreCleared)
{
    kw::Game powerball = makeGame(4, "USPOWERBALL", "Powerball", 69);
    powerball.mainCount = 5;
    powerball.secondCount = 1;
    powerball.secondBallCount = 26;
    TicketStore store(m_database, powerball);
    const PrizeTable fixed = store.prizes();
    EXPECT_EQ(fixed.tierList, "powerball");
    EXPECT_EQ(fixed.price, 200);
    EXPECT_EQ(fixed.prizes[*fixed.tierNamed("m5s0")], 100'000'000);
    EXPECT_EQ(schema().count(QStringLiteral("kw_ticket_prizes")), 0u); // read, not written

    PrizeTable own = fixed;
    own.setPrize("m5s0", std::nullopt);
    own.setPrize("m5s1", 40'000'000'000);
    store.setPrizes(own);
    EXPECT_EQ(store.prizes(), own);
    store.setPrizes(PrizeTable("powerball"));
    EXPECT_EQ(store.prizes(), fixed);
}
