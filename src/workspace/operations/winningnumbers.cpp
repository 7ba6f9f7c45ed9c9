#include "workspace/operations/winningnumbers.h"

#include "data/drawstore.h"
#include "workspace/operations/lotteryset.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

data::DrawStore currentStore(Workspace& workspace)
{
    return data::DrawStore(workspace.database(), loadedGame(workspace).value());
}

/// A draw typed as text is six numbers: the games of other shapes take theirs in boxes.
void requireTypedAsText(const Game& game)
{
    if (!game.shape().isPickSix()) {
        throw Failure(game.displayName +
                      " draws numbers of another shape than six of up to 60; its draws are "
                      "entered in boxes, one for each number.");
    }
}

bool dateTaken(const data::DrawStore& store, const std::string& date)
{
    const QString day = QString::fromStdString(date);
    return !store.range(day, day, data::DrawOrder::OldestFirst).empty();
}

} // namespace

Expected<DrawList> currentGameDraws(Workspace& workspace)
{
    return attempt([&] { return currentStore(workspace).all(data::DrawOrder::OldestFirst); });
}

Expected<maintenance::EntryProblem> addTypedDraw(Workspace& workspace, const std::string& date,
                                                 const std::string& entry)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        requireTypedAsText(store.game());
        const maintenance::DrawEntry checked =
            maintenance::checkDrawEntry(entry, store.game().ballCount, dateTaken(store, date));
        if (checked.problem == maintenance::EntryProblem::None) {
            Draw draw;
            draw.date = date;
            draw.numbers = checked.numbers;
            store.insert(draw);
        }
        return checked.problem;
    });
}

Expected<maintenance::EntryProblem> changeTypedDraw(Workspace& workspace, const std::string& date, int round,
                                                    const std::string& entry)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
        requireTypedAsText(store.game());
        const maintenance::DrawEntry checked =
            maintenance::checkDrawEntry(entry, store.game().ballCount, false);
        if (checked.problem == maintenance::EntryProblem::None) {
            store.updateNumbers(QString::fromStdString(date), round, checked.numbers);
        }
        return checked.problem;
    });
}

Expected<maintenance::EntryProblem> addBoxedDraw(Workspace& workspace, const std::string& date,
                                                 const maintenance::BoxedNumbers& typed)
{
    return attempt([&] {
        data::DrawStore store = currentStore(workspace);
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
