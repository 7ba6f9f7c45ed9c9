#include "app/tickets/prizeseditor.h"

#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/tickets/tickettexts.h"
#include "core/tickets/tierlists.h"
#include "workspace/text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kw::app {

namespace {

/// The rows of the form before the tiers': the list of tiers and the ticket price.
constexpr int kRowsBeforeTiers = 2;

QLineEdit* amountEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,13}(\\.[0-9]{1,2})?")), edit));
    edit->setPlaceholderText(PrizesEditor::tr("not set"));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QString amountText(const std::optional<tickets::Cents>& amount)
{
    return amount ? QString::fromStdString(tickets::amountText(*amount)) : QString();
}

} // namespace

PrizesEditor::PrizesEditor(const Game& game, QWidget* parent)
    : QWidget(parent), m_tierListBox(new QComboBox(this)), m_form(new QFormLayout),
      m_saveButton(new QPushButton(tr("Save Prizes"), this))
{
    auto* fields = new QWidget(this);
    m_priceEdit = amountEdit(QStringLiteral("ticketPriceEdit"), fields);
    m_tierListBox->setParent(fields);
    m_tierListBox->setObjectName(QStringLiteral("tierListBox"));
    m_tierListBox->setToolTip(
        tr("The prize tiers the tickets are scored at, as the operator of the game named "
           "pays them"));
    for (const tickets::NamedTierList& list : tickets::tierLists()) {
        if (tickets::tierListFits(list.name, game.shape())) {
            // The lists are named by their games; today's five in words.
            const QString games = list.name == tickets::kPickSixTiers
                                      ? shownText(TextSource{"Tickets", list.games.data()})
                                      : workspace::qtext(list.games);
            m_tierListBox->addItem(games, workspace::qtext(list.name));
        }
    }
    m_saveButton->setObjectName(QStringLiteral("savePrizesButton"));
    m_saveButton->setAutoDefault(false);
    m_form->addRow(tr("Prize tiers:"), m_tierListBox);
    m_form->addRow(tr("Ticket price:"), m_priceEdit);
    fields->setLayout(m_form);
    // Thirteen tiers do not fit the tab: the fields scroll, the button stays.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fields);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_saveButton, 0, Qt::AlignRight);
    showTiers({});
    connect(m_saveButton, &QPushButton::clicked, this, &PrizesEditor::saveRequested);
    connect(m_tierListBox, &QComboBox::currentIndexChanged, this, &PrizesEditor::chooseTierList);
}

std::string PrizesEditor::chosenList() const
{
    const QString list = m_tierListBox->currentData().toString();
    return list.isEmpty() ? std::string(tickets::kPickSixTiers) : list.toStdString();
}

void PrizesEditor::showTiers(const std::vector<std::pair<std::string, QString>>& texts)
{
    while (m_form->rowCount() > kRowsBeforeTiers) {
        m_form->removeRow(kRowsBeforeTiers);
    }
    m_prizeEdits.clear();
    m_tiers = tickets::operatorTiers(chosenList());
    for (const tickets::PrizeTier& tier : m_tiers) {
        const std::string name = tickets::prizeTierName(tier);
        QLineEdit* edit = amountEdit(QString::fromStdString(name) + QStringLiteral("PrizeEdit"),
                                     m_priceEdit->parentWidget());
        for (const auto& [kept, text] : texts) {
            const std::optional<tickets::PrizeTier> keptTier = tickets::prizeTierNamed(kept);
            if (kept == name || (keptTier && keptTier->sameMatchesAs(tier))) {
                edit->setText(text);
            }
        }
        m_form->addRow(tr("%1:").arg(shownTierWords(tier)), edit);
        m_prizeEdits.push_back(edit);
    }
}

void PrizesEditor::chooseTierList()
{
    std::vector<std::pair<std::string, QString>> texts;
    for (std::size_t i = 0; i < m_tiers.size(); ++i) {
        texts.emplace_back(tickets::prizeTierName(m_tiers[i]), m_prizeEdits[i]->text());
    }
    showTiers(texts);
}

void PrizesEditor::setPrizes(const tickets::PrizeTable& prizes)
{
    {
        const QSignalBlocker blocker(m_tierListBox);
        m_tierListBox->setCurrentIndex(m_tierListBox->findData(QString::fromStdString(prizes.tierList)));
    }
    m_priceEdit->setText(amountText(prizes.price));
    std::vector<std::pair<std::string, QString>> texts;
    for (std::size_t i = 0; i < prizes.tiers.size(); ++i) {
        texts.emplace_back(tickets::prizeTierName(prizes.tiers[i]), amountText(prizes.prizes[i]));
    }
    showTiers(texts);
}

std::optional<tickets::PrizeTable> PrizesEditor::prizes()
{
    tickets::PrizeTable table(chosenList());
    const auto read = [this](QLineEdit* edit, const QString& what, std::optional<tickets::Cents>& into) {
        if (edit->text().isEmpty()) {
            return true;
        }
        into = tickets::parseAmount(edit->text().toStdString());
        if (!into) {
            MessageBoxes::information(
                this, tr("%1 %2 is not an amount with at most two decimals.").arg(what, edit->text()));
        }
        return into.has_value();
    };
    if (!read(m_priceEdit, tr("The ticket price"), table.price)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < table.tiers.size(); ++i) {
        const QString what = tr("The prize of %1").arg(shownTierWords(table.tiers[i]));
        if (!read(m_prizeEdits[i], what, table.prizes[i])) {
            return std::nullopt;
        }
    }
    return table;
}

} // namespace kw::app
