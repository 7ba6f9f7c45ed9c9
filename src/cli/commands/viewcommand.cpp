#include "cli/commands/viewcommand.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "core/output/chartfile.h"
#include "core/output/chartreport.h"
#include "core/output/gridreport.h"
#include "core/output/gridtext.h"
#include "core/output/paneloutput.h"
#include "core/views/trendline/trendlineview.h"
#include "core/views/viewcodes.h"
#include "render/chartdrawing.h"
#include "render/reportpainter.h"
#include "workspace/text.h"
#include "workspace/viewbuilder.h"

namespace kw::cli {

namespace {

// What Print All prints for a grid view.
QByteArray gridPdf(const workspace::ViewRequest& request, views::ViewTable table)
{
    output::GridReport report{output::viewReportTitle(request.game.displayName, request.view),
                              render::printTimeNow().toStdString(),
                              std::move(table),
                              output::panelOutput(output::panelOf(views::familyOf(request.view))).centred,
                              output::kPrintRowBarWidth,
                              std::nullopt};
    return render::reportPdf(output::layoutGridReport(report));
}

// The chart on a landscape page, on the page the program opens it on: a paged chart on its last,
// the newest draws.
QByteArray chartPdf(const views::ChartSpec& chart)
{
    return render::reportPdf(output::layoutChartPage(chart.legend),
                             render::chartDrawer(chart, chart.isPaged() ? chart.pageCount : 1));
}

views::ViewCode viewNamedBy(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    const std::optional<views::ViewCode> view = ok ? views::viewCodeOf(number) : std::nullopt;
    // The pair tables are the `pairs` command's.
    if (!view || views::isPairView(*view))
        throw UsageError(QStringLiteral("%1 is not a view code").arg(workspace::quoted(text)));
    return *view;
}

// "100001": one 0 or 1 per line of the view of a game of k numbers, in line order; empty keeps every
// line.
std::vector<bool> lineFlags(const QString& text, views::ViewCode view, int mainCount)
{
    const auto lines = views::trendlineLines(view, mainCount);
    if (text.isEmpty() || lines.empty())
        return {};
    std::vector<bool> flags;
    for (const QChar flag : text) {
        if (flag != u'0' && flag != u'1')
            break;
        flags.push_back(flag == u'1');
    }
    if (flags.size() != lines.size() || text.size() != qsizetype(lines.size())) {
        throw UsageError(QStringLiteral("--lines: view %1 takes %2 flags of 0 or 1, one per line, not %3")
                             .arg(views::numberOf(view))
                             .arg(lines.size())
                             .arg(workspace::quoted(text)));
    }
    return flags;
}

int runView(CommandContext& context, const Arguments& arguments)
{
    const views::ViewCode view = viewNamedBy(arguments.positionals().front());
    const QString out = arguments.value(QStringLiteral("--out"));
    const QString pdf = arguments.value(QStringLiteral("--pdf"));
    if (out.isEmpty() && pdf.isEmpty())
        throw UsageError(QStringLiteral("view needs --out FILE or --pdf FILE"));

    workspace::ViewRequest request;
    request.view = view;
    request.from = arguments.dateValue(QStringLiteral("--from"));
    request.to = arguments.dateValue(QStringLiteral("--to"));
    request.interval = arguments.intValue(QStringLiteral("--interval"), 1, 1, 20);
    request.frequencyOrder = arguments.intValue(QStringLiteral("--order"), 0, 0, 4);
    request.pageSize = arguments.intValue(QStringLiteral("--page-size"), 50, 20, 100);
    request.game = context.game(arguments);
    if (views::familyOf(view) == views::ViewFamily::Trendline) {
        if (!views::isTrendlinePageSize(request.pageSize))
            throw UsageError(
                QStringLiteral("--page-size: the program pages %1 to %2 draws in steps of %3, not %4")
                    .arg(views::kMinTrendlinePageSize)
                    .arg(views::kMaxTrendlinePageSize)
                    .arg(views::kTrendlinePageSizeStep)
                    .arg(request.pageSize));
        request.lines = lineFlags(arguments.value(QStringLiteral("--lines")), view, request.game.mainCount);
    }
    context.warnOfDamagedDraws(request.game);
    workspace::BuiltView built = workspace::buildView(context.workspace(), request).value();
    if (auto* table = std::get_if<views::ViewTable>(&built)) {
        if (!out.isEmpty())
            CommandContext::writeFile(out, QByteArray::fromStdString(output::gridText(*table)));
        if (!pdf.isEmpty())
            CommandContext::writeFile(pdf, gridPdf(request, std::move(*table)));
    } else {
        const auto& chart = std::get<views::ChartSpec>(built);
        if (!out.isEmpty())
            CommandContext::writeFile(out, QByteArray::fromStdString(output::chartFile(chart)));
        if (!pdf.isEmpty())
            CommandContext::writeFile(pdf, chartPdf(chart));
    }
    return 0;
}

} // namespace

Command viewCommand()
{
    return {QStringLiteral("view"),
            QStringLiteral("builds an analysis view into the file Save writes, or the PDF Print writes"),
            QStringLiteral("view CODE [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--interval K] "
                           "[--order K] [--page-size P] [--lines L] [--out FILE] [--pdf FILE]"),
            {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to"),
              QStringLiteral("--interval"), QStringLiteral("--order"), QStringLiteral("--page-size"),
              QStringLiteral("--lines"), QStringLiteral("--out"), QStringLiteral("--pdf")},
             {},
             1,
             1},
            runView,
            [](const Arguments& arguments) { return arguments.has(QStringLiteral("--pdf")); }};
}

} // namespace kw::cli
