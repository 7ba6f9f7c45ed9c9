#include "app/panels/rangeselector.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kw::app {

RangeSelector::RangeSelector(int pairNumber, QWidget* parent)
    : QGroupBox(tr(" Range Option "), parent), m_from(new QComboBox(this)), m_to(new QComboBox(this))
{
    m_from->setObjectName(QStringLiteral("cboFrom%1").arg(pairNumber));
    m_to->setObjectName(QStringLiteral("cboTo%1").arg(pairNumber));
    for (QComboBox* list : {m_from, m_to}) {
        // A date may also be typed: the nearest draw date is taken (typedDate).
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMinimumWidth(90);
        list->setMaxVisibleItems(20);
        list->installEventFilter(this);
    }
    connect(m_from->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { typedDate(views::RangeEnd::From); });
    connect(m_to->lineEdit(), &QLineEdit::editingFinished, this, [this] { typedDate(views::RangeEnd::To); });
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("From:"), m_from);
    layout->addRow(tr("To:"), m_to);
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

bool RangeSelector::eventFilter(QObject* watched, QEvent* event)
{
    // Home and End still pick the oldest and the newest date, as they did before a date could be typed.
    auto* list = qobject_cast<QComboBox*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier &&
            list->count() > 0) {
            list->setCurrentIndex(key->key() == Qt::Key_Home ? 0 : list->count() - 1);
            emit list->activated(list->currentIndex());
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RangeSelector::typedDate(views::RangeEnd end)
{
    QComboBox* list = end == views::RangeEnd::From ? m_from : m_to;
    const QString typed = list->lineEdit()->text().trimmed();
    if (list->currentIndex() >= 0 && typed == list->itemText(list->currentIndex())) {
        return; // what was picked, or nothing new
    }
    const std::optional<int> nearest = views::nearestDateIndex(m_dates, typed.toStdString());
    {
        const QSignalBlocker block(list);
        if (!nearest) {
            // No date: the list shows its choice again.
            list->setEditText(list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString());
            return;
        }
        list->setCurrentIndex(*nearest);
    }
    userChanged(end);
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
