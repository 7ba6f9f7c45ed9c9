#include "cli/commandcontext.h"

#include "cli/arguments.h"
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
                                                             : settings().currentGame());
}

Game CommandContext::gameNamed(const QString& shortName)
{
    const auto game = m_workspace.findGame(shortName);
    if (!game) {
        throw Failure(QStringLiteral("no game %1 in the catalogue of %2")
                          .arg(workspace::quoted(shortName), paths().lotteryDatabase()));
    }
    data::requirePlayable(*game);
    return *game;
}

data::DrawStore CommandContext::drawStore(const Game& game)
{
    data::DrawStore store = m_workspace.drawStore(game);
    if (m_checkedGames.insert(game.shortName).second) {
        if (const auto damaged = store.damagedDraws(); !damaged.empty()) {
            warn(QString::fromStdString(maintenance::damagedDrawsWarning(game.shortName, damaged)));
        }
    }
    return store;
}

DrawList CommandContext::draws(const Game& game, const QString& from, const QString& to,
                               data::DrawOrder order)
{
    drawStore(game);
    return m_workspace.draws(game, from, to, order);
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
