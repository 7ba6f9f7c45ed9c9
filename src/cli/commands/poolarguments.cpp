#include "cli/commands/poolarguments.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "cli/userfiles.h"
#include "core/filtration/selection/selectionfile.h"
#include "core/model/combination.h"
#include "workspace/text.h"

#include <algorithm>

namespace kw::cli {

std::vector<int> poolFromList(const QString& list, int ballCount, const QString& option)
{
    std::vector<int> pool;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 1 || number > ballCount) {
            throw UsageError(QStringLiteral("%1 takes numbers from 1 to %2 joined by commas, not %3")
                                 .arg(option)
                                 .arg(ballCount)
                                 .arg(workspace::quoted(item)));
        }
        if (std::find(pool.begin(), pool.end(), number) != pool.end()) {
            throw UsageError(QStringLiteral("%1 names %2 twice").arg(option).arg(number));
        }
        pool.push_back(number);
    }
    std::sort(pool.begin(), pool.end());
    return pool;
}

std::vector<int> poolFromFile(const QString& path, int ballCount)
{
    const QByteArray text = CommandContext::readFile(path);
    if (ballCount == 0) {
        // The second line names the ball count of the game the file was saved for.
        const QList<QByteArray> lines = text.split('\n');
        bool ok = false;
        ballCount = lines.size() > 1 ? lines[1].trimmed().toInt(&ok) : 0;
        if (!ok || ballCount < 1 || ballCount > kMaxDrumBallCount) {
            throw Failure(QStringLiteral("%1: not a selection file").arg(path));
        }
    }
    const Expected<filtration::SelectionFile::Reading> reading = filtration::SelectionFile::read(
        std::string_view(text.constData(), std::size_t(text.size())), ballCount);
    if (!reading) {
        throw Failure(QStringLiteral("%1: %2").arg(path, QString::fromStdString(reading.message())));
    }
    return reading->pool;
}

} // namespace kw::cli
