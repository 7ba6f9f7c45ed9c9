#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <vector>

namespace kw::data {

/// The `Game` table's own columns: what the catalogue reads and writes of a game. Its columns of
/// today (`ID`, `ShortName`, `CPName`, `BallCount`, `BounCount`, `Country`, `check`) make a six-number
/// game; a game of another shape needs the shape's columns (`MainCount`, `SecondCount`,
/// `SecondBallCount`), which are added to a catalogue once one of its games needs them, with
/// defaults that keep every other row a six-number game without a second drum.

/// Creates the `Game` table with today's columns, and the shape's columns where one of `games` needs
/// them.
void createGameTable(QSqlDatabase db, const std::vector<Game>& games);

/// Adds to the `Game` table the shape's columns that `game` needs and the table lacks.
void addShapeColumns(QSqlDatabase db, const Game& game);

/// Writes the game as one row of the `Game` table, with the shape's columns only where its shape
/// needs them (addShapeColumns first).
void insertGameRow(QSqlDatabase db, const Game& game);

/// Writes the game's name, country and shape over the row of its short name; the shape's columns are
/// written where the table has them (addShapeColumns first).
void updateGameRow(QSqlDatabase db, const Game& game);

/// The game of the current row of a `SELECT * FROM Game` query; a shape column the table lacks, or
/// leaves empty, takes its default.
Game gameFromRow(const QSqlQuery& query);

} // namespace kw::data
