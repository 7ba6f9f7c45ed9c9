#include "workspace/workspace.h"

#include "core/model/failure.h"
#include "data/gamecatalog.h"
#include "data/quotedtext.h"
#include "data/seeddatabase.h"
#include "workspace/operations/gamehistories.h"

#include <QDir>
#include <QFileInfo>

namespace kw::workspace {

Workspace::Workspace(const QString& appFolder, Access access) : m_paths(appFolder), m_access(access) {}

Workspace::~Workspace() = default;

data::Settings& Workspace::settings()
{
    if (!m_settings) {
        m_paths.ensureDataDir();
        m_settings = std::make_unique<data::Settings>(m_paths.settingsFile());
    }
    return *m_settings;
}

data::LotteryDatabase& Workspace::database()
{
    if (!m_database) {
        reopenDatabase();
    }
    return *m_database;
}

void Workspace::reopenDatabase()
{
    m_database.reset();
    if (m_access == Access::ReadOnly) {
        // What only reads makes nothing: an empty database, such as opening a missing file would
        // create, would be read as if it were someone's draws.
        if (!QFileInfo(m_paths.lotteryDatabase()).isFile()) {
            throw Failure(QStringLiteral("the application folder %1 has no lottery database data/db.sqlite")
                              .arg(data::quoted(QDir::toNativeSeparators(m_paths.root()))));
        }
    } else if (!QFileInfo::exists(m_paths.lotteryDatabase())) {
        data::createSeedDatabase(m_paths.lotteryDatabase());
    }
    auto database = std::make_unique<data::LotteryDatabase>(
        m_paths.lotteryDatabase(), m_access == Access::ReadOnly ? data::LotteryDatabase::Access::ReadOnly
                                                                : data::LotteryDatabase::Access::ReadWrite);
    database->open();
    m_database = std::move(database);
}

bool Workspace::isDatabaseOpen() const
{
    return m_database && m_database->isOpen();
}

std::optional<Game> Workspace::findGame(const QString& shortName)
{
    return data::GameCatalog(database()).findByShortName(shortName);
}

Game Workspace::game(const QString& shortName)
{
    auto game = findGame(shortName);
    if (!game) {
        throw Failure(QStringLiteral("The game %1 is not in the game catalogue of %2.")
                          .arg(data::quoted(shortName), m_paths.lotteryDatabase()));
    }
    data::requirePlayable(*game);
    return *game;
}

Game Workspace::gameByDisplayName(const QString& displayName)
{
    auto game = data::GameCatalog(database()).findByDisplayName(displayName);
    if (!game) {
        throw Failure(QStringLiteral("The game %1 is not in the game catalogue of %2.")
                          .arg(data::quoted(displayName), m_paths.lotteryDatabase()));
    }
    data::requirePlayable(*game);
    return *game;
}

void Workspace::loadCurrentGame()
{
    m_game.reset();
    m_game = game(currentShortName());
}

void Workspace::switchGame(const Game& game)
{
    settings().setCurrentGame(QString::fromStdString(game.shortName));
    m_game = game;
}

QString Workspace::currentShortName()
{
    nameTheFirstGame();
    return settings().currentGame();
}

void Workspace::nameTheFirstGame()
{
    if (m_access == Access::ReadOnly || m_firstGameAsked) {
        return;
    }
    m_firstGameAsked = true;
    // A settings file that cannot be written keeps its default game, for every front end alike.
    static_cast<void>(startOnAGameWithDraws(*this, userCountry()));
}

const Game& Workspace::currentGame() const
{
    static const Game kNoGame;
    return m_game ? *m_game : kNoGame;
}

DrawList Workspace::draws(const Game& game, const QString& from, const QString& to, data::DrawOrder order)
{
    // Dates compare as text, so these bounds take in every stored date.
    return data::DrawStore(database(), game)
        .range(from.isEmpty() ? QStringLiteral("0000-00-00") : from,
               to.isEmpty() ? QStringLiteral("9999-99-99") : to, order);
}

DrawList Workspace::latestDraws(const Game& game, int count)
{
    return data::DrawStore(database(), game).latest(count);
}

} // namespace kw::workspace
