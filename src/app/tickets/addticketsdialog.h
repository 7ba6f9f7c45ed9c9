#pragma once

#include "core/model/game.h"
#include "workspace/operations/ticketbook.h"

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kw::app {

class DrawsToPlayFields;

/// "Add Tickets...": which tickets were played, and for which draws. The tickets are the Filtration
/// result on show, the combinations of a result file, or numbers typed one ticket at a time as the
/// winning-number editor takes a draw. The dialog only asks; the tickets are read and recorded by its
/// caller from request().
class AddTicketsDialog : public QDialog {
    Q_OBJECT

public:
    /// The tickets of the game; shownResult: the combination file of the Filtration result on show and
    /// its count (0: none).
    AddTicketsDialog(const Game& game, const QString& shownResult, std::uint64_t shownCount,
                     const QDate& firstDate, QWidget* parent);

    workspace::TicketRequest request() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFile();
    void addTyped();
    void removeTyped();
    void showChoice();

    Game m_game;
    QString m_shownResult;
    std::vector<tickets::Ticket> m_typed;
    QRadioButton* m_shownResultChoice;
    QRadioButton* m_resultFileChoice;
    QRadioButton* m_typedChoice;
    QLineEdit* m_resultFileEdit;
    QPushButton* m_browseButton;
    QLineEdit* m_numbersEdit;
    QPushButton* m_addTypedButton;
    QPushButton* m_removeTypedButton;
    QListWidget* m_typedList;
    DrawsToPlayFields* m_draws;
};

} // namespace kw::app
