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

/// The number columns of a game's draw table, in order: Red1..Redk, Blue1..Blueb, Second1..Seconds.
/// A six-number game keeps the columns every table has always had.
QStringList numberColumns(const GameShape& shape)
{
    QStringList columns;
    for (int i = 1; i <= shape.mainCount; ++i) {
        columns << QStringLiteral("Red%1").arg(i);
    }
    for (int i = 1; i <= shape.bonusCount; ++i) {
        columns << QStringLiteral("Blue%1").arg(i);
    }
    for (int i = 1; i <= shape.secondCount; ++i) {
        columns << QStringLiteral("Second%1").arg(i);
    }
    return columns;
}

void prepareInsert(QSqlQuery& query, const QString& table, const GameShape& shape, bool withRound)
{
    QStringList columns = QStringList{QStringLiteral("ItemNo")} + numberColumns(shape);
    if (withRound) {
        columns << QStringLiteral("Round");
    }
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
}

/// The values of a draw's number columns, in the order of numberColumns: an empty bonus place is NULL.
QVariantList numberValues(const Draw& draw, const GameShape& shape)
{
    QVariantList values;
    for (std::uint8_t n : draw.numbers) {
        values << int(n);
    }
    for (int b = 0; b < shape.bonusCount; ++b) {
        const int bonus = draw.bonusAt(std::size_t(b));
        values << (bonus > 0 ? QVariant(bonus) : QVariant());
    }
    for (std::uint8_t n : draw.second) {
        values << int(n);
    }
    return values;
}

/// Throws Failure, saying what `action` of the game could not be done, when the draw does not fit its
/// shape: the readers refuse such a draw, and this keeps one built elsewhere from the table.
void requireFits(const Draw& draw, const Game& game, const QString& action)
{
    if (const std::string problem = maintenance::drawProblem(draw, game.shape()); !problem.empty()) {
        throw Failure(QStringLiteral("The draw of %1 cannot be %2 %3: %4.")
                          .arg(QString::fromStdString(draw.date), action,
                               QString::fromStdString(game.shortName), QString::fromStdString(problem)));
    }
}

void bindDraw(QSqlQuery& query, const Draw& draw, const Game& game, bool withRound)
{
    requireFits(draw, game, QStringLiteral("stored in"));
    query.addBindValue(QString::fromStdString(draw.date));
    for (const QVariant& value : numberValues(draw, game.shape())) {
        query.addBindValue(value);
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
    const GameShape shape = m_game.shape();
    QStringList columns = QStringList{QStringLiteral("ItemNo")} + numberColumns(shape);
    const bool rounds = keepsRounds();
    if (rounds) {
        columns << QStringLiteral("Round");
    }
    const int firstBonus = 1 + shape.mainCount;
    const int firstSecond = firstBonus + shape.bonusCount;
    const int roundColumn = firstSecond + shape.secondCount;
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM %2 %3").arg(columns.join(QStringLiteral(", ")), table(), tail));
    for (const QString& value : values) {
        query.addBindValue(value);
    }
    exec(query, QStringLiteral("Reading the draws"));
    Rows rows;
    while ((!limit || rows.draws.size() < *limit) && query.next()) {
        maintenance::StoredDrawRow row;
        row.date = query.value(0).toString().toStdString();
        for (int i = 1; i < firstBonus; ++i) {
            row.numbers.push_back(storedNumber(query.value(i)));
        }
        for (int i = firstBonus; i < firstSecond; ++i) {
            row.bonus.push_back(storedBonus(query.value(i)));
        }
        for (int i = firstSecond; i < roundColumn; ++i) {
            row.second.push_back(storedNumber(query.value(i)));
        }
        std::string problem = maintenance::storedDrawProblem(row, shape);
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
        for (const std::int64_t n : row.second) {
            draw.second.push_back(static_cast<std::uint8_t>(n));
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
    prepareInsert(query, table(), m_game.shape(), keepsRounds());
    bindDraw(query, draw, m_game, keepsRounds());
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

void DrawStore::updateNumbers(const QString& date, int round, const MainNumbers& numbers)
{
    if (numbers.size() != std::size_t(m_game.mainCount)) {
        throw Failure(QStringLiteral("Changing a draw of %1 takes %2 main numbers, not %3.")
                          .arg(QString::fromStdString(m_game.shortName))
                          .arg(m_game.mainCount)
                          .arg(numbers.size()));
    }
    QStringList assignments;
    QVariantList values;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        assignments << QStringLiteral("Red%1 = ?").arg(i + 1);
        values << int(numbers[i]);
    }
    changeDraw(QStringLiteral("UPDATE %1 SET %2").arg(table(), assignments.join(QStringLiteral(", "))),
               values, date, round, QStringLiteral("Changing a draw"));
}

void DrawStore::updateDraw(const QString& date, int round, const Draw& draw)
{
    Draw dated = draw;
    dated.date = date.toStdString();
    requireFits(dated, m_game, QStringLiteral("changed in"));
    QStringList assignments;
    for (const QString& column : numberColumns(m_game.shape())) {
        assignments << column + QStringLiteral(" = ?");
    }
    changeDraw(QStringLiteral("UPDATE %1 SET %2").arg(table(), assignments.join(QStringLiteral(", "))),
               numberValues(draw, m_game.shape()), date, round, QStringLiteral("Changing a draw"));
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
        prepareInsert(query, table(), m_game.shape(), keepsRounds());
        for (const Draw& draw : draws) {
            if (stored.count({draw.date, draw.round}) > 0 || damagedDates.count(draw.date) > 0) {
                ++count.skipped;
                continue;
            }
            bindDraw(query, draw, m_game, keepsRounds());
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
        prepareInsert(query, table(), m_game.shape(), keepsRounds());
        for (const Draw& draw : draws) {
            try {
                bindDraw(query, draw, m_game, keepsRounds());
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
    const GameShape shape = game.shape();
    QStringList columns{QStringLiteral("ItemNo TEXT(10) NOT NULL PRIMARY KEY")};
    for (const QString& column : numberColumns(shape)) {
        // A draw may lack its bonus numbers (one typed in by hand); the other numbers it always has.
        columns << column + (column.startsWith(QLatin1String("Blue")) ? QStringLiteral(" INTEGER")
                                                                      : QStringLiteral(" INTEGER NOT NULL"));
    }
    QSqlQuery query(db);
    const QString name = quotedTableName(QString::fromStdString(game.shortName));
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QStringLiteral(", "))))) {
        throw databaseFailure(QStringLiteral("Creating the draw table %1 failed").arg(name),
                              query.lastError());
    }
}

} // namespace kw::data
