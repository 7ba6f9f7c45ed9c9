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
/// stores nothing; EntryProblem::None says the draw was added. Fails for a game of a shape other than
/// pick-six, whose draws are typed in boxes (addBoxedDraw).
Expected<maintenance::EntryProblem> addTypedDraw(Workspace& workspace, const std::string& date,
                                                 const std::string& entry,
                                                 const std::vector<std::string>& bonus = {});

/// Changes the numbers and the bonus numbers of the draw of `date` and `round` to those typed;
/// EntryProblem::None says they were changed, any other problem that nothing was.
Expected<maintenance::EntryProblem> changeTypedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const std::string& entry,
                                                    const std::vector<std::string>& bonus = {});

/// Adds the draw typed in the editor's boxes, for a game of any shape, for `date`: what
/// maintenance::checkBoxedEntry finds wrong stores nothing; EntryProblem::None says it was added.
Expected<maintenance::EntryProblem> addBoxedDraw(Workspace& workspace, const std::string& date,
                                                 const maintenance::BoxedNumbers& typed);

/// Changes every number of the draw of `date` and `round` to those typed in the boxes.
Expected<maintenance::EntryProblem> changeBoxedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const maintenance::BoxedNumbers& typed);

/// Deletes the draw of `date` and `round`.
Expected<void> deleteDraw(Workspace& workspace, const std::string& date, int round);

} // namespace kw::workspace
