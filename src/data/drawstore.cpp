#include "data/drawstore.h"

#include "core/model/failure.h"
#include "data/lotterydatabase.h"
#include "data/quotedtext.h"
#include "data/sqlfailure.h"
#include "data/sqlnames.h"
#include "data/storedinteger.h"
#include "data/transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <set>
#include <utility>

namespace kw::data {

namespace {

QString orderText(DrawOrder order)
{
    return order == DrawOrder::NewestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

void prepareInsert(QSqlQuery& query, const QString& table, int bonusCount, bool withRound)
{
    QString columns = QStringLiteral("ItemNo, Red1, Red2, Red3, Red4, Red5, Red6");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?");
    if (bonusCount >= 1) {
        columns += QStringLiteral(", Blue1");
        marks += QStringLiteral(", ?");
    }
    if (bonusCount >= 2) {
        columns += QStringLiteral(", Blue2");
        marks += QStringLiteral(", ?");
    }
    if (withRound) {
        columns += QStringLiteral(", Round");
        marks += QStringLiteral(", ?");
    }
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks));
}

void bindDraw(QSqlQuery& query, const Draw& draw, int bonusCount, bool withRound)
{
    query.addBindValue(QString::fromStdString(draw.date));
    for (std::uint8_t n : draw.numbers) {
        query.addBindValue(int(n));
    }
    const auto bonus = [](int value) { return value > 0 ? QVariant(value) : QVariant(); };
    if (bonusCount >= 1) {
        query.addBindValue(bonus(draw.bonusAt(0)));
    }
    if (bonusCount >= 2) {
        query.addBindValue(bonus(draw.bonusAt(1)));
    }
    if (withRound) {
        query.addBindValue(draw.round);
    }
}

bool needsRounds(const DrawList& draws)
{
    return std::any_of(draws.begin(), draws.end(), [](const Draw& draw) { return draw.round > 1; });
}

/// A main number as stored; NULL, text and fractions are no number at all.
std::int64_t storedNumber(const QVariant& value)
{
    return storedInteger(value).value_or(maintenance::StoredDrawRow::kNotANumber);
}

/// A bonus number as stored; an empty cell is a draw without that bonus number.
std::int64_t storedBonus(const QVariant& value)
{
    return value.isNull() ? 0 : storedNumber(value);
}

} // namespace

void requirePlayable(const Game& game)
{
    if (const std::string problem = maintenance::gameProblem(game); !problem.empty()) {
        throw Failure(
            QStringLiteral("The game %1 cannot be used: %2.")
                .arg(quoted(QString::fromStdString(game.shortName)), QString::fromStdString(problem)));
    }
}

DrawStore::DrawStore(const LotteryDatabase& database, Game game)
    : m_database(database), m_game(std::move(game))
{
    requirePlayable(m_game);
}

QString DrawStore::table() const
{
    return quotedTableName(QString::fromStdString(m_game.shortName));
}

void DrawStore::exec(QSqlQuery& query, const QString& what) const
{
    if (!query.exec()) {
        throw databaseFailure(QStringLiteral("%1 of %2 in %3 failed")
                                  .arg(what, QString::fromStdString(m_game.shortName), m_database.filePath()),
                              query.lastError());
    }
}

bool DrawStore::keepsRounds() const
{
    if (!m_keepsRounds) {
        QSqlQuery query(m_database.connection());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = 'Round'"));
        query.addBindValue(QString::fromStdString(m_game.shortName));
        exec(query, QStringLiteral("Reading the columns"));
        m_keepsRounds = query.next() && query.value(0).toInt() > 0;
    }
    return *m_keepsRounds;
}

void DrawStore::keepRounds()
{
    if (keepsRounds()) {
        return;
    }
    inTransaction(m_database, QStringLiteral("Keeping two draws of one date"), [&] {
        // Another program may have widened the table since it was last looked at.
        m_keepsRounds.reset();
        if (!keepsRounds()) {
            copyIntoTableWithRounds();
        }
    });
    m_keepsRounds = true;
}

void DrawStore::copyIntoTableWithRounds()
{
    // SQLite cannot widen a primary key in place: the table is copied into one keyed by date and
    // round, with its columns as they are, and takes the old one's place.
    QSqlDatabase db = m_database.connection();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"));
    query.addBindValue(QString::fromStdString(m_game.shortName));
    exec(query, QStringLiteral("Reading the columns"));
    static const QRegularExpression plainType(
        QStringLiteral("^[A-Za-z ]*(\\(\\s*\\d+\\s*(,\\s*\\d+\\s*)?\\))?$"));
    QStringList names;
    QStringList definitions;
    while (query.next()) {
        const QString name = quotedIdentifier(query.value(0).toString());
        const QString type = query.value(1).toString();
        names << name;
        definitions << name + (plainType.match(type).hasMatch() ? QLatin1Char(' ') + type : QString()) +
                           (query.value(2).toInt() != 0 ? QStringLiteral(" NOT NULL") : QString());
    }
    query.finish();
    const QString copy = quotedTableName(QStringLiteral("kw_rounds_copy"));
    const QString columns = names.join(QStringLiteral(", "));
    const QStringList steps = {
        QStringLiteral("DROP TABLE IF EXISTS %1").arg(copy),
        QStringLiteral("CREATE TABLE %1 (%2, Round INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (ItemNo, Round))")
            .arg(copy, definitions.join(QStringLiteral(", "))),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(copy, columns, table()),
        QStringLiteral("DROP TABLE %1").arg(table()),
        QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(copy, table()),
    };
    for (const QString& step : steps) {
        QSqlQuery statement(db);
        statement.prepare(step);
        exec(statement, QStringLiteral("Keeping two draws of one date"));
    }
}

QString DrawStore::orderBy(DrawOrder order) const
{
    const QString direction = orderText(order);
    return keepsRounds() ? QStringLiteral("ORDER BY ItemNo %1, Round %1").arg(direction)
                         : QStringLiteral("ORDER BY ItemNo ") + direction;
}

DrawStore::Rows DrawStore::read(const QString& tail, const QStringList& values,
                                std::optional<std::size_t> limit) const
{
    QString columns = QStringLiteral("ItemNo, Red1, Red2, Red3, Red4, Red5, Red6");
    if (m_game.bonusCount >= 1) {
        columns += QStringLiteral(", Blue1");
    }
    if (m_game.bonusCount >= 2) {
        columns += QStringLiteral(", Blue2");
    }
    const bool rounds = keepsRounds();
    if (rounds) {
        columns += QStringLiteral(", Round");
    }
    const int roundColumn = 7 + m_game.bonusCount;
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 %3").arg(columns, table(), tail));
    for (const QString& value : values) {
        query.addBindValue(value);
    }
    exec(query, QStringLiteral("Reading the draws"));
    Rows rows;
    maintenance::StoredDrawRow row;
    while ((!limit || rows.draws.size() < *limit) && query.next()) {
        row.date = query.value(0).toString().toStdString();
        for (std::size_t i = 0; i < 6; ++i) {
            row.numbers[i] = storedNumber(query.value(1 + int(i)));
        }
        for (std::size_t b = 0; b < 2; ++b) {
            row.bonus[b] = int(b) < m_game.bonusCount ? storedBonus(query.value(7 + int(b))) : 0;
        }
        std::string problem = maintenance::storedDrawProblem(row, m_game.ballCount, m_game.bonusCount);
        const std::int64_t storedRound = rounds ? storedNumber(query.value(roundColumn)) : 1;
        const int round = storedRound >= 1 && storedRound <= 99 ? int(storedRound) : 0;
        if (problem.empty() && round < 1) {
            problem = "its round is not a number 1..99";
        }
        if (!problem.empty()) {
            rows.damaged.push_back({row.date, std::move(problem)});
            continue;
        }
        Draw& draw = rows.draws.emplace_back();
        draw.date = row.date;
        for (const std::int64_t n : row.numbers) {
            draw.numbers.push_back(static_cast<std::uint8_t>(n));
        }
        for (std::size_t b = 0; b < row.bonus.size(); ++b) {
            draw.setBonus(b, static_cast<int>(row.bonus[b]));
        }
        draw.round = round;
    }
    return rows;
}

DrawList DrawStore::select(const QString& tail, const QStringList& values) const
{
    return read(tail, values).draws;
}

std::vector<maintenance::DamagedDraw> DrawStore::damagedDraws() const
{
    return read(orderBy(DrawOrder::OldestFirst), {}).damaged;
}

DrawList DrawStore::all(DrawOrder order) const
{
    return select(orderBy(order), {});
}

DrawList DrawStore::latest(int count) const
{
    // Damaged rows among the newest do not shorten the list: reading goes on until it is full.
    return read(orderBy(DrawOrder::NewestFirst), {}, std::size_t(qMax(0, count))).draws;
}

DrawList DrawStore::range(const QString& from, const QString& to, DrawOrder order) const
{
    return select(QStringLiteral("WHERE ItemNo <= ? AND ItemNo >= ? ") + orderBy(order), {to, from});
}

DrawList DrawStore::newerThan(const QString& date) const
{
    return select(QStringLiteral("WHERE ItemNo > ? ") + orderBy(DrawOrder::OldestFirst), {date});
}

QString DrawStore::newestDate() const
{
    const DrawList newest = latest(1);
    return newest.empty() ? QString() : QString::fromStdString(newest.front().date);
}

std::vector<std::string> DrawStore::datesNewestFirst() const
{
    std::vector<std::string> dates;
    for (Draw& draw : all(DrawOrder::NewestFirst)) {
        // The rounds of a date share it: a range of dates takes them all.
        if (dates.empty() || dates.back() != draw.date) {
            dates.push_back(std::move(draw.date));
        }
    }
    return dates;
}

std::optional<Draw> DrawStore::find(const QString& date, int round) const
{
    for (const Draw& draw : select(QStringLiteral("WHERE ItemNo = ?"), {date})) {
        if (draw.round == round) {
            return draw;
        }
    }
    return std::nullopt;
}

void DrawStore::insert(const Draw& draw)
{
    if (draw.round > 1) {
        keepRounds();
    }
    QSqlQuery query(m_database.connection());
    prepareInsert(query, table(), m_game.bonusCount, keepsRounds());
    bindDraw(query, draw, m_game.bonusCount, keepsRounds());
    exec(query, QStringLiteral("Adding a draw"));
}

void DrawStore::changeDraw(const QString& statement, const QVariantList& values, const QString& date,
                           int round, const QString& what)
{
    QSqlQuery query(m_database.connection());
    if (keepsRounds()) {
        query.prepare(statement + QStringLiteral(" WHERE ItemNo = ? AND Round = ?"));
    } else {
        // A table without rounds holds only the first draw of a date.
        query.prepare(statement +
                      (round == 1 ? QStringLiteral(" WHERE ItemNo = ?") : QStringLiteral(" WHERE 0")));
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    query.addBindValue(date);
    if (keepsRounds()) {
        query.addBindValue(round);
    }
    exec(query, what);
}

void DrawStore::updateNumbers(const QString& date, int round, const Combination& numbers)
{
    QVariantList values;
    for (std::uint8_t n : numbers) {
        values << int(n);
    }
    changeDraw(QStringLiteral("UPDATE %1 SET Red1 = ?, Red2 = ?, Red3 = ?, Red4 = ?, Red5 = ?, Red6 = ?")
                   .arg(table()),
               values, date, round, QStringLiteral("Changing a draw"));
}

void DrawStore::updateBonus(const QString& date, int round, int bonus1, int bonus2)
{
    if (m_game.bonusCount == 0) {
        return;
    }
    const bool two = m_game.bonusCount == 2;
    changeDraw(QStringLiteral("UPDATE %1 SET %2")
                   .arg(table(), two ? QStringLiteral("Blue1 = ?, Blue2 = ?") : QStringLiteral("Blue1 = ?")),
               two ? QVariantList{bonus1, bonus2} : QVariantList{bonus1}, date, round,
               QStringLiteral("Changing a draw"));
}

void DrawStore::remove(const QString& date, int round)
{
    changeDraw(QStringLiteral("DELETE FROM %1").arg(table()), {}, date, round,
               QStringLiteral("Deleting a draw"));
}

maintenance::ImportCount DrawStore::importDraws(const DrawList& draws)
{
    maintenance::ImportCount count;
    inTransaction(m_database, QStringLiteral("Saving the imported draws"), [&] {
        if (needsRounds(draws)) {
            keepRounds();
        }
        // A damaged row holds its date too: every draw of that date counts as stored. What is stored
        // is read within the transaction, so that no other program adds a draw in between.
        const Rows rows = read(orderBy(DrawOrder::OldestFirst), {});
        std::set<std::pair<std::string, int>> stored;
        for (const Draw& draw : rows.draws) {
            stored.emplace(draw.date, draw.round);
        }
        std::set<std::string> damagedDates;
        for (const maintenance::DamagedDraw& damaged : rows.damaged) {
            damagedDates.insert(damaged.date);
        }
        QSqlQuery query(m_database.connection());
        prepareInsert(query, table(), m_game.bonusCount, keepsRounds());
        for (const Draw& draw : draws) {
            if (stored.count({draw.date, draw.round}) > 0 || damagedDates.count(draw.date) > 0) {
                ++count.skipped;
                continue;
            }
            bindDraw(query, draw, m_game.bonusCount, keepsRounds());
            exec(query, QStringLiteral("Adding a draw"));
            ++count.imported;
        }
    });
    return count;
}

void DrawStore::appendDraws(const DrawList& draws)
{
    std::optional<Failure> failure;
    // The draws before a failing one stay, as if each had been added on its own.
    inTransaction(m_database, QStringLiteral("Saving the new draws"), [&] {
        if (needsRounds(draws)) {
            keepRounds();
        }
        QSqlQuery query(m_database.connection());
        prepareInsert(query, table(), m_game.bonusCount, keepsRounds());
        for (const Draw& draw : draws) {
            bindDraw(query, draw, m_game.bonusCount, keepsRounds());
            try {
                exec(query, QStringLiteral("Adding the draw of %1").arg(QString::fromStdString(draw.date)));
            } catch (const Failure& error) {
                failure = error;
                break;
            }
        }
    });
    if (failure) {
        throw *failure;
    }
}

void DrawStore::createTable(QSqlDatabase db, const Game& game)
{
    QString columns = QStringLiteral("ItemNo TEXT(10) NOT NULL PRIMARY KEY, Red1 INTEGER NOT NULL, "
                                     "Red2 INTEGER NOT NULL, Red3 INTEGER NOT NULL, Red4 INTEGER NOT NULL, "
                                     "Red5 INTEGER NOT NULL, Red6 INTEGER NOT NULL");
    if (game.bonusCount >= 1) {
        columns += QStringLiteral(", Blue1 INTEGER");
    }
    if (game.bonusCount >= 2) {
        columns += QStringLiteral(", Blue2 INTEGER");
    }
    QSqlQuery query(db);
    const QString name = quotedTableName(QString::fromStdString(game.shortName));
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns))) {
        throw databaseFailure(QStringLiteral("Creating the draw table %1 failed").arg(name),
                              query.lastError());
    }
}

} // namespace kw::data
