#include "data/ticketstore.h"

#include "core/filtration/combinations/recordcheck.h"
#include "core/model/failure.h"
#include "core/text/isodate.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/qtext.h"
#include "data/sqlfailure.h"
#include "data/sqlnames.h"
#include "data/storedinteger.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>

namespace kw::data {

namespace {

// The book's tables. Game short names are the draw tables' names; these cannot be taken for one.
const QString kSetsTable = QStringLiteral("kw_ticket_sets");
const QString kTicketsTable = QStringLiteral("kw_tickets");
const QString kPrizesTable = QStringLiteral("kw_ticket_prizes");
// The tier name under which the prizes table keeps the ticket price.
const QString kPriceKey = QStringLiteral("price");

QString setRows()
{
    return quotedTableName(kSetsTable);
}

QString ticketRows()
{
    return quotedTableName(kTicketsTable);
}

QString prizeRows()
{
    return quotedTableName(kPrizesTable);
}

/// Six stored numbers as a ticket of a game of ballCount numbers; nothing when they are none.
std::optional<Combination> storedTicket(const QSqlQuery& query, int firstColumn, int ballCount)
{
    Combination ticket{};
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        const std::optional<qint64> number = storedInteger(query.value(firstColumn + int(i)));
        if (!number || *number < 1 || *number > kMaxBallCount) {
            return std::nullopt;
        }
        ticket[i] = static_cast<std::uint8_t>(*number);
    }
    return filtration::isValidRecord(ticket, ballCount) ? std::optional<Combination>(ticket) : std::nullopt;
}

} // namespace

TicketStore::TicketStore(const LotteryDatabase& database, Game game)
    : m_database(database), m_game(std::move(game))
{
    requirePlayable(m_game);
}

QSqlQuery TicketStore::run(const QString& statement, const QVariantList& values, const QString& what) const
{
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw databaseFailure(QStringLiteral("%1 of %2 in %3 failed")
                                  .arg(what, QString::fromStdString(m_game.shortName), m_database.filePath()),
                              query.lastError());
    }
    return query;
}

bool TicketStore::hasTables() const
{
    QSqlQuery query =
        run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN (?, ?, ?)"),
            {kSetsTable, kTicketsTable, kPrizesTable}, QStringLiteral("Looking for the ticket book"));
    return query.next() && query.value(0).toInt() == 3;
}

void TicketStore::createTables()
{
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SetId INTEGER PRIMARY KEY, Game TEXT NOT NULL, "
                       "FirstDate TEXT NOT NULL, DrawCount INTEGER NOT NULL, Source TEXT NOT NULL, "
                       "SourceName TEXT NOT NULL DEFAULT '')")
            .arg(setRows()),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (Game)")
            .arg(quotedTableName(QStringLiteral("kw_ticket_sets_game")), setRows()),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SetId INTEGER NOT NULL, Position INTEGER NOT NULL, "
                       "N1 INTEGER NOT NULL, N2 INTEGER NOT NULL, N3 INTEGER NOT NULL, N4 INTEGER NOT NULL, "
                       "N5 INTEGER NOT NULL, N6 INTEGER NOT NULL, PRIMARY KEY (SetId, Position))")
            .arg(ticketRows()),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Game TEXT NOT NULL, Tier TEXT NOT NULL, "
                       "Cents INTEGER NOT NULL, PRIMARY KEY (Game, Tier))")
            .arg(prizeRows()),
    };
    for (const QString& statement : statements) {
        run(statement, {}, QStringLiteral("Making the ticket book"));
    }
}

std::vector<tickets::TicketSet> TicketStore::sets() const
{
    if (!hasTables()) {
        return {};
    }
    const QString game = QString::fromStdString(m_game.shortName);
    std::vector<tickets::TicketSet> found;
    std::map<qint64, std::size_t> byId;
    QSqlQuery query = run(QStringLiteral("SELECT SetId, FirstDate, DrawCount, Source, SourceName FROM %1 "
                                         "WHERE Game = ? ORDER BY SetId")
                              .arg(setRows()),
                          {game}, QStringLiteral("Reading the tickets"));
    while (query.next()) {
        tickets::TicketSet set;
        const std::optional<qint64> id = storedInteger(query.value(0));
        const std::optional<qint64> drawCount = storedInteger(query.value(2));
        const auto source = tickets::sourceOfCode(query.value(3).toString().toStdString());
        set.firstDate = query.value(1).toString().toStdString();
        if (!id || !drawCount || *drawCount < 1 || *drawCount > 1'000'000 || !source ||
            !isIsoDate(set.firstDate)) {
            continue;
        }
        set.id = *id;
        set.drawCount = int(*drawCount);
        set.source = *source;
        set.sourceName = query.value(4).toString().toStdString();
        byId[*id] = found.size();
        found.push_back(std::move(set));
    }
    query = run(QStringLiteral("SELECT t.SetId, t.N1, t.N2, t.N3, t.N4, t.N5, t.N6 FROM %1 AS t JOIN %2 AS s "
                               "ON s.SetId = t.SetId WHERE s.Game = ? ORDER BY t.SetId, t.Position")
                    .arg(ticketRows(), setRows()),
                {game}, QStringLiteral("Reading the tickets"));
    while (query.next()) {
        const auto set = byId.find(storedInteger(query.value(0)).value_or(0));
        const std::optional<Combination> ticket = storedTicket(query, 1, m_game.ballCount);
        if (set != byId.end() && ticket) {
            found[set->second].tickets.push_back(*ticket);
        }
    }
    return found;
}

long long TicketStore::addSet(const tickets::TicketSet& set)
{
    createTables();
    long long id = 0;
    inTransaction(m_database, QStringLiteral("Recording the tickets"), [&] {
        const QSqlQuery added = run(
            QStringLiteral(
                "INSERT INTO %1 (Game, FirstDate, DrawCount, Source, SourceName) VALUES (?, ?, ?, ?, ?)")
                .arg(setRows()),
            {QString::fromStdString(m_game.shortName), QString::fromStdString(set.firstDate), set.drawCount,
             qtext(tickets::sourceCode(set.source)), QString::fromStdString(set.sourceName)},
            QStringLiteral("Recording the tickets"));
        id = added.lastInsertId().toLongLong();
        QSqlQuery insert(m_database.connection());
        insert.prepare(QStringLiteral("INSERT INTO %1 (SetId, Position, N1, N2, N3, N4, N5, N6) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(ticketRows()));
        for (std::size_t i = 0; i < set.tickets.size(); ++i) {
            insert.addBindValue(id);
            insert.addBindValue(qint64(i + 1));
            for (const std::uint8_t number : set.tickets[i]) {
                insert.addBindValue(int(number));
            }
            if (!insert.exec()) {
                throw databaseFailure(
                    QStringLiteral("Recording the tickets of %1 in %2 failed")
                        .arg(QString::fromStdString(m_game.shortName), m_database.filePath()),
                    insert.lastError());
            }
        }
    });
    return id;
}

void TicketStore::removeSet(long long id)
{
    if (!hasTables()) {
        return;
    }
    const QString game = QString::fromStdString(m_game.shortName);
    inTransaction(m_database, QStringLiteral("Deleting the tickets"), [&] {
        run(QStringLiteral(
                "DELETE FROM %1 WHERE SetId IN (SELECT SetId FROM %2 WHERE SetId = ? AND Game = ?)")
                .arg(ticketRows(), setRows()),
            {id, game}, QStringLiteral("Deleting the tickets"));
        run(QStringLiteral("DELETE FROM %1 WHERE SetId = ? AND Game = ?").arg(setRows()), {id, game},
            QStringLiteral("Deleting the tickets"));
    });
}

tickets::PrizeTable TicketStore::prizes() const
{
    tickets::PrizeTable table;
    if (!hasTables()) {
        return table;
    }
    QSqlQuery query = run(QStringLiteral("SELECT Tier, Cents FROM %1 WHERE Game = ?").arg(prizeRows()),
                          {QString::fromStdString(m_game.shortName)}, QStringLiteral("Reading the prizes"));
    while (query.next()) {
        const QString key = query.value(0).toString();
        const std::optional<qint64> cents = storedInteger(query.value(1));
        if (!cents || *cents < 0 || *cents > tickets::kLargestAmount) {
            continue;
        }
        if (key == kPriceKey) {
            table.price = *cents;
        } else if (const auto tier = tickets::tierNamed(key.toStdString())) {
            table.prizes[tickets::indexOf(*tier)] = *cents;
        }
    }
    return table;
}

void TicketStore::setPrizes(const tickets::PrizeTable& prizes)
{
    createTables();
    const QString game = QString::fromStdString(m_game.shortName);
    std::vector<std::pair<QString, std::optional<tickets::Cents>>> amounts{{kPriceKey, prizes.price}};
    for (const tickets::Tier tier : tickets::kTiers) {
        amounts.emplace_back(qtext(tickets::tierName(tier)), prizes.prizes[tickets::indexOf(tier)]);
    }
    inTransaction(m_database, QStringLiteral("Saving the prizes"), [&] {
        run(QStringLiteral("DELETE FROM %1 WHERE Game = ?").arg(prizeRows()), {game},
            QStringLiteral("Saving the prizes"));
        for (const auto& [key, cents] : amounts) {
            if (cents) {
                run(QStringLiteral("INSERT INTO %1 (Game, Tier, Cents) VALUES (?, ?, ?)").arg(prizeRows()),
                    {game, key, qint64(*cents)}, QStringLiteral("Saving the prizes"));
            }
        }
    });
}

} // namespace kw::data
