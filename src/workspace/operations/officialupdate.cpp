#include "workspace/operations/officialupdate.h"

#include "core/filtration/progress.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialmerge.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/officialdownload.h"
#include "data/officialresults.h"
#include "data/officialsources.h"
#include "data/resultsfile.h"
#include "data/transaction.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace kw::workspace {

namespace {

// Throws Failure when the database fails.
Expected<OfficialUpdate> storeReading(const data::LotteryDatabase& database, const Game& game,
                                      const Expected<maintenance::OfficialReading>& reading,
                                      data::WalkEnd end = data::WalkEnd::Complete, int unread = 0)
{
    if (!reading) {
        return reading.failure();
    }
    // One transaction from reading the stored draws to adding the new ones: another program's update
    // of the same folder waits, and finds them stored.
    Expected<OfficialUpdate> outcome = OfficialUpdate();
    data::inTransaction(database, QStringLiteral("Storing the official draws"), [&] {
        data::DrawStore store(database, game);
        const DrawList stored = store.all(data::DrawOrder::OldestFirst);
        const Expected<maintenance::OfficialMerge> merge =
            maintenance::mergeOfficialDraws(stored, reading->draws);
        if (!merge) {
            outcome = Failure(
                WindowText(KW_TRANSLATE_NOOP("OfficialUpdate", "%1; nothing was stored"), {merge.message()}));
            return;
        }
        outcome->added = store.importDraws(merge->added).imported;
        outcome->older = merge->older;
        outcome->gap = gapLeftByImport(stored, merge->added);
        outcome->end = end;
        outcome->unread = unread;
    });
    return outcome;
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

// What to do with a results file of another game's format: switch to the game that takes it. Where
// one format serves several games (New York's files of Powerball and of Mega Millions), it is the
// first whose draws the file holds, or the first of them when it holds none that can be read.
WindowText otherGamesFileProblem(Workspace& workspace, const data::OfficialResults& results,
                                 maintenance::OfficialFormat format)
{
    const std::string kind(maintenance::factsOf(format).title);
    std::optional<Game> taker;
    for (const QString& name : data::gamesWithSources(workspace.settings())) {
        const std::optional<data::OfficialSource> source = data::officialSource(workspace.settings(), name);
        const std::optional<Game> game = source && maintenance::ofOneGame(source->format, format)
                                             ? workspace.findGame(name)
                                             : std::nullopt;
        if (game && results.read(format, game->shape()).ok()) {
            taker = game;
            break;
        }
        taker = taker ? taker : game;
    }
    return taker ? WindowText(
                       KW_TRANSLATE_NOOP("OfficialUpdate", "This is a %1 file. Switch to %2 to import it."),
                       {kind, taker->displayName})
                 : WindowText(KW_TRANSLATE_NOOP(
                                  "OfficialUpdate",
                                  "This is a %1 file, and no game of the catalogue takes its results."),
                              {kind});
}

} // namespace

WindowText OfficialUpdate::summary() const
{
    if (end == data::WalkEnd::Complete) {
        return added == 0   ? WindowText(KW_TRANSLATE_NOOP("OfficialUpdate", "up to date"))
               : added == 1 ? WindowText(KW_TRANSLATE_NOOP("OfficialUpdate", "added 1 draw"))
                            : WindowText(KW_TRANSLATE_NOOP("OfficialUpdate", "added %1 draws"),
                                         {std::to_string(added)});
    }
    // A walk of a service that ended early is told in English: it is rare and its pieces are many.
    const std::string stored =
        added == 0 ? "up to date" : "added " + std::to_string(added) + (added == 1 ? " draw" : " draws");
    const std::string why = end == data::WalkEnd::OutOfTime
                                ? "the service did not answer every concurso within " +
                                      std::to_string(data::kServiceWalkSeconds / 60) + " minutes"
                            : end == data::WalkEnd::Stopped
                                ? "the update was stopped"
                                : "more concursos are missing than the " +
                                      std::to_string(data::kMostServiceRequests) + " one update asks for";
    const std::string left = unread > 0 ? ", and the " + std::to_string(unread) +
                                              " newest concursos were left: update again for them"
                                        : " before a new draw was read: update again";
    return WindowText(TextSource{"", "%1"},
                      {(added == 0 ? std::string("nothing added") : stored) + "; " + why + left});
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
        // A web page is refused unless it is one of the operators' results pages.
        const std::optional<maintenance::OfficialFormat> shown = results.format();
        if (!shown &&
            !maintenance::webPageProblem(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                 .empty()) {
            return Failure(WindowText(KW_TRANSLATE_NOOP(
                "OfficialUpdate",
                "the file is a web page, not results: save the results file the operator's page "
                "offers, not the page")));
        }
        if (!format) {
            if (!shown) {
                const std::string other = results.otherKindProblem();
                if (!other.empty()) {
                    return Failure(other);
                }
                return Failure(WindowText(
                    KW_TRANSLATE_NOOP("OfficialUpdate", "the file is in none of the results formats (%1)"),
                    {maintenance::officialFormatNames()}));
            }
            format = shown;
            const std::optional<data::OfficialSource> source = sourceOf(workspace, game);
            if (source && !maintenance::ofOneGame(source->format, *format)) {
                return Failure(otherGamesFileProblem(workspace, results, *format));
            }
        }
        return storeReading(workspace.database(), game, results.read(*format, game.shape()));
    });
}

Expected<Expected<OfficialUpdate>> importOfficialFileAt(Workspace& workspace, const Game& game,
                                                        const QString& path,
                                                        std::optional<maintenance::OfficialFormat> format)
{
    const Expected<QByteArray> bytes = data::readResultsFile(path);
    if (!bytes) {
        return Expected<OfficialUpdate>(bytes.failure());
    }
    return importOfficialFile(workspace, game, *bytes, format);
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

Expected<std::vector<GameUpdate>> SourcesUpdate::run(const UpdateProgress& progress,
                                                     const std::atomic<bool>* stop) const
{
    // Every site is asked before anything is stored, so that an update cancelled on the way stores nothing.
    std::vector<Expected<data::OfficialDownload>> readings;
    const int count = int(std::count_if(m_games.begin(), m_games.end(),
                                        [](const Planned& planned) { return planned.source.ok(); }));
    for (const Planned& planned : m_games) {
        if (!planned.source) {
            continue;
        }
        if (stop != nullptr && stop->load()) {
            break;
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
                                                         source.newestStored, {}, told, {.stop = stop}));
        if (stopped) {
            return Failure("cancelled");
        }
    }
    data::LotteryDatabase database(m_databaseFile);
    std::vector<GameUpdate> updates;
    auto reading = readings.begin();
    for (const Planned& planned : m_games) {
        if (!planned.source) {
            updates.push_back({planned.shortName, std::nullopt, planned.source.failure(), {}, false});
            continue;
        }
        const Game& game = planned.source->game;
        if (reading == readings.end()) {
            updates.push_back({planned.shortName, game,
                               Failure(WindowText(KW_TRANSLATE_NOOP("OfficialUpdate",
                                                                    "not asked: the update was stopped")))});
            continue;
        }
        const Expected<data::OfficialDownload>& fetched = *reading++;
        const Expected<Expected<OfficialUpdate>> stored = attempt([&]() -> Expected<OfficialUpdate> {
            if (!fetched) {
                return fetched.failure();
            }
            if (!database.isOpen()) {
                database.open();
            }
            return storeReading(database, game, fetched->reading, fetched->end, fetched->unread);
        });
        updates.push_back({planned.shortName, game,
                           stored ? *stored : Expected<OfficialUpdate>(stored.failure()), planned.source->url,
                           !fetched.ok()});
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
