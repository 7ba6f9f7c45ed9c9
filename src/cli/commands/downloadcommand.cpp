#include "cli/commands/downloadcommand.h"

#include "cli/commandcontext.h"
#include "core/model/failure.h"
#include "workspace/operations/drawdownload.h"

namespace kw::cli {

namespace {

int runDownload(CommandContext& context, const Arguments& arguments)
{
    workspace::DownloadRequest request;
    request.game = context.game(arguments);
    context.warnOfDamagedDraws(request.game);
    if (arguments.has(QStringLiteral("--base-url"))) {
        request.baseUrl = arguments.value(QStringLiteral("--base-url"));
        if (!workspace::isFeedAddress(request.baseUrl)) {
            throw UsageError(QStringLiteral("--base-url needs an http or https address"));
        }
    }
    // Waits for the feed as the Data Download window does: repeats until a feed reply or the time limit.
    const workspace::FeedDownload download = workspace::downloadDraws(context.workspace(), request).value();
    if (!download.answered) {
        throw download.answered.failure();
    }
    context.print(QStringLiteral("added %1\n").arg(download.added).toUtf8());
    if (!download.completed) {
        throw Failure(QStringLiteral("the download stopped at %1")
                          .arg(QString::fromStdString(download.completed.message())));
    }
    return 0;
}

} // namespace

Command downloadCommand()
{
    return {QStringLiteral("download"),
            QStringLiteral("adds the draws the download service has after the newest stored one"),
            QStringLiteral("download [--game SHORT] [--base-url URL]"),
            {{QStringLiteral("--game"), QStringLiteral("--base-url")}, {}, 0, 0},
            runDownload};
}

} // namespace kw::cli
