#include "cli/commandcontext.h"

#include "cli/arguments.h"
#include "workspace/operations/drawstatus.h"
#include "workspace/savedfile.h"
#include "workspace/text.h"

#include <QFile>
#include <cstdio>

namespace kw::cli {

CommandContext::CommandContext(const QString& appFolder) : m_workspace(appFolder) {}

CommandContext::~CommandContext() = default;

Game CommandContext::game(const Arguments& arguments)
{
    return gameNamed(arguments.has(QStringLiteral("--game")) ? arguments.value(QStringLiteral("--game"))
                                                             : m_workspace.currentShortName());
}

Game CommandContext::gameNamed(const QString& shortName)
{
    const auto game = m_workspace.findGame(shortName);
    if (!game) {
        throw Failure(QStringLiteral("no game %1 in the catalogue of %2")
                          .arg(workspace::quoted(shortName), paths().lotteryDatabase()));
    }
    workspace::requirePlayable(*game);
    return *game;
}

void CommandContext::warnOfDamagedDraws(const Game& game)
{
    if (m_checkedGames.insert(game.shortName).second) {
        if (const auto damaged = workspace::damagedDraws(m_workspace, game).value(); !damaged.empty()) {
            warn(QString::fromStdString(maintenance::damagedDrawsWarning(game.shortName, damaged)));
        }
    }
}

DrawList CommandContext::draws(const Game& game, const QString& from, const QString& to)
{
    warnOfDamagedDraws(game);
    return m_workspace.draws(game, from, to);
}

void CommandContext::warn(const QString& message)
{
    const QByteArray line = QStringLiteral("kestrelwing-cli: warning: %1\n").arg(message).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

void CommandContext::print(const QByteArray& text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
}

void CommandContext::writeFile(const QString& path, const QByteArray& content)
{
    if (const QString failure = workspace::saveWholeFile(path, content); !failure.isEmpty()) {
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, failure));
    }
}

QByteArray CommandContext::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

} // namespace kw::cli
