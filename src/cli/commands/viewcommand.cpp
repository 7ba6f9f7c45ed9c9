#include "cli/commands/viewcommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/chartviews.h"
#include "cli/commands/frequencyview.h"
#include "cli/commands/gridviews.h"
#include "cli/commands/viewrequest.h"
#include "core/views/viewcodes.h"

#include <utility>

namespace kw::cli {

namespace {

// Which families the command can build so far, and how.
constexpr std::pair<views::ViewFamily, ViewRenderer> kRenderers[] = {
    {views::ViewFamily::Base, renderBaseView},
    {views::ViewFamily::Advanced, renderAdvancedView},
    {views::ViewFamily::Statistical, renderStatisticalView},
    {views::ViewFamily::Trendline, renderTrendlineView},
    {views::ViewFamily::Frequency, renderFrequencyView},
};

ViewRenderer rendererFor(views::ViewFamily family)
{
    for (const auto& [known, renderer] : kRenderers) {
        if (known == family)
            return renderer;
    }
    return nullptr;
}

views::ViewInfo viewNamedBy(const QString& text)
{
    bool ok = false;
    const int code = text.toInt(&ok);
    const auto view = ok ? views::viewFor(code) : std::nullopt;
    if (!view)
        throw UsageError(QStringLiteral("%1 is not a view code").arg(text));
    return *view;
}

int runView(CommandContext& context, const Arguments& arguments)
{
    const views::ViewInfo view = viewNamedBy(arguments.positionals().front());
    if (arguments.has(QStringLiteral("--pdf")))
        throw CommandError(QStringLiteral("--pdf: printing views is not available yet"));
    if (!arguments.has(QStringLiteral("--out")))
        throw UsageError(QStringLiteral("view needs --out FILE"));

    ViewRequest request;
    request.viewCode = view.code;
    request.from = arguments.dateValue(QStringLiteral("--from"));
    request.to = arguments.dateValue(QStringLiteral("--to"));
    request.interval = arguments.intValue(QStringLiteral("--interval"), 1, 1, 20);
    request.order = arguments.intValue(QStringLiteral("--order"), 0, 0, 4);
    request.pageSize = arguments.intValue(QStringLiteral("--page-size"), 50, 20, 100);
    request.lines = arguments.value(QStringLiteral("--lines"));

    const ViewRenderer render = rendererFor(view.family);
    if (!render) {
        throw CommandError(QStringLiteral("view %1 (\"%2\") cannot be built from the command line yet")
                               .arg(view.code)
                               .arg(QString::fromUtf8(view.caption.data(), qsizetype(view.caption.size()))));
    }
    request.game = context.game(arguments);
    CommandContext::writeFile(arguments.value(QStringLiteral("--out")), render(context, request));
    return 0;
}

} // namespace

Command viewCommand()
{
    return {QStringLiteral("view"),
            QStringLiteral("builds an analysis view into the file Save writes"),
            QStringLiteral("view CODE [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--interval K] "
                           "[--order K] [--page-size P] [--lines L] --out FILE"),
            {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to"),
              QStringLiteral("--interval"), QStringLiteral("--order"), QStringLiteral("--page-size"),
              QStringLiteral("--lines"), QStringLiteral("--out"), QStringLiteral("--pdf")},
             {},
             1,
             1},
            runView};
}

} // namespace kw::cli
