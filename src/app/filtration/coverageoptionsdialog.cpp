#include "app/filtration/coverageoptionsdialog.h"

#include "app/filtration/universechoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kw::app {

CoverageOptionsDialog::CoverageOptionsDialog(QWidget* parent)
    : QDialog(parent), m_universe(new UniverseChoice(this)),
      m_writeUncovered(new QCheckBox(QStringLiteral("Write the draws that no ticket matches in"), this)),
      m_match(new QComboBox(this))
{
    setObjectName(QStringLiteral("coverageOptionsDialog"));
    setWindowTitle(QStringLiteral("Wheel Coverage of Chosen Draws"));
    m_writeUncovered->setObjectName(QStringLiteral("writeUncovered"));
    m_match->setObjectName(QStringLiteral("uncoveredMatch"));
    for (int match = 6; match >= 3; --match) {
        m_match->addItem(QString::number(match), match);
    }
    setUncoveredMatch(5);
    m_match->setEnabled(false);
    connect(m_writeUncovered, &QCheckBox::toggled, m_match, &QWidget::setEnabled);

    auto* uncovered = new QHBoxLayout;
    uncovered->addWidget(m_writeUncovered);
    uncovered->addWidget(m_match);
    uncovered->addWidget(new QLabel(QStringLiteral("numbers to a file"), this));
    uncovered->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("coverageButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Measure the tickets on show on the draws inside the pool:"), this));
    layout->addWidget(m_universe);
    layout->addLayout(uncovered);
    layout->addWidget(buttons);
}

int CoverageOptionsDialog::uncoveredMatch() const
{
    return m_match->currentData().toInt();
}

void CoverageOptionsDialog::setUncoveredMatch(int match)
{
    m_match->setCurrentIndex(std::max(0, m_match->findData(match)));
}

} // namespace kw::app
