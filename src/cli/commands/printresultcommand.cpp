#include "cli/commands/printresultcommand.h"

#include "cli/commandcontext.h"
#include "core/filtration/combinations/resultpaging.h"
#include "core/output/resultreport.h"
#include "render/reportpainter.h"
#include "workspace/filtration/resultfiles.h"

namespace kw::cli {

namespace {

int runPrintResult(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--in")) || !arguments.has(QStringLiteral("--pdf"))) {
        throw UsageError(QStringLiteral("--in and --pdf are required"));
    }
    const Game game = context.game(arguments);
    const QString in = arguments.value(QStringLiteral("--in"));
    const QString pdf = arguments.value(QStringLiteral("--pdf"));
    // Only the first page is printed, but the report counts the whole file: every record is read.
    const workspace::ResultPage page =
        workspace::readResultPage(context.workspace(), workspace::ResultFile::named(in), game, 1,
                                  filtration::ResultPaging::kPageSize)
            .value();
    if (page.records.empty()) {
        throw Failure(QStringLiteral("%1 holds no records to print").arg(in));
    }
    const output::GridReport report = output::resultPrintReport(game.displayName, 0, page.records, page.count,
                                                                render::printTimeNow().toStdString());
    CommandContext::writeFile(pdf, render::reportPdf(output::layoutGridReport(report)));
    return 0;
}

} // namespace

Command printResultCommand()
{
    return {
        QStringLiteral("print-result"),
        QStringLiteral("lays the first page of a result out five to a line, as Print All does, into a PDF"),
        QStringLiteral("print-result [--game SHORT] --in FILE --pdf OUT"),
        {{QStringLiteral("--game"), QStringLiteral("--in"), QStringLiteral("--pdf")}, {}, 0, 0},
        runPrintResult,
        [](const Arguments&) { return true; }};
}

} // namespace kw::cli
