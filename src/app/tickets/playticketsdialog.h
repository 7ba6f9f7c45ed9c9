#pragma once

#include <QDialog>

namespace kw::app {

class DrawsToPlayFields;

/// "Play These Tickets..." of the Filtration result: for which draws the result on show was played.
class PlayTicketsDialog : public QDialog {
    Q_OBJECT

public:
    PlayTicketsDialog(std::uint64_t tickets, const QDate& firstDate, QWidget* parent);

    QDate firstDate() const;
    int drawCount() const;

    void accept() override;

private:
    DrawsToPlayFields* m_draws;
};

} // namespace kw::app
