#include "workspace/operations/officialupdate.h"

#include "core/filtration/progress.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialmerge.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/officialdownload.h"
#include "data/officialresults.h"
#include "data/officialsources.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace kw::workspace {

namespace {

// Throws Failure when the database fails.
Expected<OfficialUpdate> storeReading(const data::LotteryDatabase& database, const Game& game,
                                      const Expected<maintenance::OfficialReading>& reading)
{
    if (!reading) {
        return reading.failure();
    }
    data::DrawStore store(database, game);
    const Expected<maintenance::OfficialMerge> merge =
        maintenance::mergeOfficialDraws(store.all(data::DrawOrder::OldestFirst), reading->draws);
    if (!merge) {
        return Failure(merge.message() + "; nothing was stored");
    }
    OfficialUpdate update;
    update.added = store.importDraws(merge->added).imported;
    update.older = merge->older;
    return update;
}

// The game's source as the settings file gives it, with its address or format replaced when given.
// Nothing when the game has no source and none is given. Throws Failure for a bad settings value.
std::optional<data::OfficialSource> sourceOf(Workspace& workspace, const Game& game, const QString& url = {},
                                             std::optional<maintenance::OfficialFormat> format = {})
{
    std::optional<data::OfficialSource> source =
        data::officialSource(workspace.settings(), QString::fromStdString(game.shortName));
    if (!source && (url.isEmpty() || !format)) {
        return source;
    }
    if (!source) {
        source = data::OfficialSource{*format, url};
    }
    if (!url.isEmpty()) {
        source->url = url;
    }
    if (format) {
        source->format = *format;
    }
    return source;
}

// The games an update covers: the one asked for, or every catalogue game that has a source.
std::vector<std::string> gamesOf(Workspace& workspace, const UpdateRequest& request)
{
    if (request.game) {
        return {request.game->shortName};
    }
    std::vector<std::string> names;
    for (const QString& name : data::gamesWithSources(workspace.settings())) {
        if (workspace.findGame(name)) {
            names.push_back(name.toStdString());
        }
    }
    return names;
}

} // namespace

std::string OfficialUpdate::summary() const
{
    if (added == 0) {
        return "up to date";
    }
    return "added " + std::to_string(added) + (added == 1 ? " draw" : " draws");
}

Expected<Expected<OfficialUpdate>> storeOfficialDraws(Workspace& workspace, const Game& game,
                                                      const Expected<maintenance::OfficialReading>& reading)
{
    return attempt([&] { return storeReading(workspace.database(), game, reading); });
}

Expected<Expected<OfficialUpdate>> importOfficialFile(Workspace& workspace, const Game& game,
                                                      const QByteArray& bytes,
                                                      std::optional<maintenance::OfficialFormat> format)
{
    return attempt([&]() -> Expected<OfficialUpdate> {
        const data::OfficialResults results(bytes);
        if (!format) {
            format = results.format();
            if (!format) {
                const std::string page = maintenance::webPageProblem(
                    std::string_view(bytes.constData(), std::size_t(bytes.size())));
                return Failure(!page.empty() ? page
                                             : "the file is in none of the results formats (" +
                                                   maintenance::officialFormatNames() + ")");
            }
            const std::optional<data::OfficialSource> source = sourceOf(workspace, game);
            if (source && source->format != *format) {
                return Failure("the file holds " + std::string(maintenance::officialFormatName(*format)) +
                               " results, and " + game.displayName + " takes " +
                               std::string(maintenance::officialFormatName(source->format)) +
                               " results; choose the format to read it anyway");
            }
        }
        return storeReading(workspace.database(), game, results.read(*format, game.shape()));
    });
}

bool hasOfficialSource(Workspace& workspace, const Game& game)
{
    const Expected<bool> found = attempt([&] { return sourceOf(workspace, game).has_value(); });
    return !found || *found;
}

Expected<SourcesUpdate> SourcesUpdate::prepare(Workspace& workspace, const UpdateRequest& request)
{
    return attempt([&] {
        SourcesUpdate update;
        update.m_databaseFile = workspace.paths().lotteryDatabase();
        for (const std::string& shortName : gamesOf(workspace, request)) {
            Expected<std::optional<Source>> source = attempt([&]() -> std::optional<Source> {
                const Game game =
                    request.game ? *request.game : workspace.game(QString::fromStdString(shortName));
                const auto found = sourceOf(workspace, game, request.sourceUrl, request.format);
                if (!found) {
                    return std::nullopt;
                }
                const QString newest = data::DrawStore(workspace.database(), game).newestDate();
                return Source{game, found->format, found->url, newest};
            });
            if (!source) {
                update.m_games.push_back({shortName, source.failure()});
            } else if (*source) {
                update.m_games.push_back({shortName, **source});
            }
        }
        return update;
    });
}

Expected<std::vector<GameUpdate>> SourcesUpdate::run(const UpdateProgress& progress) const
{
    // Every site is asked before anything is stored, so that an update stopped on the way stores nothing.
    std::vector<Expected<maintenance::OfficialReading>> readings;
    const int count = int(std::count_if(m_games.begin(), m_games.end(),
                                        [](const Planned& planned) { return planned.source.ok(); }));
    for (const Planned& planned : m_games) {
        if (!planned.source) {
            continue;
        }
        const int done = int(readings.size());
        bool stopped = false;
        const data::DownloadProgress told = [&](int percent) {
            stopped = stopped || (progress && !progress((done * 100 + percent) *
                                                        filtration::kLastWorkPercent / (count * 100)));
            return !stopped;
        };
        const Source& source = *planned.source;
        readings.push_back(data::downloadOfficialResults({source.format, source.url}, source.game,
                                                         source.newestStored, {}, told));
        if (stopped) {
            return Failure("cancelled");
        }
    }
    data::LotteryDatabase database(m_databaseFile);
    std::vector<GameUpdate> updates;
    auto reading = readings.begin();
    for (const Planned& planned : m_games) {
        if (!planned.source) {
            updates.push_back({planned.shortName, std::nullopt, planned.source.failure()});
            continue;
        }
        const Game& game = planned.source->game;
        const Expected<maintenance::OfficialReading>& fetched = *reading++;
        const Expected<Expected<OfficialUpdate>> stored = attempt([&] {
            if (!database.isOpen()) {
                database.open();
            }
            return storeReading(database, game, fetched);
        });
        updates.push_back(
            {planned.shortName, game, stored ? *stored : Expected<OfficialUpdate>(stored.failure())});
    }
    return updates;
}

Expected<std::vector<GameUpdate>> updateFromSources(Workspace& workspace, const UpdateRequest& request,
                                                    const UpdateProgress& progress)
{
    const Expected<SourcesUpdate> update = SourcesUpdate::prepare(workspace, request);
    if (!update) {
        return update.failure();
    }
    return update->run(progress);
}

} // namespace kw::workspace
