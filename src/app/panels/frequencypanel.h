#pragma once

#include "app/panels/analysispanel.h"

class QCheckBox;
class QLabel;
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
/// The numbers' table also says what chance makes of each number (z, p, adjusted p) and, in the line
/// under it, of all their counts together; it can list only the numbers beyond chance.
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
    /// The line under the table: what its figures say in words, where the table has such a line.
    QLabel* noteLine() const { return m_note; }
    /// Whether the numbers' table lists only the numbers whose adjusted p is below the level.
    QCheckBox* significantOnlyBox() const { return m_significantOnly; }

protected:
    Expected<void> build(views::ViewCode view) override;

private:
    QMenu* makeOrderMenu();
    /// What an item of the order menu does: the listing order rebuilds the current view, any
    /// other order reorders the table on show.
    void chooseOrder(int order);
    /// The spin box of the Companions button, below it on the Pairs tab.
    void addCompanionChoice(QWidget& pairsPage);
    /// The shading of the heat map, below the Pairs button.
    void addHeatShadingChoice(QWidget& pairsPage);
    /// The grid and the heat map beside it, with the note and the numbers' filter under them.
    QWidget* makeViewArea();
    /// The table of the view as the builder or, for the numbers, the figures of chance give it.
    Expected<views::ViewTable> tableOf(const workspace::ViewRequest& request);
    /// Orders the table on show by a column: largest first, then the other way at a second click.
    void sortByHeading(int column);

    QTableView* m_grid;
    ViewTableModel* m_model;
    QMenu* m_orderMenu;
    QSplitter* m_area = nullptr;
    PairHeatMap* m_heatMap;
    QSpinBox* m_companion;
    QLabel* m_note;
    QCheckBox* m_significantOnly;
    QCheckBox* m_heatByChance;
    int m_sortedColumn = -1;
    bool m_sortAscending = false;
};

} // namespace kw::app
