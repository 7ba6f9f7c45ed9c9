#include "workspace/operations/officialupdate.h"

#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialmerge.h"
#include "data/drawstore.h"
#include "data/officialresults.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

OfficialUpdate refused(std::string reason)
{
    OfficialUpdate update;
    update.error = std::move(reason);
    return update;
}

std::string formatNames()
{
    std::string names;
    for (const maintenance::OfficialFormat format : maintenance::kOfficialFormats) {
        names += (names.empty() ? "" : ", ") + std::string(maintenance::officialFormatName(format));
    }
    return names;
}

} // namespace

std::string OfficialUpdate::summary() const
{
    if (!ok()) {
        return error;
    }
    if (added == 0) {
        return "up to date";
    }
    return "added " + std::to_string(added) + (added == 1 ? " draw" : " draws");
}

OfficialUpdate storeOfficialDraws(Workspace& workspace, const Game& game,
                                  const maintenance::OfficialReading& reading)
{
    if (!reading.ok()) {
        return refused(reading.error);
    }
    data::DrawStore store = workspace.drawStore(game);
    const maintenance::OfficialMerge merge =
        maintenance::mergeOfficialDraws(store.all(data::DrawOrder::OldestFirst), reading.draws);
    if (!merge.ok()) {
        return refused(merge.error + "; nothing was stored");
    }
    OfficialUpdate update;
    update.added = store.importDraws(merge.added).imported;
    update.older = merge.older;
    return update;
}

OfficialUpdate importOfficialFile(Workspace& workspace, const Game& game, const QByteArray& bytes,
                                  std::optional<maintenance::OfficialFormat> format)
{
    if (!format) {
        format = data::detectOfficialFormat(bytes);
        if (!format) {
            const std::string page =
                maintenance::webPageProblem(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            return refused(
                !page.empty() ? page : "the file is in none of the results formats (" + formatNames() + ")");
        }
        const std::optional<data::OfficialSource> source = sourceOf(workspace, game);
        if (source && source->format != *format) {
            return refused("the file holds " + std::string(maintenance::officialFormatName(*format)) +
                           " results, and " + game.displayName + " takes " +
                           std::string(maintenance::officialFormatName(source->format)) +
                           " results; choose the format to read it anyway");
        }
    }
    return storeOfficialDraws(workspace, game,
                              data::readOfficialResults(*format, bytes, game.ballCount, game.bonusCount));
}

std::optional<data::OfficialSource> sourceOf(Workspace& workspace, const Game& game, const QString& url,
                                             std::optional<maintenance::OfficialFormat> format)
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

OfficialUpdate updateFromSource(Workspace& workspace, const Game& game, const data::OfficialSource& source,
                                const data::WebFetchLimits& limits)
{
    const QString newest = workspace.drawStore(game).newestDate();
    return storeOfficialDraws(workspace, game, data::downloadOfficialResults(source, game, newest, limits));
}

} // namespace kw::workspace
