#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"
#include "workspace/filtration/resultfile.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace kw::workspace {

class Workspace;

/// The file Filter >> writes its survivors to in the window, a combination file beside the result on
/// show: the window looks at what they are before they take its place (showPendingResult), so that
/// a run that keeps nothing can be dropped and the result stays.
ResultFile pendingResult(const Workspace& workspace);
/// The pending result in place of the result on show; a failure leaves the result on show as it was.
Expected<void> showPendingResult(const Workspace& workspace);
/// The pending result thrown away; the result on show stays.
void dropPendingResult(const Workspace& workspace);

/// A game switch in the window: the result on show (if there is one) goes aside as the result of
/// `game`, to be brought back by takeBackResult when that game is shown again.
Expected<void> setResultAside(const Workspace& workspace, const Game& game);
/// The result set aside for `game` on show in place of the one there; with none set aside, no result
/// is on show. The records it holds; nothing when none was set aside.
Expected<std::optional<std::uint64_t>> takeBackResult(const Workspace& workspace, const Game& game);
/// Removes every result set aside: like the result on show, none outlives the window's session.
void removeResultsSetAside(const Workspace& workspace);

/// A message of a use case as the window tells it: the work files of Filtration in the data folder
/// (the result on show, the pending result, the sample's copy, the results set aside and the
/// scratch files beside them), which the user never chose and cannot find, are called "the result
/// on show": "The result on show: record 1 is not six distinct ascending numbers in 1..49".
QString toldWithoutWorkFiles(const Workspace& workspace, const std::string& message);
/// The same, for the work files in this data folder.
QString toldWithoutWorkFiles(const QString& dataFolder, const std::string& message);

} // namespace kw::workspace
