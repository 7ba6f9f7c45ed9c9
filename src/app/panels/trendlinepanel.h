#pragma once

#include "app/panels/analysispanel.h"
#include "core/model/draw.h"
#include "core/views/charts/chartspec.h"
#include "core/views/charts/pagecursor.h"

#include <QList>
#include <map>
#include <vector>

class QChartView;
class QCheckBox;
class QLabel;
class QToolButton;

namespace kw::render {
class ViewChart;
}

namespace kw::app {

/// The Trendline analysis panel `panelFuture`: one metric of each of the latest draws as a line,
/// a page of draws at a time, with buttons to page and to change the draws per page, and check
/// boxes that pick the lines of the views that draw several.
class TrendlinePanel : public AnalysisPanel {
    Q_OBJECT

public:
    TrendlinePanel(AppContext& context, QWidget* parent);

    /// The chart on show; null before the first build.
    render::ViewChart* chartOnShow() const { return m_shown; }
    const render::ViewChart* shownChart() const override { return m_shown; }

protected:
    /// Reads the latest draws and draws the view.
    Expected<void> build(views::ViewCode view) override;

private:
    void addLineBoxes();
    /// As many line boxes of a view as the current game's view has lines, captioned by them.
    void showLineBoxesOfGame();
    /// Draws the view again from the draws read last: the line boxes, the zoom and a build all end here.
    Expected<void> draw(views::ViewCode view);
    /// Draws the view on show again, after a line box or the page size changed; a failure is reported.
    void redraw();
    /// Only the line boxes of the view can be clicked.
    void enableLineBoxes(views::ViewCode view);
    /// The first text goes into labZSS1, a second and a third into labZSS3 and labZSS5.
    void showLegend(const std::vector<views::LegendEntry>& legend);
    void showPreviousPage();
    void showNextPage();
    /// More draws on a page (the button "-", `cmdZoomIn`).
    void widenPage();
    /// Fewer draws on a page (the button "+", `cmdZoomOut`).
    void narrowPage();
    void showPage();
    void zoomTo(int pageSize);
    std::vector<bool> checkedLines(views::ViewCode view) const;

    QChartView* m_chart;
    QToolButton* m_previousPageButton;
    QToolButton* m_nextPageButton;
    /// The object names are the other way round: `cmdZoomIn` ("-") widens the page and so zooms out,
    /// `cmdZoomOut` ("+") narrows it.
    QToolButton* m_zoomOutButton;
    QToolButton* m_zoomInButton;
    QLabel* m_pageSizeLabel;
    QList<QLabel*> m_legendLabels; ///< labZSS1 .. labZSS8
    /// The check boxes of the views that draw several lines, in line order: as many as the most
    /// lines of a game's view.
    std::map<views::ViewCode, QList<QCheckBox*>> m_lineBoxes;
    views::PageCursor m_cursor;
    render::ViewChart* m_shown = nullptr;
    /// The draws of the last build: zooming and the line boxes draw the chart again from them.
    DrawList m_draws;
};

} // namespace kw::app
