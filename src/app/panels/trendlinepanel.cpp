#include "app/panels/trendlinepanel.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/views/chartshow.h"
#include "app/views/viewtexts.h"
#include "core/views/trendline/trendlinepagesize.h"
#include "core/views/trendline/trendlineview.h"

#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

constexpr int kLegendLabels = 8;
constexpr int kLineBoxIndent = 18;

/// A view whose lines the user picks: the object names of its check boxes, in line order, which stand
/// under its radio button; a game shows as many of them as its view has lines.
struct LineBoxes {
    views::ViewCode view;
    std::vector<const char*> objectNames;
};

const LineBoxes kLineBoxes[] = {
    {views::ViewCode::TrendlineNumbers,
     {"chkZSR1", "chkZSR2", "chkZSR3", "chkZSR4", "chkZSR5", "chkZSR6", "chkZSR7"}},
    {views::ViewCode::TrendlineType012, {"chkZS0Lu", "chkZS1Lu", "chkZS2Lu"}},
    {views::ViewCode::TrendlineSmallMiddleLarge, {"chkZSDZXD", "chkZSDZXZ", "chkZSDZXX"}},
};

QToolButton* flatButton(const QString& name, const QString& hint, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TrendlinePanel::TrendlinePanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Trendline, parent), m_chart(new QChartView),
      m_previousPageButton(flatButton(QStringLiteral("SBPagePrevious"), tr("Previous"), m_chart)),
      m_nextPageButton(flatButton(QStringLiteral("SBPageNext"), tr("Next"), m_chart)),
      m_zoomOutButton(flatButton(QStringLiteral("cmdZoomIn"), tr("Zoom out"), m_chart)),
      m_zoomInButton(flatButton(QStringLiteral("cmdZoomOut"), tr("Zoom in"), m_chart)),
      m_pageSizeLabel(new QLabel(m_chart))
{
    setObjectName(QStringLiteral("panelFuture"));
    m_chart->setObjectName(QStringLiteral("ChartZS"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_previousPageButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_nextPageButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_zoomOutButton->setText(QStringLiteral("-"));
    m_zoomInButton->setText(QStringLiteral("+"));
    m_previousPageButton->setEnabled(false);
    m_nextPageButton->setEnabled(false);
    m_pageSizeLabel->setObjectName(QStringLiteral("labZSPC"));
    m_pageSizeLabel->setText(shownText(views::trendlinePageSizeText(context.trendlinePageSize())));
    connect(m_previousPageButton, &QToolButton::clicked, this, &TrendlinePanel::showPreviousPage);
    connect(m_nextPageButton, &QToolButton::clicked, this, &TrendlinePanel::showNextPage);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &TrendlinePanel::widenPage);
    connect(m_zoomInButton, &QToolButton::clicked, this, &TrendlinePanel::narrowPage);

    // The paging and zoom buttons stand in a row of their own above the chart, so that no title,
    // however long, runs under them.
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 12, 0);
    buttons->setSpacing(2);
    buttons->addStretch(1);
    buttons->addWidget(m_zoomOutButton);
    buttons->addWidget(m_zoomInButton);
    buttons->addWidget(m_pageSizeLabel);
    buttons->addSpacing(12);
    buttons->addWidget(m_previousPageButton);
    buttons->addWidget(m_nextPageButton);
    column->addLayout(buttons);
    column->addWidget(m_chart, 1);
    setViewArea(area);

    optionColumn()->addWidget(makeRadioTabs(QStringLiteral("pageZS"), QStringLiteral("pnZSRDO")), 1);
    addLineBoxes();
    auto* legend = new QGroupBox(tr(" Legend "), this);
    legend->setObjectName(QStringLiteral("grpZSS1"));
    auto* legendLayout = new QVBoxLayout(legend);
    legendLayout->setSpacing(2);
    for (int n = 1; n <= kLegendLabels; ++n) {
        auto* label = new QLabel(legend);
        label->setObjectName(QStringLiteral("labZSS%1").arg(n));
        label->setVisible(n == 1);
        legendLayout->addWidget(label);
        m_legendLabels.append(label);
    }
    legendLayout->addStretch(1);
    optionColumn()->addWidget(legend);
}

void TrendlinePanel::addLineBoxes()
{
    for (const LineBoxes& lineBoxes : kLineBoxes) {
        QRadioButton* radio = radioButton(lineBoxes.view);
        auto* page = static_cast<QVBoxLayout*>(radio->parentWidget()->layout());
        auto* boxes = new QWidget(radio->parentWidget());
        auto* layout = new QVBoxLayout(boxes);
        layout->setContentsMargins(kLineBoxIndent, 0, 0, 0);
        layout->setSpacing(0);
        for (const char* objectName : lineBoxes.objectNames) {
            auto* box = new QCheckBox(boxes);
            box->setObjectName(QString::fromLatin1(objectName));
            box->setChecked(true);
            box->setEnabled(false);
            connect(box, &QCheckBox::clicked, this, &TrendlinePanel::redraw);
            layout->addWidget(box);
            m_lineBoxes[lineBoxes.view].append(box);
        }
        page->insertWidget(page->indexOf(radio) + 1, boxes);
    }
    showLineBoxesOfGame();
}

void TrendlinePanel::showLineBoxesOfGame()
{
    for (const auto& [view, boxes] : m_lineBoxes) {
        const auto lines = views::trendlineLines(view, context().game().mainCount);
        for (qsizetype line = 0; line < boxes.size(); ++line) {
            const bool shown = line < qsizetype(lines.size());
            if (shown) {
                boxes[line]->setText(shownViewText(std::string(lines[std::size_t(line)])));
            }
            boxes[line]->setVisible(shown);
        }
    }
}

Expected<void> TrendlinePanel::build(views::ViewCode view)
{
    Expected<DrawList> draws = workspace::viewDraws(context().workspace(), viewRequest(view));
    if (!draws)
        return draws.failure();
    m_draws = std::move(*draws);
    return draw(view);
}

Expected<void> TrendlinePanel::draw(views::ViewCode view)
{
    showLineBoxesOfGame();
    enableLineBoxes(view);
    workspace::ViewRequest request = viewRequest(view);
    request.pageSize = context().trendlinePageSize();
    request.lines = checkedLines(view);
    Expected<workspace::BuiltView> built = workspace::buildViewOf(request, m_draws);
    if (!built)
        return built.failure();
    views::ChartSpec chart = std::get<views::ChartSpec>(std::move(*built));
    showLegend(chart.legend);
    m_cursor = views::PageCursor(chart.pageCount);
    m_shown = showChart(*m_chart, std::move(chart), m_cursor.page());
    showPage();
    return {};
}

void TrendlinePanel::redraw()
{
    const views::ViewCode view = context().viewCode();
    if (views::familyOf(view) != views::ViewFamily::Trendline)
        return;
    if (const Expected<void> drawn = draw(view); !drawn)
        MessageBoxes::error(this, shownText(drawn.failure()));
}

std::vector<bool> TrendlinePanel::checkedLines(views::ViewCode view) const
{
    std::vector<bool> checked;
    if (const auto boxes = m_lineBoxes.find(view); boxes != m_lineBoxes.end()) {
        const auto lines = views::trendlineLines(view, context().game().mainCount);
        for (std::size_t line = 0; line < lines.size(); ++line)
            checked.push_back(boxes->second.at(qsizetype(line))->isChecked());
    }
    return checked;
}

void TrendlinePanel::enableLineBoxes(views::ViewCode view)
{
    for (const auto& [boxesView, boxes] : m_lineBoxes) {
        for (QCheckBox* box : boxes)
            box->setEnabled(boxesView == view);
    }
}

void TrendlinePanel::showLegend(const std::vector<views::LegendEntry>& legend)
{
    for (int n = 1; n < kLegendLabels; ++n)
        m_legendLabels[n]->hide();
    for (std::size_t i = 0; i < legend.size() && i < 3; ++i) {
        QLabel* label = m_legendLabels[int(2 * i)];
        label->setText(shownViewText(legend[i].text));
        label->show();
    }
}

void TrendlinePanel::showPage()
{
    if (m_shown && m_shown->page() != m_cursor.page())
        m_shown->showPage(m_cursor.page());
    m_previousPageButton->setEnabled(m_cursor.canGoBack());
    m_nextPageButton->setEnabled(m_cursor.canGoForward());
}

void TrendlinePanel::showPreviousPage()
{
    m_cursor.back();
    showPage();
}

void TrendlinePanel::showNextPage()
{
    m_cursor.forward();
    showPage();
}

void TrendlinePanel::widenPage()
{
    zoomTo(views::widerTrendlinePage(context().trendlinePageSize()));
}

void TrendlinePanel::narrowPage()
{
    zoomTo(views::narrowerTrendlinePage(context().trendlinePageSize()));
}

void TrendlinePanel::zoomTo(int pageSize)
{
    context().setTrendlinePageSize(pageSize);
    m_pageSizeLabel->setText(shownText(views::trendlinePageSizeText(pageSize)));
    m_zoomOutButton->setEnabled(views::canWidenTrendlinePage(pageSize));
    m_zoomInButton->setEnabled(views::canNarrowTrendlinePage(pageSize));
    // The draws read last are drawn again: a new page size reads nothing from the database.
    redraw();
}

} // namespace kw::app
