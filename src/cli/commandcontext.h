#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"
#include "workspace/appfolder.h"
#include "workspace/workspace.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <set>
#include <string>

namespace kw::cli {

class Arguments;

/// What every command works with: the workspace of the application folder (its settings and its
/// lottery database are opened, and the database created from the seed, only when a command needs
/// them), and standard output.
class CommandContext {
public:
    explicit CommandContext(const QString& appFolder);
    ~CommandContext();

    workspace::Workspace& workspace() { return m_workspace; }
    const workspace::AppPaths& paths() const { return m_workspace.paths(); }

    /// The game named by `--game SHORT`, else the current game of the settings. Throws Failure
    /// when the catalogue has no such game, Failure when it cannot be played.
    Game game(const Arguments& arguments);
    /// The game with this short name, refused as game() refuses it.
    Game gameNamed(const QString& shortName);
    /// The first time a command reads a game, a warning on stderr names the stored rows that are
    /// damaged and left out. Throws Failure when the game's draws cannot be read.
    void warnOfDamagedDraws(const Game& game);
    /// The game's draws dated from..to, oldest first, both included; an empty bound leaves that end
    /// open. Warns of damaged draws first.
    DrawList draws(const Game& game, const QString& from, const QString& to);

    /// Writes one warning line to stderr; the command goes on.
    static void warn(const QString& message);
    /// Writes text to standard output as it is, bytes unchanged.
    void print(const QByteArray& text);
    /// Writes a file under a temporary name and renames it when complete. Throws Failure.
    static void writeFile(const QString& path, const QByteArray& content);
    /// Reads a whole file. Throws Failure naming the file.
    static QByteArray readFile(const QString& path);

private:
    workspace::Workspace m_workspace;
    std::set<std::string> m_checkedGames;
};

} // namespace kw::cli
