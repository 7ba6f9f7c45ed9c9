#include "workspace/operations/winningnumbers.h"

#include "data/drawstore.h"
#include "data/transaction.h"
#include "workspace/operations/lotteryset.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

data::DrawStore currentStore(Workspace& workspace)
{
    return data::DrawStore(workspace.database(), loadedGame(workspace).value());
}

// The six numbers, then the bonus numbers, into `draw`.
maintenance::EntryProblem checkEntry(const Game& game, const std::string& entry,
                                     const std::vector<std::string>& bonus, bool dateTaken, Draw& draw)
{
    const maintenance::DrawEntry checked = maintenance::checkDrawEntry(entry, game.ballCount, dateTaken);
    if (checked.problem != maintenance::EntryProblem::None) {
        return checked.problem;
    }
    std::array<int, 2> bonusNumbers{};
    const maintenance::EntryProblem bonusProblem =
        maintenance::checkBonusEntry(bonus, game.ballCount, game.bonusCount, checked.numbers, bonusNumbers);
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
        const QString day = QString::fromStdString(date);
        const bool taken = !store.range(day, day, data::DrawOrder::OldestFirst).empty();
        Draw draw;
        const maintenance::EntryProblem problem = checkEntry(store.game(), entry, bonus, taken, draw);
        if (problem == maintenance::EntryProblem::None) {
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
        const maintenance::EntryProblem problem = checkEntry(store.game(), entry, bonus, false, draw);
        if (problem == maintenance::EntryProblem::None) {
            const QString day = QString::fromStdString(date);
            data::inTransaction(workspace.database(), QStringLiteral("Changing a draw"), [&] {
                store.updateNumbers(day, round, sixNumbers(draw));
                store.updateBonus(day, round, draw.bonusAt(0), draw.bonusAt(1));
            });
        }
        return problem;
    });
}

Expected<void> deleteDraw(Workspace& workspace, const std::string& date, int round)
{
    return attempt([&] { currentStore(workspace).remove(QString::fromStdString(date), round); });
}

} // namespace kw::workspace
