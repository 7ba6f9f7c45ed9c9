#pragma once

#include "app/panels/analysispanel.h"

class QMenu;
class QSpinBox;
class QSplitter;
class QTableView;

namespace kw::app {

class PairHeatMap;
class ViewTableModel;

/// The Frequency analysis panel `panelMiss`: counts, shares and miss figures of numbers and values
/// over a date range, ordered by the frequency order that the grid's right-click menu chooses or by
/// a click on a column heading. Its Pairs tab lists how often pairs and triples of numbers, or the
/// companions of one number, were drawn together, the pairs with their heat map beside the table.
class FrequencyPanel : public AnalysisPanel {
    Q_OBJECT

public:
    FrequencyPanel(AppContext& context, QWidget* parent);

    QTableView* grid() const { return m_grid; }
    const QTableView* shownGrid() const override { return m_grid; }
    /// The right-click menu `popMnuYL` of the grid.
    QMenu* orderMenu() const { return m_orderMenu; }
    PairHeatMap* heatMap() const { return m_heatMap; }
    /// The number whose companions the Companions table lists.
    QSpinBox* companionNumber() const { return m_companion; }

protected:
    Expected<void> build(views::ViewCode view) override;

private:
    QMenu* makeOrderMenu();
    /// What an item of the order menu does: the listing order rebuilds the current view, any
    /// other order reorders the table on show.
    void chooseOrder(int order);
    /// The spin box of the Companions button, below it on the Pairs tab.
    void addCompanionChoice(QWidget& pairsPage);
    /// Orders the table on show by a column: largest first, then the other way at a second click.
    void sortByHeading(int column);

    QTableView* m_grid;
    ViewTableModel* m_model;
    QMenu* m_orderMenu;
    QSplitter* m_area = nullptr;
    PairHeatMap* m_heatMap;
    QSpinBox* m_companion;
    int m_sortedColumn = -1;
    bool m_sortAscending = false;
};

} // namespace kw::app
