#include "app/tickets/playticketsdialog.h"

#include "app/tickets/drawstoplayfields.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kw::app {

PlayTicketsDialog::PlayTicketsDialog(std::uint64_t tickets, const QDate& firstDate, QWidget* parent)
    : QDialog(parent), m_draws(new DrawsToPlayFields(this))
{
    setObjectName(QStringLiteral("playTicketsDialog"));
    setWindowTitle(tr("Play These Tickets"));
    m_draws->setFirstDate(firstDate);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("The %L1 tickets of the result go into My Tickets, played for:").arg(tickets), this));
    layout->addWidget(m_draws);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlayTicketsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PlayTicketsDialog::reject);
}

QDate PlayTicketsDialog::firstDate() const
{
    return m_draws->firstDate();
}

int PlayTicketsDialog::drawCount() const
{
    return m_draws->drawCount();
}

void PlayTicketsDialog::accept()
{
    if (!m_draws->checkFirstDate()) {
        return;
    }
    QDialog::accept();
}

} // namespace kw::app
