#include "app/tickets/drawstoplayfields.h"

#include "app/common/datefield.h"
#include "app/common/messageboxes.h"
#include "core/tickets/ticketrules.h"

#include <QFormLayout>
#include <QSpinBox>

namespace kw::app {

DrawsToPlayFields::DrawsToPlayFields(QWidget* parent)
    : QWidget(parent), m_firstDate(new DateField(this)), m_drawCount(new QSpinBox(this))
{
    m_firstDate->setObjectName(QStringLiteral("firstDrawDate"));
    m_firstDate->setToolTip(tr("The tickets play the first draw dated on or after this date"));
    m_drawCount->setObjectName(QStringLiteral("drawCountBox"));
    m_drawCount->setRange(1, tickets::kMaxDrawsPerSet);
    m_drawCount->setToolTip(tr("How many draws in a row the tickets are played for"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("First draw on or after:"), m_firstDate);
    layout->addRow(tr("Number of draws:"), m_drawCount);
}

QDate DrawsToPlayFields::firstDate() const
{
    return m_firstDate->date();
}

bool DrawsToPlayFields::checkFirstDate()
{
    if (!firstDate().isValid()) {
        MessageBoxes::warning(this, tr("Please enter the date of the first draw as yyyy-mm-dd."));
        return false;
    }
    return true;
}

void DrawsToPlayFields::setFirstDate(const QDate& date)
{
    m_firstDate->setDate(date);
}

int DrawsToPlayFields::drawCount() const
{
    return m_drawCount->value();
}

void DrawsToPlayFields::setDrawCount(int count)
{
    m_drawCount->setValue(count);
}

} // namespace kw::app
