#pragma once

#include "testdatabase.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>

namespace kw::testing {

inline Draw withBonus(Draw draw, int bonus1, int bonus2 = 0)
{
    draw.setBonus(0, bonus1);
    draw.setBonus(1, bonus2);
    return draw;
}

/// An application folder for the service whose database holds a game of each bonus count.
struct FeedFolder {
    QTemporaryDir dir;
    /// The service's view of the folder; the database is opened by the first server made on it.
    workspace::Workspace workspace{dir.path(), workspace::Workspace::Access::ReadOnly};

    FeedFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        writeLotteryDatabase(
            database(),
            {{makeGame(1, "NOBONUS", "No Bonus", 42),
              {makeDraw("2008-05-03", {1, 2, 3, 4, 5, 6}), makeDraw("2008-05-10", {2, 3, 4, 5, 6, 7}),
               makeDraw("2008-05-14", {3, 4, 5, 6, 7, 8})}},
             {makeGame(2, "TWOBONUS", "Two Bonus", 45, 2),
              {withBonus(makeDraw("2008-05-14", {3, 15, 22, 31, 40, 44}), 7, 12)}}});
    }
    QString database() const { return dir.filePath(QStringLiteral("data/db.sqlite")); }
};

} // namespace kw::testing
