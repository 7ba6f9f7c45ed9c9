#include "app/panels/rangeselector.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace kw::app {

RangeSelector::RangeSelector(int pairNumber, QWidget* parent)
    : QGroupBox(QStringLiteral(" Range Option "), parent), m_from(new QComboBox(this)),
      m_to(new QComboBox(this))
{
    m_from->setObjectName(QStringLiteral("cboFrom%1").arg(pairNumber));
    m_to->setObjectName(QStringLiteral("cboTo%1").arg(pairNumber));
    for (QComboBox* list : {m_from, m_to}) {
        list->setEditable(false);
        list->setMinimumWidth(90);
        list->setMaxVisibleItems(20);
    }
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("From:"), m_from);
    layout->addRow(QStringLiteral("To:"), m_to);
    connect(m_from, &QComboBox::activated, this, [this] { userChanged(views::RangeEnd::From); });
    connect(m_to, &QComboBox::activated, this, [this] { userChanged(views::RangeEnd::To); });
}

void RangeSelector::setPair(const views::RangePair& pair)
{
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_dates = pair.dates;
    QStringList items;
    items.reserve(qsizetype(pair.dates.size()));
    for (const std::string& date : pair.dates) {
        items.append(QString::fromStdString(date));
    }
    for (QComboBox* list : {m_from, m_to}) {
        list->clear();
        list->addItems(items);
    }
    m_from->setCurrentIndex(pair.fromIndex);
    m_to->setCurrentIndex(pair.toIndex);
}

void RangeSelector::addRow(const QString& label, QWidget* control)
{
    static_cast<QFormLayout*>(layout())->addRow(label, control);
}

QString RangeSelector::from() const
{
    return m_from->currentText();
}

QString RangeSelector::to() const
{
    return m_to->currentText();
}

void RangeSelector::userChanged(views::RangeEnd end)
{
    const views::RangeIndices ordered =
        views::keepRangeOrdered(m_dates, {m_from->currentIndex(), m_to->currentIndex()}, end);
    {
        const QSignalBlocker blockFrom(m_from);
        const QSignalBlocker blockTo(m_to);
        m_from->setCurrentIndex(ordered.fromIndex);
        m_to->setCurrentIndex(ordered.toIndex);
    }
    emit rangeChanged();
}

} // namespace kw::app
