#include "app/tickets/addticketsdialog.h"

#include "app/common/coretext.h"
#include "app/common/drawentryedit.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/tickets/drawstoplayfields.h"
#include "core/tickets/typedtickets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kw::app {

namespace {

/// Makes the edit take a ticket of the game as it is typed: six numbers as the winning-number editor
/// takes them, and for a game of another shape its k numbers joined by commas, then, with a second
/// drum, "+" and its numbers ("03,11,24,40,62+17").
void keepToTicketEntry(QLineEdit& edit, const GameShape& shape)
{
    if (shape.mainCount == 6 && !shape.hasSecondDrum()) {
        keepToDrawEntry(edit);
        edit.setPlaceholderText(QStringLiteral("01,06,12,20,31,46"));
        return;
    }
    const auto example = [](int count, int largest) {
        QStringList numbers;
        for (int i = 0; i < count; ++i) {
            numbers << QStringLiteral("%1").arg(1 + i * largest / count, 2, 10, QLatin1Char('0'));
        }
        return numbers.join(QLatin1Char(','));
    };
    QString text = example(shape.mainCount, shape.ballCount);
    if (shape.hasSecondDrum()) {
        text += QLatin1Char('+') + example(shape.secondCount, shape.secondBallCount);
    }
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,+]*")), &edit));
    edit.setMaxLength(int(text.size()));
    edit.setPlaceholderText(text);
}

} // namespace

AddTicketsDialog::AddTicketsDialog(const Game& game, const QString& shownResult, std::uint64_t shownCount,
                                   const QDate& firstDate, QWidget* parent)
    : QDialog(parent), m_game(game), m_shownResult(shownResult), m_shownResultChoice(new QRadioButton(this)),
      m_resultFileChoice(new QRadioButton(tr("A result file:"), this)),
      m_typedChoice(new QRadioButton(tr("Typed numbers:"), this)), m_resultFileEdit(new QLineEdit(this)),
      m_browseButton(new QPushButton(tr("Browse..."), this)), m_numbersEdit(new QLineEdit(this)),
      m_addTypedButton(new QPushButton(tr("Add"), this)),
      m_removeTypedButton(new QPushButton(tr("Remove"), this)), m_typedList(new QListWidget(this)),
      m_draws(new DrawsToPlayFields(this))
{
    setObjectName(QStringLiteral("addTicketsDialog"));
    setWindowTitle(tr("Add Tickets"));
    m_shownResultChoice->setObjectName(QStringLiteral("shownResultChoice"));
    m_resultFileChoice->setObjectName(QStringLiteral("resultFileChoice"));
    m_typedChoice->setObjectName(QStringLiteral("typedChoice"));
    m_resultFileEdit->setObjectName(QStringLiteral("resultFileEdit"));
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_numbersEdit->setObjectName(QStringLiteral("ticketNumbersEdit"));
    m_addTypedButton->setObjectName(QStringLiteral("addTypedButton"));
    m_removeTypedButton->setObjectName(QStringLiteral("removeTypedButton"));
    m_typedList->setObjectName(QStringLiteral("typedTicketsList"));
    for (QPushButton* button : {m_browseButton, m_addTypedButton, m_removeTypedButton}) {
        button->setAutoDefault(false);
    }

    m_shownResultChoice->setText(shownCount > 0
                                     ? tr("The Filtration result on show (%L1 tickets)").arg(shownCount)
                                     : tr("The Filtration result on show (none)"));
    m_shownResultChoice->setEnabled(shownCount > 0);
    (shownCount > 0 ? m_shownResultChoice : m_typedChoice)->setChecked(true);
    keepToTicketEntry(*m_numbersEdit, game.shape());
    m_numbersEdit->installEventFilter(this);
    m_draws->setFirstDate(firstDate);

    auto* sources = new QGridLayout;
    sources->addWidget(m_shownResultChoice, 0, 0, 1, 3);
    sources->addWidget(m_resultFileChoice, 1, 0);
    sources->addWidget(m_resultFileEdit, 1, 1);
    sources->addWidget(m_browseButton, 1, 2);
    sources->addWidget(m_typedChoice, 2, 0);
    sources->addWidget(m_numbersEdit, 2, 1);
    sources->addWidget(m_addTypedButton, 2, 2);
    sources->addWidget(m_typedList, 3, 1);
    sources->addWidget(m_removeTypedButton, 3, 2, Qt::AlignTop);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The tickets played:"), this));
    layout->addLayout(sources, 1);
    layout->addWidget(m_draws);
    layout->addWidget(buttons);
    resize(520, 360);

    connect(m_browseButton, &QPushButton::clicked, this, &AddTicketsDialog::chooseFile);
    connect(m_addTypedButton, &QPushButton::clicked, this, &AddTicketsDialog::addTyped);
    connect(m_removeTypedButton, &QPushButton::clicked, this, &AddTicketsDialog::removeTyped);
    for (QRadioButton* choice : {m_shownResultChoice, m_resultFileChoice, m_typedChoice}) {
        connect(choice, &QRadioButton::toggled, this, &AddTicketsDialog::showChoice);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &AddTicketsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AddTicketsDialog::reject);
    showChoice();
}

void AddTicketsDialog::showChoice()
{
    const bool file = m_resultFileChoice->isChecked();
    const bool typed = m_typedChoice->isChecked();
    m_resultFileEdit->setEnabled(file);
    m_browseButton->setEnabled(file);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_numbersEdit, m_addTypedButton, m_removeTypedButton, m_typedList}) {
        widget->setEnabled(typed);
    }
}

void AddTicketsDialog::chooseFile()
{
    const QString name = FileDialogs::openFileName(this, tr("Open Tickets"),
                                                   tr("Result files (*.txt);;Combination files (*)"));
    if (!name.isEmpty()) {
        m_resultFileEdit->setText(name);
    }
}

bool AddTicketsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the numbers edit adds the ticket; it does not close the dialog as well.
    if (watched == m_numbersEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addTyped();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AddTicketsDialog::addTyped()
{
    const Expected<std::vector<tickets::Ticket>> typed =
        tickets::parseTypedTickets(m_numbersEdit->text().toStdString(), m_game.shape());
    if (!typed) {
        MessageBoxes::information(this, shownText(typed.failure()));
        return;
    }
    for (const tickets::Ticket& ticket : *typed) {
        m_typed.push_back(ticket);
        m_typedList->addItem(QString::fromStdString(tickets::ticketText(ticket)));
    }
    m_numbersEdit->clear();
}

void AddTicketsDialog::removeTyped()
{
    const int row = m_typedList->currentRow();
    if (row >= 0 && row < int(m_typed.size())) {
        m_typed.erase(m_typed.begin() + row);
        delete m_typedList->takeItem(row);
    }
}

workspace::TicketRequest AddTicketsDialog::request() const
{
    workspace::TicketRequest request;
    request.game = m_game;
    if (m_shownResultChoice->isChecked()) {
        request.source = tickets::TicketSource::ShownResult;
        request.resultFile = m_shownResult;
    } else if (m_resultFileChoice->isChecked()) {
        request.source = tickets::TicketSource::ResultFile;
        request.resultFile = m_resultFileEdit->text();
    } else {
        request.typed = m_typed;
    }
    request.firstDate = m_draws->firstDate().toString(Qt::ISODate);
    request.drawCount = m_draws->drawCount();
    return request;
}

void AddTicketsDialog::accept()
{
    if (m_resultFileChoice->isChecked() && m_resultFileEdit->text().isEmpty()) {
        MessageBoxes::information(this, tr("Choose the result file that holds the tickets."));
        return;
    }
    if (m_typedChoice->isChecked() && m_typed.empty()) {
        MessageBoxes::information(this, tr("Type the numbers of a ticket and press Add."));
        return;
    }
    if (!m_draws->checkFirstDate()) {
        return;
    }
    QDialog::accept();
}

} // namespace kw::app
