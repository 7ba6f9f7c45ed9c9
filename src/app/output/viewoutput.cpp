#include "app/output/viewoutput.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/common/userfiles.h"
#include "app/filtration/resultpagemodel.h"
#include "app/output/chartsaving.h"
#include "app/output/gridreports.h"
#include "app/output/printpreview.h"
#include "app/output/shownview.h"
#include "core/filtration/combinations/resultpaging.h"
#include "core/output/chartreport.h"
#include "core/output/gridtext.h"
#include "core/output/paneloutput.h"
#include "core/output/resultreport.h"
#include "render/chartdrawing.h"
#include "render/viewchart.h"
#include "workspace/text.h"

#include <QTableView>

namespace kw::app {

namespace {

// Beyond the bitmap the program has always written, a chart may be kept as a smaller PNG picture.
const QString kPngPattern = QStringLiteral("*.png");

} // namespace

ViewOutput::ViewOutput(AppContext& context, QWidget* window, std::function<const ShownView&()> inFront)
    : QObject(window), m_context(context), m_window(window), m_inFront(std::move(inFront))
{
    setObjectName(QStringLiteral("viewOutput"));
}

QString ViewOutput::viewTitle() const
{
    return QString::fromStdString(
        output::viewReportTitle(m_context.game().displayName, m_context.viewCode()));
}

void ViewOutput::saveView()
{
    const output::PanelOutput target = output::panelOutput(m_context.panel());
    const ShownView& shown = m_inFront();
    QString filter = workspace::qtext(target.pattern);
    QImage picture;
    switch (target.object) {
    case output::SavedObject::ResultPage:
        if (shown.shownResultPage()->records().empty()) {
            MessageBoxes::information(m_window,
                                      QString::fromUtf8(filtration::kNoResultMessage.data(),
                                                        qsizetype(filtration::kNoResultMessage.size())));
            return;
        }
        break;
    case output::SavedObject::Chart:
        // The chart as it is drawn now, before the dialog covers it.
        if (const render::ViewChart* chart = shown.shownChart()) {
            picture = render::chartPicture(chart->spec(), chart->page(), chart->size().toSize());
        } else {
            return;
        }
        filter += QStringLiteral(";;") + kPngPattern;
        break;
    case output::SavedObject::Grid:
        break;
    }

    const QString name = FileDialogs::saveFileName(m_window, shownText(target.saveTitle), filter,
                                                   workspace::qtext(target.extension));
    if (name.isEmpty())
        return;
    switch (target.object) {
    case output::SavedObject::Grid:
        UserFiles::write(m_window, name, output::gridText(GridReports::tableOf(*shown.shownGrid())));
        break;
    case output::SavedObject::ResultPage:
        UserFiles::write(m_window, name,
                         output::gridText(output::resultPageTable(shown.shownResultPage()->firstIndex(),
                                                                  shown.shownResultPage()->records())));
        break;
    case output::SavedObject::Chart:
        saveChartPicture(m_window, name, picture);
        break;
    }
}

void ViewOutput::printCurrentView()
{
    const output::PanelOutput target = output::panelOutput(m_context.panel());
    const ShownView& shown = m_inFront();
    if (const QTableView* grid = shown.shownGrid()) {
        PrintPreview::show(
            m_window, output::layoutGridReport(GridReports::rowsOnShow(*grid, viewTitle(), target.centred)));
    } else if (const render::ViewChart* chart = shown.shownChart()) {
        PrintPreview::show(m_window, output::layoutChartPage(chart->spec().legend),
                           render::chartDrawer(chart->spec(), chart->page()));
    }
}

void ViewOutput::printAll()
{
    const output::PanelOutput target = output::panelOutput(m_context.panel());
    const ShownView& shown = m_inFront();
    if (const QTableView* grid = shown.shownGrid()) {
        PrintPreview::show(
            m_window, output::layoutGridReport(GridReports::allRows(*grid, viewTitle(), target.centred)));
        return;
    }
    if (target.object != output::SavedObject::ResultPage)
        return;
    const ResultPageModel& page = *shown.shownResultPage();
    if (page.records().empty()) {
        MessageBoxes::information(m_window, workspace::qtext(filtration::kNoResultMessage));
        return;
    }
    PrintPreview::show(m_window, output::layoutGridReport(output::resultPrintReport(
                                     m_context.game().displayName, page.firstIndex(), page.records(),
                                     shown.shownResultCount(), render::printTimeNow().toStdString())));
}

} // namespace kw::app
