#include "testdatabase.h"

#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/seeddatabase.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>

namespace kw::testing {

Game makeGame(int id, const char* shortName, const char* displayName, int ballCount, int bonusCount,
              const char* check)
{
    Game game;
    game.id = id;
    game.shortName = shortName;
    game.displayName = displayName;
    game.ballCount = ballCount;
    game.bonusCount = bonusCount;
    game.country = "Canada";
    game.check = check;
    return game;
}

Game makeGame(int id, const char* shortName, const char* displayName, const GameShape& shape)
{
    Game game = makeGame(id, shortName, displayName, shape.ballCount, shape.bonusCount);
    game.mainCount = shape.mainCount;
    game.secondCount = shape.secondCount;
    game.secondBallCount = shape.secondBallCount;
    return game;
}

Draw makeDraw(const char* date, Combination numbers)
{
    Draw draw;
    draw.date = date;
    draw.numbers = numbers;
    return draw;
}

DrawList weeklyDraws(Combination numbers)
{
    DrawList draws;
    for (QDate day(2003, 1, 5); day <= QDate(2007, 6, 30); day = day.addDays(7)) {
        draws.push_back(makeDraw(day.toString(Qt::ISODate).toLatin1().constData(), numbers));
    }
    return draws;
}

void writeLotteryDatabase(const QString& path, const std::vector<GameFixture>& games)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kw-test-writer"));
        db.setDatabaseName(path);
        if (!db.open()) {
            throw kw::Failure("cannot create the test database");
        }
        std::vector<Game> catalogue;
        for (const GameFixture& fixture : games) {
            catalogue.push_back(fixture.game);
        }
        data::writeGameCatalogue(db, catalogue);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kw-test-writer"));
    data::LotteryDatabase database(path);
    database.open();
    for (const GameFixture& fixture : games) {
        data::DrawStore::createTable(database.connection(), fixture.game);
        data::DrawStore(database, fixture.game).importDraws(fixture.draws);
    }
}

void execSql(const QString& path, const QString& statement)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kw-test-sql"));
        db.setDatabaseName(path);
        if (!db.open() || !QSqlQuery(db).exec(statement)) {
            throw kw::Failure("cannot run " + statement.toStdString() + " on the test database");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kw-test-sql"));
}

void damageFirstCopy(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        throw kw::Failure("cannot open the test database");
    }
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(text);
    if (at < 0) {
        throw kw::Failure("the test database holds no " + text.toStdString());
    }
    char& last = bytes[at + text.size() - 1];
    last = last == '1' ? '2' : '1';
    file.seek(0);
    file.write(bytes);
}

std::vector<std::string> datesOf(const DrawList& draws)
{
    std::vector<std::string> dates;
    for (const Draw& draw : draws) {
        dates.push_back(draw.date);
    }
    return dates;
}

} // namespace kw::testing
