#pragma once

#include "core/model/draw.h"
#include "core/model/game.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace kw::testing {

/// A game and its draws for a small lottery database made just for a test.
struct GameFixture {
    Game game;
    DrawList draws;
};

Game makeGame(int id, const char* shortName, const char* displayName, int ballCount, int bonusCount = 0,
              const char* check = "OK");
/// A game of any shape, offered, of Canada as makeGame's.
Game makeGame(int id, const char* shortName, const char* displayName, const GameShape& shape);
Draw makeDraw(const char* date, Combination numbers);
/// Weekly Sunday draws from 2003-01-05 to 2007-06-24, all of these numbers.
DrawList weeklyDraws(Combination numbers);

/// Writes a lottery database at `path` holding exactly these games and draws.
void writeLotteryDatabase(const QString& path, const std::vector<GameFixture>& games);

/// Runs one SQL statement on the database at `path` through a connection of its own: for rows that
/// the program itself would never write.
void execSql(const QString& path, const QString& statement);

/// Changes the last character of the first copy of `text` in the file at `path`, in place: the
/// damage that leaves every row of a table readable and sound while its index no longer fits.
void damageFirstCopy(const QString& path, const QByteArray& text);

/// The dates of the draws, in their order.
std::vector<std::string> datesOf(const DrawList& draws);

} // namespace kw::testing
