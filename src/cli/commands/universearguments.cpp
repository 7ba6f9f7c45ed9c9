#include "cli/commands/universearguments.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "cli/commands/poolarguments.h"
#include "cli/userfiles.h"
#include "workspace/text.h"

#include <algorithm>

namespace kw::cli {

namespace {

std::vector<int> keysFromList(const QString& list, int largest)
{
    std::vector<int> keys;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 1 || number > largest) {
            throw UsageError(
                QStringLiteral("--keys takes 1 to 3 numbers from 1 to %1 joined by commas, not %2")
                    .arg(largest)
                    .arg(workspace::quoted(item)));
        }
        if (std::find(keys.begin(), keys.end(), number) != keys.end()) {
            throw UsageError(QStringLiteral("--keys names %1 twice").arg(number));
        }
        keys.push_back(number);
    }
    if (keys.empty() || keys.size() > static_cast<std::size_t>(filtration::DrawUniverse::kMaxKeys)) {
        throw UsageError(QStringLiteral("--keys takes 1 to 3 numbers joined by commas"));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

workspace::UniverseRequest universeOf(CommandContext& context, const Arguments& arguments)
{
    const bool list = arguments.has(QStringLiteral("--pool"));
    const bool file = arguments.has(QStringLiteral("--pool-file"));
    if (list == file) {
        throw UsageError(QStringLiteral("give one of --pool and --pool-file"));
    }
    const bool filters = arguments.has(QStringLiteral("--filters"));
    const bool named = arguments.has(QStringLiteral("--game"));
    workspace::UniverseRequest request;
    // Without a game, a pool of any six-number game: every number of 1..60 may be in it.
    const bool game = filters || named;
    if (game) {
        request.game = context.game(arguments);
    }
    const int ballCount = game ? request.game.ballCount : kMaxBallCount;
    if (arguments.has(QStringLiteral("--keys"))) {
        request.keys =
            keysFromList(arguments.value(QStringLiteral("--keys")), std::max(ballCount, kMaxBallCount));
    }
    request.pool = list ? poolFromList(arguments.value(QStringLiteral("--pool")), ballCount)
                        : poolFromFile(arguments.value(QStringLiteral("--pool-file")), game ? ballCount : 0);
    if (filters) {
        request.filter = filterOptionsOf(arguments.value(QStringLiteral("--filters")), request.game.shape());
    }
    return request;
}

void warnAboutDamagedPastDraws(CommandContext& context, const workspace::UniverseRequest& request)
{
    if (request.filter && request.filter->pastDrawsNeeded() > 0) {
        context.warnOfDamagedDraws(request.game);
    }
}

} // namespace kw::cli
