/*
 * Checks draws typed for the current game and stores, changes or deletes them. Each public call
 * makes a fresh store for the loaded game inside attempt, checks the entry, and writes only when
 * the problem is None. Mistakes in the typing come back as an EntryProblem value, while a missing
 * game, a wrong shape or a database refusal comes back as a failure. The text calls share
 * checkEntry; the boxed ones use maintenance::checkBoxedEntry and take any shape.
 */
#include "workspace/operations/winningnumbers.h"

#include "data/drawstore.h"
#include "workspace/operations/lotteryset.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

// Call it inside attempt, as the functions below do: with no game loaded there is no value to
// take, and attempt makes that the failure of the whole call.
data::DrawStore currentStore(Workspace& workspace)
{
    return data::DrawStore(workspace.database(), loadedGame(workspace).value());
}

/// A draw typed as text is six numbers: the games of other shapes take theirs in boxes.
void requireTypedAsText(const Game& game)
{
    if (!game.shape().isPickSix()) {
        throw Failure(WindowText(
            KW_TRANSLATE_NOOP("WinningNumbers",
                              "%1 draws numbers of another shape than six of up to 60; its draws are "
                              "entered in boxes, one for each number."),
            {game.displayName}));
    }
}

bool dateTaken(const data::DrawStore& store, const std::string& date)
{
    const QString day = QString::fromStdString(date);
    // The same day as both bounds selects that day alone. Any round stored on it counts as taken.
    return !store.range(day, day, data::DrawOrder::OldestFirst).empty();
}

// The six numbers, then the bonus numbers, into `draw`.
maintenance::EntryProblem checkEntry(const Game& game, const std::string& entry,
                                     const std::vector<std::string>& bonus, bool dateTaken, Draw& draw)
{
    // Comes first and throws, so a game of another shape fails as a whole instead of reporting a
    // problem with the typed text.
    requireTypedAsText(game);
    const maintenance::DrawEntry checked = maintenance::checkDrawEntry(entry, game.ballCount, dateTaken);
    if (checked.problem != maintenance::EntryProblem::None) {
        return checked.problem;
    }
    std::array<int, 2> bonusNumbers{};
    // The main numbers are checked first because the bonus check takes them as input. Both bonus
    // slots start at 0, and whatever checkBonusEntry leaves alone is stored as 0.
    const maintenance::EntryProblem bonusProblem =
        maintenance::checkBonusEntry(bonus, game.ballCount, game.bonusCount, checked.numbers, bonusNumbers);
    // The draw is filled even when the bonus numbers have a problem, so callers may use it only
    // when None is returned. Its date is left for them to set.
    draw.numbers = checked.numbers;
    draw.setBonus(0, bonusNumbers[0]);
    draw.setBonus(1, bonusNumbers[1]);
    return bonusProblem;
}

} // namespace

Expected<DrawList> currentGameDraws(Workspace& workspace)
{
    return attempt([&] { return currentStore(workspace).all(data::DrawOrder::OldestFirst); });
}

Expected<maintenance::EntryProblem> addTypedDraw(Workspace& workspace, const std::string& date,
                                                 const std::string& entry,
                                                 const std::vector<std::string>& bonus)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        Draw draw;
        const maintenance::EntryProblem problem =
            checkEntry(store.game(), entry, bonus, dateTaken(store, date), draw);
        if (problem == maintenance::EntryProblem::None) {
            // The entry check knows the date just as taken or free, so the date is put in here,
            // after the check has passed and before the insert.
            draw.date = date;
            store.insert(draw);
        }
        return problem;
    });
}

Expected<maintenance::EntryProblem> changeTypedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const std::string& entry,
                                                    const std::vector<std::string>& bonus)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        Draw draw;
        // The date counts as free here: the draw being changed already holds it, and passing the
        // real answer would refuse every change.
        const maintenance::EntryProblem problem = checkEntry(store.game(), entry, bonus, false, draw);
        if (problem == maintenance::EntryProblem::None) {
            // The date and round pick the stored draw, and `draw` brings the new numbers; its own
            // date is not set.
            store.updateDraw(QString::fromStdString(date), round, draw);
        }
        return problem;
    });
}

Expected<maintenance::EntryProblem> addBoxedDraw(Workspace& workspace, const std::string& date,
                                                 const maintenance::BoxedNumbers& typed)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        // Not const, unlike in changeBoxedDraw, because the date is written into the checked draw
        // before it is stored.
        maintenance::BoxedEntry checked =
            maintenance::checkBoxedEntry(typed, store.game().shape(), dateTaken(store, date));
        if (checked.problem == maintenance::EntryProblem::None) {
            checked.draw.date = date;
            store.insert(checked.draw);
        }
        return checked.problem;
    });
}

Expected<maintenance::EntryProblem> changeBoxedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const maintenance::BoxedNumbers& typed)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        // No test for six numbers here, since the boxes follow the game's shape. The date again
        // counts as free because the draw itself occupies it.
        const maintenance::BoxedEntry checked =
            maintenance::checkBoxedEntry(typed, store.game().shape(), false);
        if (checked.problem == maintenance::EntryProblem::None) {
            store.updateDraw(QString::fromStdString(date), round, checked.draw);
        }
        return checked.problem;
    });
}

Expected<void> deleteDraw(Workspace& workspace, const std::string& date, int round)
{
    return attempt([&] { currentStore(workspace).remove(QString::fromStdString(date), round); });
}

} // namespace kw::workspace
