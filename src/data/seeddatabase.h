#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace kw::data {

/// Writes a new lottery database at `filePath` from the seed built into the program: the game
/// catalogue and the draw histories that come with it. The file is written under a temporary name
/// and renamed when complete, so a failure leaves no half-made database behind. Throws Failure.
void createSeedDatabase(const QString& filePath);

/// Creates the `Game` table on an open connection and fills it with the given games.
void writeGameCatalogue(QSqlDatabase db, const std::vector<Game>& games);

} // namespace kw::data
