#include "app/output/printpreview.h"

#include "app/common/messageboxes.h"
#include "app/common/screenfit.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kw::app {

namespace {

PrintPreview::Hook& hook()
{
    static PrintPreview::Hook instance;
    return instance;
}

} // namespace

void PrintPreview::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

QPrinter& PrintPreview::printer()
{
    // Made once the application runs, and gone with it.
    static QPrinter* instance = nullptr;
    if (!instance) {
        instance = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

void PrintPreview::show(QWidget* parent, const output::ReportDocument& document,
                        const render::ChartDrawer& chart)
{
    QPrinter& target = printer();
    const QPageLayout::Orientation orientation = target.pageLayout().orientation();
    render::setUpPaper(target, document.paper);
    target.setResolution(render::kReportResolution);

    const Paint paint = [parent, &document, &chart](QPrinter& onto) {
        if (!render::paintReport(onto, document, chart)) {
            MessageBoxes::error(
                parent, QCoreApplication::translate("PrintPreview", "The report could not be printed on %1.")
                            .arg(onto.printerName().isEmpty() ? onto.outputFileName() : onto.printerName()));
        }
    };
    if (hook()) {
        hook()(target, document, paint);
    } else {
        QPrintPreviewDialog preview(&target, parent);
        preview.setObjectName(QStringLiteral("gdRepPreview"));
        preview.setWindowTitle(QCoreApplication::translate("PrintPreview", "Print Preview"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* onto) { paint(*onto); });
        resizeToFit(preview, {900, 700});
        preview.exec();
    }
    target.setPageOrientation(orientation);
}

} // namespace kw::app
