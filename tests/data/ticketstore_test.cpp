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
