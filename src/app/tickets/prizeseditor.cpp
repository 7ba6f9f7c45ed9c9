#include "app/tickets/prizeseditor.h"

#include "app/common/messageboxes.h"
#include "workspace/text.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QLineEdit* amountEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,13}(\\.[0-9]{1,2})?")), edit));
    edit->setPlaceholderText(QStringLiteral("not set"));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QString amountText(const std::optional<tickets::Cents>& amount)
{
    return amount ? QString::fromStdString(tickets::amountText(*amount)) : QString();
}

} // namespace

PrizesEditor::PrizesEditor(QWidget* parent)
    : QWidget(parent), m_priceEdit(amountEdit(QStringLiteral("ticketPriceEdit"), this)),
      m_saveButton(new QPushButton(QStringLiteral("Save Prizes"), this))
{
    m_saveButton->setObjectName(QStringLiteral("savePrizesButton"));
    m_saveButton->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ticket price:"), m_priceEdit);
    for (const tickets::Tier tier : tickets::kTiers) {
        QLineEdit*& edit = m_prizeEdits[tickets::indexOf(tier)];
        edit = amountEdit(workspace::qtext(tickets::tierName(tier)) + QStringLiteral("PrizeEdit"), this);
        form->addRow(workspace::qtext(tickets::tierLabel(tier)) + QLatin1Char(':'), edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_saveButton, 0, Qt::AlignRight);
    layout->addStretch();
    connect(m_saveButton, &QPushButton::clicked, this, &PrizesEditor::saveRequested);
}

void PrizesEditor::setPrizes(const tickets::PrizeTable& prizes)
{
    m_priceEdit->setText(amountText(prizes.price));
    for (const tickets::Tier tier : tickets::kTiers) {
        m_prizeEdits[tickets::indexOf(tier)]->setText(amountText(prizes.prizes[tickets::indexOf(tier)]));
    }
}

std::optional<tickets::PrizeTable> PrizesEditor::prizes()
{
    tickets::PrizeTable table;
    const auto read = [this](QLineEdit* edit, const QString& what, std::optional<tickets::Cents>& into) {
        if (edit->text().isEmpty()) {
            return true;
        }
        into = tickets::parseAmount(edit->text().toStdString());
        if (!into) {
            MessageBoxes::information(
                this,
                QStringLiteral("%1 %2 is not an amount with at most two decimals.").arg(what, edit->text()));
        }
        return into.has_value();
    };
    if (!read(m_priceEdit, QStringLiteral("The ticket price"), table.price)) {
        return std::nullopt;
    }
    for (const tickets::Tier tier : tickets::kTiers) {
        const QString what =
            QStringLiteral("The prize of %1").arg(workspace::qtext(tickets::tierLabel(tier)));
        if (!read(m_prizeEdits[tickets::indexOf(tier)], what, table.prizes[tickets::indexOf(tier)])) {
            return std::nullopt;
        }
    }
    return table;
}

} // namespace kw::app
