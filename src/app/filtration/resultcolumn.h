#pragma once

#include "core/filtration/combinations/resultpaging.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace kw::app {

class AppContext;
class PageEdit;
class ResultPageModel;

/// The "3) Result" column of the Filtration panel: the result count and page labels, the paging
/// controls and the grid `gdSResult` showing the combination file two hundred records at a time.
class ResultColumn : public QWidget {
    Q_OBJECT

public:
    ResultColumn(AppContext& context, QWidget* parent);

    /// A new result replaced the combination file: labels, page 1, paging controls, then the page.
    void publish(std::uint64_t count);
    /// Fills the grid with the current page of the combination file.
    void showPage();
    /// Empties the grid while a new result is being made.
    void clearGrid();
    /// No result on show, as at start: the count 0, the paging controls disabled, the grid empty.
    void showNoResult();

    std::uint64_t resultCount() const { return m_paging.count(); }
    std::uint64_t currentPage() const { return m_paging.currentPage(); }
    /// The page of records the grid shows.
    const ResultPageModel& page() const { return *m_model; }
    /// The "Operation List" menu of the column.
    QMenu* operationList() const { return m_operations; }

signals:
    /// "Save": the whole result is to be written to a text file.
    void saveRequested();
    /// "Open Filter Result (&O)".
    void openRequested();
    /// "Check": the tickets of the result against draws.
    void checkRequested();
    /// "Wheel Coverage (&W)": what the result guarantees on the pool.
    void coverageRequested();
    /// "Wheel Coverage of Chosen Draws (&D)...": what the result guarantees on draws of the pool with
    /// key numbers or that the filters keep, and which draws it leaves uncovered.
    void chosenCoverageRequested();
    /// "Play These Tickets...": the result goes into My Tickets, played for draws to be asked.
    void playRequested();
    /// "Odds of These Tickets...": the odds of the result's tickets played together on one draw.
    void oddsRequested();

private:
    void nextPage();
    void previousPage();
    /// Goto: the page typed into the page edit.
    void gotoPage();
    /// Enter in the page edit.
    void enterPage();
    /// Mirrors the page state in the controls.
    void showPaging();
    void fitSerialColumn();

    AppContext& m_context;
    filtration::ResultPaging m_paging;
    QLabel* m_resultCountLabel;
    QLabel* m_pageCountLabel;
    QPushButton* m_previousPageButton;
    QPushButton* m_nextPageButton;
    QPushButton* m_gotoPageButton;
    PageEdit* m_currentPageEdit;
    QPushButton* m_saveButton;
    QPushButton* m_checkButton;
    QMenu* m_operations = nullptr;
    QTableView* m_resultGrid;
    ResultPageModel* m_model;
};

} // namespace kw::app
