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
        const QString day = QString::fromStdString(date);
        const bool taken = !store.range(day, day, data::DrawOrder::OldestFirst).empty();
        const maintenance::DrawEntry checked =
            maintenance::checkDrawEntry(entry, store.game().ballCount, taken);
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
        const maintenance::DrawEntry checked =
            maintenance::checkDrawEntry(entry, store.game().ballCount, false);
        if (checked.problem == maintenance::EntryProblem::None) {
            store.updateNumbers(QString::fromStdString(date), round, checked.numbers);
        }
        return checked.problem;
    });
}

Expected<void> deleteDraw(Workspace& workspace, const std::string& date, int round)
{
    return attempt([&] { currentStore(workspace).remove(QString::fromStdString(date), round); });
}

} // namespace kw::workspace
