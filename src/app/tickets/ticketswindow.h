#pragma once

#include "app/common/jobrunner.h"
#include "core/tickets/ticketbook.h"
#include "workspace/operations/ticketbook.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QChartView;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;

namespace kw::app {

class AppContext;
class PrizesEditor;
class ViewTableModel;

/// Tools > "My Tickets": the ticket book of the current game. The grid `ticketBookGrid` holds a row
/// per draw played, newest first, with the totals, and beside what was won what the same tickets were
/// expected to win; the chart `balanceChart` the running balance over those draws; the tabs the sets
/// recorded (`ticketSetsGrid`) and the game's price and prizes. "Add Tickets..." records more, "Delete
/// Tickets..." the set chosen after asking, "Save Report..." writes the book as CSV. The book is scored
/// whenever it is shown, so draws stored since the tickets were recorded count at once. A result
/// file is read on a worker thread.
class TicketsWindow : public QDialog {
    Q_OBJECT

public:
    /// shownResult: the combination file of the Filtration result on show and its count (0: none).
    TicketsWindow(AppContext& context, const QString& shownResult, std::uint64_t shownCount, QWidget* parent);

    /// Reads and scores the book again and shows it.
    void refresh();
    const tickets::TicketBook& book() const { return m_book; }
    bool isBusy() const { return m_jobs.isBusy(); }

    /// Records the request's tickets: typed ones at once, a file's once the worker has read them.
    void addTickets(const workspace::TicketRequest& request);

    void reject() override;

signals:
    /// The tickets of a request were recorded and the book shown again, or the request ended with a
    /// message.
    void requestEnded();

private:
    void openAddTickets();
    void deleteChosenSet();
    void savePrizes();
    /// "Save Report...": the book as kestrelwing-cli tickets report writes it.
    void saveReport();
    void showSummary();
    void setBusy(bool busy);

    AppContext& m_context;
    QString m_shownResult;
    std::uint64_t m_shownCount;
    tickets::TicketBook m_book;
    std::optional<double> m_expectedPerTicket; ///< what one ticket wins on average at the book's prizes
    JobRunner m_jobs;
    QLabel* m_summary;
    QTableView* m_bookGrid;
    ViewTableModel* m_bookModel;
    QChartView* m_chart;
    QTabWidget* m_tabs;
    QTableView* m_setsGrid;
    ViewTableModel* m_setsModel;
    PrizesEditor* m_prizes;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
    QPushButton* m_saveButton;
    QPushButton* m_closeButton;
};

} // namespace kw::app
