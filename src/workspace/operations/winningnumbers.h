#pragma once

#include "core/maintenance/drawentry.h"
#include "core/model/draw.h"
#include "core/model/expected.h"

#include <string>
#include <vector>

namespace kw::workspace {

class Workspace;

/// The winning-number editor's work on the current game's draws. Each call fails with "No game is
/// loaded." when there is no current game, and with the database's message when it refuses.

/// Every draw of the current game, oldest first.
Expected<DrawList> currentGameDraws(Workspace& workspace);

/// Adds the draw typed as `entry` ("01,06,12,20,31,46") for `date` (yyyy-mm-dd), with the bonus
/// numbers typed in `bonus` ("07"), one for each bonus ball the game draws. What is wrong with the
/// entry, checked in the editor's order (a date already stored among them, the bonus numbers last),
/// stores nothing; EntryProblem::None says the draw was added.
Expected<maintenance::EntryProblem> addTypedDraw(Workspace& workspace, const std::string& date,
                                                 const std::string& entry,
                                                 const std::vector<std::string>& bonus = {});

/// Changes the numbers and the bonus numbers of the draw of `date` and `round` to those typed;
/// EntryProblem::None says they were changed, any other problem that nothing was.
Expected<maintenance::EntryProblem> changeTypedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const std::string& entry,
                                                    const std::vector<std::string>& bonus = {});

/// Deletes the draw of `date` and `round`.
Expected<void> deleteDraw(Workspace& workspace, const std::string& date, int round);

} // namespace kw::workspace
