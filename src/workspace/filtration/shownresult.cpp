/*
 * Moves whole result files by renaming them between the pending file, the file on show and one
 * set-aside file for each game. A game switch calls setResultAside for the old game before
 * takeBackResult for the new one, because the latter replaces or removes whatever is on show. The
 * last functions clean up the set-aside files and reword messages that would name such work files.
 */
#include "workspace/filtration/shownresult.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/fileerror.h"
#include "core/filtration/combinations/scratchfile.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QRegularExpression>
#include <filesystem>

namespace kw::workspace {

namespace {

namespace fs = std::filesystem;

fs::path shownFile(const Workspace& workspace)
{
    return workspace.paths().combinationFile().toStdString();
}

fs::path pendingFile(const Workspace& workspace)
{
    return workspace.paths().filterOutputFile().toStdString();
}

// Has to match the names that setAsideFile builds, or removeResultsSetAside would leave files
// behind.
constexpr const char* kSetAsidePattern = "zhtemp-*.tmp";

fs::path setAsideFile(const Workspace& workspace, const Game& game)
{
    // A short name is letters, digits and underscores: a name in the data folder as it stands.
    return (workspace.paths().dataDir() +
            QStringLiteral("/zhtemp-%1.tmp").arg(QString::fromStdString(game.shortName)))
        .toStdString();
}

bool isFile(const fs::path& path)
{
    std::error_code ignored;
    // The status is that of the path itself, so a symbolic link does not count as a file, nor does
    // a path that is missing or cannot be examined.
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

/// Renames `from` over `to`: the old `to` is moved aside first and put back should the rename fail.
/// Throws Failure, leaving both as they were.
void moveOver(const fs::path& from, const fs::path& to)
{
    // Comes before the check whether `to` exists, since a recovery may change the answer.
    filtration::recoverInterruptedSave(to);
    const fs::path aside = filtration::asidePathFor(to);
    std::error_code failure;
    const bool replacing = isFile(to);
    if (replacing) {
        fs::rename(to, aside, failure);
        if (failure) {
            filtration::throwFileError("Cannot replace", to, failure.value());
        }
    }
    fs::rename(from, to, failure);
    std::error_code ignored;
    if (failure) {
        if (replacing) {
            // The outcome goes into `ignored` so that `failure` still holds the reason of the
            // failed rename for the message below.
            fs::rename(aside, to, ignored);
        }
        filtration::throwFileError("Cannot replace", to, failure.value());
    }
    // The old file is given up only once the new one is in place; failing to delete it does not
    // undo a move that succeeded.
    if (replacing) {
        fs::remove(aside, ignored);
    }
}

} // namespace

ResultFile pendingResult(const Workspace& workspace)
{
    return ResultFile::named(workspace.paths().filterOutputFile());
}

Expected<void> showPendingResult(const Workspace& workspace)
{
    return attempt([&] { moveOver(pendingFile(workspace), shownFile(workspace)); });
}

void dropPendingResult(const Workspace& workspace)
{
    filtration::removeWithLeftovers(pendingFile(workspace));
}

Expected<void> setResultAside(const Workspace& workspace, const Game& game)
{
    return attempt([&] {
        const fs::path aside = setAsideFile(workspace, game);
        if (isFile(shownFile(workspace))) {
            moveOver(shownFile(workspace), aside);
        } else {
            // With nothing on show, an older file set aside for this game has to go, or
            // takeBackResult would later bring back a result that was no longer current.
            filtration::removeWithLeftovers(aside);
        }
    });
}

Expected<std::optional<std::uint64_t>> takeBackResult(const Workspace& workspace, const Game& game)
{
    return attempt([&]() -> std::optional<std::uint64_t> {
        const fs::path aside = setAsideFile(workspace, game);
        if (!isFile(aside)) {
            // Clears the previous game's result from show. The empty optional tells this case
            // apart from a result that was brought back.
            filtration::removeWithLeftovers(shownFile(workspace));
            return std::nullopt;
        }
        moveOver(aside, shownFile(workspace));
        return filtration::CombinationReader::recordCountOf(shownFile(workspace));
    });
}

void removeResultsSetAside(const Workspace& workspace)
{
    const QDir data(workspace.paths().dataDir());
    for (const QString& name : data.entryList({QLatin1String(kSetAsidePattern)}, QDir::Files)) {
        filtration::removeWithLeftovers(data.filePath(name).toStdString());
    }
}

QString toldWithoutWorkFiles(const Workspace& workspace, const std::string& message)
{
    return toldWithoutWorkFiles(workspace.paths().dataDir(), message);
}

QString toldWithoutWorkFiles(const QString& dataFolder, const std::string& message)
{
    const QString folder = dataFolder + QLatin1Char('/');
    static const QString kWorkFile = QStringLiteral("(zhtemp|tteemmpp)[^\\s:\"]*");
    // The folder is escaped because a path may hold characters special to a pattern. A file name
    // ends at white space, a colon or a quote, so "<folder>/zhtemp-ab.tmp: record 1" becomes "the
    // result on show: record 1".
    const QRegularExpression workFile(QRegularExpression::escape(folder) + kWorkFile);
    QString told = QString::fromStdString(message);
    told.replace(workFile, QStringLiteral("the result on show"));
    // A replaced path that opened the message now opens a sentence, hence the capital.
    if (told.startsWith(QLatin1String("the result on show"))) {
        told[0] = QLatin1Char('T');
    }
    return told;
}

} // namespace kw::workspace
