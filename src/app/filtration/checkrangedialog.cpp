#include "app/filtration/checkrangedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kw::app {

CheckRangeDialog::CheckRangeDialog(const QStringList& dates, QWidget* parent)
    : QDialog(parent), m_from(new QComboBox(this)), m_to(new QComboBox(this))
{
    setObjectName(QStringLiteral("TfrmCheck"));
    setWindowTitle(tr("Check"));
    m_from->setObjectName(QStringLiteral("cboCheckFrom"));
    m_to->setObjectName(QStringLiteral("cboCheckTo"));
    // Oldest first, as every date list of the program runs, with the newest draw chosen.
    m_from->addItems(dates);
    m_to->addItems(dates);
    m_from->setCurrentIndex(int(dates.size()) - 1);
    m_to->setCurrentIndex(int(dates.size()) - 1);

    auto* form = new QFormLayout;
    form->addRow(tr("From:"), m_from);
    form->addRow(tr("To:"), m_to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Check the result against the draws"), this));
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

QString CheckRangeDialog::from() const
{
    return std::min(m_from->currentText(), m_to->currentText());
}

QString CheckRangeDialog::to() const
{
    return std::max(m_from->currentText(), m_to->currentText());
}

} // namespace kw::app
