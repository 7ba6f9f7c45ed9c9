#include "app/filtration/coverageoptionsdialog.h"

#include "app/filtration/universechoice.h"
#include "core/filtration/design/universecoverage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace kw::app {

CoverageOptionsDialog::CoverageOptionsDialog(QWidget* parent, int mainCount)
    : QDialog(parent), m_universe(new UniverseChoice(this)),
      m_writeUncovered(new QCheckBox(tr("Write the draws that no ticket matches in"), this)),
      m_match(new QComboBox(this))
{
    setObjectName(QStringLiteral("coverageOptionsDialog"));
    setWindowTitle(tr("Wheel Coverage of Chosen Draws"));
    m_writeUncovered->setObjectName(QStringLiteral("writeUncovered"));
    m_match->setObjectName(QStringLiteral("uncoveredMatch"));
    for (int match = mainCount; match >= filtration::UniverseCoverage::kSmallestMatch; --match) {
        m_match->addItem(QLocale().toString(match), match);
    }
    setUncoveredMatch(mainCount - 1);
    m_match->setEnabled(false);
    connect(m_writeUncovered, &QCheckBox::toggled, m_match, &QWidget::setEnabled);

    auto* uncovered = new QHBoxLayout;
    uncovered->addWidget(m_writeUncovered);
    uncovered->addWidget(m_match);
    uncovered->addWidget(new QLabel(tr("numbers to a file"), this));
    uncovered->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("coverageButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Measure the tickets on show on the draws inside the pool:"), this));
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
