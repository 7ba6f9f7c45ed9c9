#include "app/panels/trendlinepanel.h"

#include "app/common/appcontext.h"
#include "app/views/chartshow.h"
#include "core/views/trendline/trendlinepagesize.h"
#include "core/views/trendline/trendlineview.h"
#include "workspace/text.h"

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
// The views whose lines the user picks, each with its boxes under its radio button.
constexpr int kLineViews[] = {6, 17, 12};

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
      m_previousPageButton(flatButton(QStringLiteral("SBPagePrevious"), QStringLiteral("Previous"), m_chart)),
      m_nextPageButton(flatButton(QStringLiteral("SBPageNext"), QStringLiteral("Next"), m_chart)),
      m_zoomOutButton(flatButton(QStringLiteral("cmdZoomIn"), QStringLiteral("Zoom out"), m_chart)),
      m_zoomInButton(flatButton(QStringLiteral("cmdZoomOut"), QStringLiteral("Zoom in"), m_chart)),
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
    m_pageSizeLabel->setText(
        QString::fromStdString(views::trendlinePageSizeText(context.trendlinePageSize())));
    connect(m_previousPageButton, &QToolButton::clicked, this, &TrendlinePanel::SBPagePreviousClick);
    connect(m_nextPageButton, &QToolButton::clicked, this, &TrendlinePanel::SBPageNextClick);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &TrendlinePanel::cmdZoomInClick);
    connect(m_zoomInButton, &QToolButton::clicked, this, &TrendlinePanel::cmdZoomOutClick);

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
    auto* legend = new QGroupBox(QStringLiteral(" Legend "), this);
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
    for (const int code : kLineViews) {
        QRadioButton* radio = radioButton(code);
        auto* page = static_cast<QVBoxLayout*>(radio->parentWidget()->layout());
        auto* boxes = new QWidget(radio->parentWidget());
        auto* layout = new QVBoxLayout(boxes);
        layout->setContentsMargins(kLineBoxIndent, 0, 0, 0);
        layout->setSpacing(0);
        for (const views::TrendlineLine& line : views::trendlineLines(code)) {
            auto* box = new QCheckBox(workspace::qtext(line.caption), boxes);
            box->setObjectName(workspace::qtext(line.boxName));
            box->setChecked(true);
            box->setEnabled(false);
            connect(box, &QCheckBox::clicked, this, [this] { draw(context().viewCode()); });
            layout->addWidget(box);
            m_lineBoxes.append(box);
            m_lineBoxByName.emplace(std::string(line.boxName), box);
        }
        page->insertWidget(page->indexOf(radio) + 1, boxes);
    }
}

void TrendlinePanel::build(int code)
{
    m_draws = workspace::viewDraws(context().workspace(), viewRequest(code));
    draw(code);
}

void TrendlinePanel::draw(int code)
{
    EnableTrendlineOptions(code);
    workspace::ViewRequest request = viewRequest(code);
    request.pageSize = context().trendlinePageSize();
    request.lines = checkedLines(code);
    views::ChartSpec chart = std::get<views::ChartSpec>(workspace::buildViewOf(request, m_draws));
    ShowTrendlineLegend(chart.legend);
    m_cursor = views::PageCursor(chart.pageCount);
    m_shown = showChart(*m_chart, std::move(chart), m_cursor.page());
    showPage();
}

std::vector<bool> TrendlinePanel::checkedLines(int code) const
{
    std::vector<bool> checked;
    for (const views::TrendlineLine& line : views::trendlineLines(code))
        checked.push_back(m_lineBoxByName.at(std::string(line.boxName))->isChecked());
    return checked;
}

void TrendlinePanel::EnableTrendlineOptions(int code)
{
    for (QCheckBox* box : m_lineBoxes)
        box->setEnabled(false);
    for (const views::TrendlineLine& line : views::trendlineLines(code))
        m_lineBoxByName.at(std::string(line.boxName))->setEnabled(true);
}

void TrendlinePanel::ShowTrendlineLegend(const std::vector<views::LegendEntry>& legend)
{
    // The first text goes into labZSS1, a second and a third into labZSS3 and labZSS5.
    for (int n = 1; n < kLegendLabels; ++n)
        m_legendLabels[n]->hide();
    for (std::size_t i = 0; i < legend.size() && i < 3; ++i) {
        QLabel* label = m_legendLabels[int(2 * i)];
        label->setText(QString::fromStdString(legend[i].text));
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

void TrendlinePanel::SBPagePreviousClick()
{
    m_cursor.back();
    showPage();
}

void TrendlinePanel::SBPageNextClick()
{
    m_cursor.forward();
    showPage();
}

void TrendlinePanel::cmdZoomInClick()
{
    zoomTo(views::widerTrendlinePage(context().trendlinePageSize()));
}

void TrendlinePanel::cmdZoomOutClick()
{
    zoomTo(views::narrowerTrendlinePage(context().trendlinePageSize()));
}

void TrendlinePanel::zoomTo(int pageSize)
{
    context().setTrendlinePageSize(pageSize);
    m_pageSizeLabel->setText(QString::fromStdString(views::trendlinePageSizeText(pageSize)));
    m_zoomOutButton->setEnabled(views::canWidenTrendlinePage(pageSize));
    m_zoomInButton->setEnabled(views::canNarrowTrendlinePage(pageSize));
    // The draws read last are drawn again: a new page size reads nothing from the database.
    const int code = context().viewCode();
    if (views::isTrendlineViewCode(code))
        draw(code);
}

} // namespace kw::app
