#include "data/ticketstore.h"

#include "core/model/failure.h"
#include "core/text/isodate.h"
#include "core/tickets/gameprizes.h"
#include "core/tickets/ticketrules.h"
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

// The book's tables. Game short names are the draw tables' names; these cannot be taken for one. The
// first three are made together; the others only once a game needs them: the tickets of games of
// another shape than six numbers without a second drum, and the lists of tiers players chose.
const QString kSetsTable = QStringLiteral("kw_ticket_sets");
const QString kTicketsTable = QStringLiteral("kw_tickets");
const QString kPrizesTable = QStringLiteral("kw_ticket_prizes");
const QString kShapeTicketsTable = QStringLiteral("kw_shape_tickets");
const QString kTierListsTable = QStringLiteral("kw_ticket_tiers");
// The tier name under which the prizes table keeps the ticket price.
const QString kPriceKey = QStringLiteral("price");

QString setRows()
{
    return quotedTableName(kSetsTable);
}

QString prizeRows()
{
    return quotedTableName(kPrizesTable);
}

QString tierListRows()
{
    return quotedTableName(kTierListsTable);
}

/// Whether the game's tickets are six numbers without a second drum, kept in kw_tickets as they
/// always were; the tickets of every other shape are kept in kw_shape_tickets.
bool keepsSixNumbers(const GameShape& shape)
{
    return shape.mainCount == 6 && !shape.hasSecondDrum();
}

/// The table of the game's tickets and its number columns: N1..Nk, then S1..Ss.
QString ticketRows(const GameShape& shape)
{
    return keepsSixNumbers(shape) ? quotedTableName(kTicketsTable) : quotedTableName(kShapeTicketsTable);
}

QStringList numberColumns(const GameShape& shape)
{
    QStringList columns;
    for (int i = 1; i <= shape.mainCount; ++i) {
        columns << QStringLiteral("N%1").arg(i);
    }
    for (int i = 1; i <= shape.secondCount; ++i) {
        columns << QStringLiteral("S%1").arg(i);
    }
    return columns;
}

/// Stored numbers as a ticket of a game of this shape, from the column firstColumn on; nothing when
/// they are none.
std::optional<tickets::Ticket> storedTicket(const QSqlQuery& query, int firstColumn, const GameShape& shape)
{
    tickets::Ticket ticket;
    const int numbers = shape.mainCount + shape.secondCount;
    for (int i = 0; i < numbers; ++i) {
        const std::optional<qint64> number = storedInteger(query.value(firstColumn + i));
        if (!number || *number < 1 || *number > kMaxDrumBallCount) {
            return std::nullopt;
        }
        const auto value = static_cast<std::uint8_t>(*number);
        if (i < shape.mainCount) {
            ticket.main.push_back(value);
        } else {
            ticket.second.push_back(value);
        }
    }
    return tickets::isTicketOf(ticket, shape) ? std::optional<tickets::Ticket>(ticket) : std::nullopt;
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

bool TicketStore::hasTable(const QString& name) const
{
    QSqlQuery query =
        run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {name},
            QStringLiteral("Looking for the ticket book"));
    return query.next() && query.value(0).toInt() == 1;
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
            .arg(quotedTableName(kTicketsTable)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Game TEXT NOT NULL, Tier TEXT NOT NULL, "
                       "Cents INTEGER NOT NULL, PRIMARY KEY (Game, Tier))")
            .arg(prizeRows()),
    };
    for (const QString& statement : statements) {
        run(statement, {}, QStringLiteral("Making the ticket book"));
    }
    if (!keepsSixNumbers(m_game.shape())) {
        run(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS %1 (SetId INTEGER NOT NULL, Position INTEGER NOT NULL, "
                "N1 INTEGER NOT NULL, N2 INTEGER NOT NULL, N3 INTEGER NOT NULL, N4 INTEGER NOT NULL, "
                "N5 INTEGER NOT NULL, N6 INTEGER, N7 INTEGER, S1 INTEGER, S2 INTEGER, "
                "PRIMARY KEY (SetId, Position))")
                .arg(quotedTableName(kShapeTicketsTable)),
            {}, QStringLiteral("Making the ticket book"));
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
    const GameShape shape = m_game.shape();
    if (!keepsSixNumbers(shape) && !hasTable(kShapeTicketsTable)) {
        return found;
    }
    QStringList columns;
    for (const QString& column : numberColumns(shape)) {
        columns << QStringLiteral("t.") + column;
    }
    query = run(QStringLiteral("SELECT t.SetId, %1 FROM %2 AS t JOIN %3 AS s "
                               "ON s.SetId = t.SetId WHERE s.Game = ? ORDER BY t.SetId, t.Position")
                    .arg(columns.join(QStringLiteral(", ")), ticketRows(shape), setRows()),
                {game}, QStringLiteral("Reading the tickets"));
    while (query.next()) {
        const auto set = byId.find(storedInteger(query.value(0)).value_or(0));
        const std::optional<tickets::Ticket> ticket = storedTicket(query, 1, shape);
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
        const GameShape shape = m_game.shape();
        const QStringList columns =
            QStringList{QStringLiteral("SetId"), QStringLiteral("Position")} + numberColumns(shape);
        QStringList marks;
        marks.fill(QStringLiteral("?"), columns.size());
        QSqlQuery insert(m_database.connection());
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(ticketRows(shape), columns.join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))));
        for (std::size_t i = 0; i < set.tickets.size(); ++i) {
            insert.addBindValue(id);
            insert.addBindValue(qint64(i + 1));
            for (const std::uint8_t number : set.tickets[i].main) {
                insert.addBindValue(int(number));
            }
            for (const std::uint8_t number : set.tickets[i].second) {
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
    const GameShape shape = m_game.shape();
    inTransaction(m_database, QStringLiteral("Deleting the tickets"), [&] {
        if (keepsSixNumbers(shape) || hasTable(kShapeTicketsTable)) {
            run(QStringLiteral(
                    "DELETE FROM %1 WHERE SetId IN (SELECT SetId FROM %2 WHERE SetId = ? AND Game = ?)")
                    .arg(ticketRows(shape), setRows()),
                {id, game}, QStringLiteral("Deleting the tickets"));
        }
        run(QStringLiteral("DELETE FROM %1 WHERE SetId = ? AND Game = ?").arg(setRows()), {id, game},
            QStringLiteral("Deleting the tickets"));
    });
}

tickets::PrizeTable TicketStore::prizes() const
{
    tickets::KeptPrizes kept;
    const QString game = QString::fromStdString(m_game.shortName);
    if (hasTable(kTierListsTable)) {
        QSqlQuery query = run(QStringLiteral("SELECT List FROM %1 WHERE Game = ?").arg(tierListRows()),
                              {game}, QStringLiteral("Reading the prize tiers"));
        if (query.next()) {
            kept.tierList = query.value(0).toString().toStdString();
        }
    }
    if (hasTables()) {
        QSqlQuery query = run(QStringLiteral("SELECT Tier, Cents FROM %1 WHERE Game = ?").arg(prizeRows()),
                              {game}, QStringLiteral("Reading the prizes"));
        while (query.next()) {
            const QString key = query.value(0).toString();
            const std::optional<qint64> cents = storedInteger(query.value(1));
            if (!cents || *cents < 0 || *cents > tickets::kLargestAmount) {
                continue;
            }
            if (key == kPriceKey) {
                kept.price = *cents;
            } else {
                kept.prizes.emplace_back(key.toStdString(), *cents);
            }
        }
    }
    return tickets::gamePrizeTable(m_game, kept);
}

void TicketStore::setPrizes(const tickets::PrizeTable& prizes)
{
    createTables();
    const QString game = QString::fromStdString(m_game.shortName);
    std::vector<std::pair<QString, std::optional<tickets::Cents>>> amounts{{kPriceKey, prizes.price}};
    for (const auto& [name, cents] : prizes.storedPrizes()) {
        amounts.emplace_back(QString::fromStdString(name), cents);
    }
    // The book keeps a list of tiers only for a game played at another list than its own.
    const bool ownList = prizes.tierList == tickets::builtInTierList(m_game);
    if (!ownList) {
        run(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS %1 (Game TEXT NOT NULL PRIMARY KEY, List TEXT NOT NULL)")
                .arg(tierListRows()),
            {}, QStringLiteral("Making the ticket book"));
    }
    const bool keepsLists = hasTable(kTierListsTable);
    inTransaction(m_database, QStringLiteral("Saving the prizes"), [&] {
        run(QStringLiteral("DELETE FROM %1 WHERE Game = ?").arg(prizeRows()), {game},
            QStringLiteral("Saving the prizes"));
        for (const auto& [key, cents] : amounts) {
            if (cents) {
                run(QStringLiteral("INSERT INTO %1 (Game, Tier, Cents) VALUES (?, ?, ?)").arg(prizeRows()),
                    {game, key, qint64(*cents)}, QStringLiteral("Saving the prizes"));
            }
        }
        if (keepsLists) {
            run(QStringLiteral("DELETE FROM %1 WHERE Game = ?").arg(tierListRows()), {game},
                QStringLiteral("Saving the prize tiers"));
        }
        if (!ownList) {
            run(QStringLiteral("INSERT INTO %1 (Game, List) VALUES (?, ?)").arg(tierListRows()),
                {game, QString::fromStdString(prizes.tierList)}, QStringLiteral("Saving the prize tiers"));
        }
    });
}

} // namespace kw::data
