#include "app/maintenance/winningnumberdialog.h"

#include "app/common/appcontext.h"
#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/maintenance/numberentrydialog.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"
#include "core/maintenance/drawcheck.h"
#include "core/maintenance/drawlisttable.h"
#include "core/text/numbertext.h"
#include "workspace/operations/winningnumbers.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

namespace {

/// The editor's grid shows its texts centred.
class CentredDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

// The window's width with the narrowest grid, a date and six numbers (72 + 110 pixels).
constexpr int kWindowWidth = 341;
constexpr int kNarrowGridWidth = 182;

const char* const kAdded = QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog", "The draw of %1 was added.");
const char* const kChanged = QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog", "The draw of %1 was changed.");
const char* const kEnterNumber =
    QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog", "Please enter the number.");
const char* const kEnterDraws = QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog", "Please enter the draws.");

QString text(const char* english)
{
    return QCoreApplication::translate("kw::app::WinningNumberDialog", english);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::vector<std::string> textsOf(const QStringList& texts)
{
    std::vector<std::string> result;
    for (const QString& text : texts) {
        result.push_back(text.trimmed().toStdString());
    }
    return result;
}

/// "five", for the messages of the numbers of a drum.
QString countText(int count)
{
    return shownText(maintenance::countWordText(std::size_t(count)));
}

// Why the bonus numbers typed are no bonus numbers of the game, in words.
QString bonusProblemText(maintenance::EntryProblem problem, const GameShape& shape)
{
    if (problem == maintenance::EntryProblem::BonusMissing) {
        return text(shape.bonusCount == 1 ? QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                                              "Please enter the bonus number of the draw.")
                    : shape.bonusCount == 2
                        ? QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                            "Please enter both bonus numbers of the draw.")
                        : QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                            "Please enter every bonus number of the draw."));
    }
    const QString last = QString::fromStdString(twoDigits(shape.ballCount));
    if (shape.bonusCount > 1) {
        return text(QT_TRANSLATE_NOOP(
                        "kw::app::WinningNumberDialog",
                        "A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 "
                        "differ."))
            .arg(last, countText(shape.mainCount), countText(shape.bonusCount));
    }
    return text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                  "A bonus number is one of 01 to %1 that is not among the %2 numbers."))
        .arg(last, countText(shape.mainCount));
}

// What is wrong with the numbers of a drum typed in boxes, in words.
QString boxedProblemText(maintenance::EntryProblem problem, const GameShape& shape)
{
    if (problem == maintenance::EntryProblem::WrongMainNumbers) {
        return text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                      "The main numbers must be %1 different numbers of 1 to %2."))
            .arg(countText(shape.mainCount))
            .arg(shape.ballCount);
    }
    return shape.secondCount == 1
               ? text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                        "The number of the second drum must be within 1 to %1."))
                     .arg(shape.secondBallCount)
               : text(QT_TRANSLATE_NOOP(
                          "kw::app::WinningNumberDialog",
                          "The numbers of the second drum must be %1 different numbers of 1 to %2."))
                     .arg(countText(shape.secondCount))
                     .arg(shape.secondBallCount);
}

// Shows why an entry was not stored, or the failure of the database; true when it was stored.
bool stored(const Expected<maintenance::EntryProblem>& entry, const QString& emptyText,
            const GameShape& shape, QWidget* parent)
{
    if (!entry) {
        MessageBoxes::error(parent, shownText(entry.failure()));
        return false;
    }
    switch (*entry) {
    case maintenance::EntryProblem::None:
        return true;
    case maintenance::EntryProblem::Empty:
        MessageBoxes::warning(parent, emptyText);
        return false;
    case maintenance::EntryProblem::WrongLength:
        MessageBoxes::warning(parent, text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                                             "Please enter the draws correctly.")));
        return false;
    case maintenance::EntryProblem::DateTaken:
        MessageBoxes::warning(parent, text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                                             "The date that you want to add has existed.")));
        return false;
    case maintenance::EntryProblem::WrongDraw:
        MessageBoxes::warning(parent, text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                                             "You entered an incorrect draw.")));
        return false;
    case maintenance::EntryProblem::BonusMissing:
    case maintenance::EntryProblem::WrongBonus:
        MessageBoxes::warning(parent, bonusProblemText(*entry, shape));
        return false;
    case maintenance::EntryProblem::WrongMainNumbers:
    case maintenance::EntryProblem::WrongSecondNumbers:
        MessageBoxes::warning(parent, boxedProblemText(*entry, shape));
        return false;
    }
    return false;
}

bool requireDate(const QDate& date, QWidget* messageParent)
{
    if (!date.isValid()) {
        MessageBoxes::warning(messageParent, text(QT_TRANSLATE_NOOP("kw::app::WinningNumberDialog",
                                                                    "Please enter the date as yyyy-mm-dd.")));
        return false;
    }
    return true;
}

} // namespace

WinningNumberDialog::WinningNumberDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_entry(nullptr), m_gameNameLabel(new QLabel(this)),
      m_recordCountLabel(new QLabel(this)), m_grid(new QTableView(this)), m_model(new ViewTableModel(this))
{
    setObjectName(QStringLiteral("TfrmInsert"));
    setWindowTitle(tr("Edit Number"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWindowWidth, 384);

    m_gameNameLabel->setObjectName(QStringLiteral("labCPType"));
    QFont bold = m_gameNameLabel->font();
    bold.setBold(true);
    m_gameNameLabel->setFont(bold);
    m_recordCountLabel->setObjectName(QStringLiteral("labTotal"));

    m_grid->setObjectName(QStringLiteral("tsGD"));
    setUpViewGrid(*m_grid, 20, 17);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setItemDelegate(new CentredDelegate(m_grid));
    m_model->setBaseFont(m_grid->font());
    m_grid->setModel(m_model);

    QPushButton* add = namedButton(QStringLiteral("cmdAdd"), tr("Add"), this);
    QPushButton* edit = namedButton(QStringLiteral("cmdEdit"), tr("Edit"), this);
    QPushButton* remove = namedButton(QStringLiteral("cmdDelete"), tr("Delete"), this);
    QPushButton* close = namedButton(QStringLiteral("cmdCancel"), tr("Close"), this);
    connect(add, &QPushButton::clicked, this, &WinningNumberDialog::openAddEntry);
    connect(edit, &QPushButton::clicked, this, &WinningNumberDialog::openChangeEntry);
    connect(remove, &QPushButton::clicked, this, &WinningNumberDialog::deleteCurrentDraw);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* header = new QGridLayout;
    header->addWidget(m_gameNameLabel, 0, 0, 1, 2);
    header->addWidget(new QLabel(tr("Total Record:"), this), 1, 0);
    header->addWidget(m_recordCountLabel, 1, 1);
    header->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, edit, remove}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(body, 1);

    m_entry = new NumberEntryDialog(*this);
}

void WinningNumberDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_changed = false;
    fillGrid();
}

void WinningNumberDialog::fillGrid()
{
    Expected<DrawList> draws = workspace::currentGameDraws(m_context.workspace());
    if (!draws) {
        MessageBoxes::error(this, shownText(draws.failure()));
    }
    m_draws = draws ? std::move(*draws) : DrawList();
    views::ViewTable table = maintenance::drawListTable(m_draws, gameShape());
    m_model->setTable(table);
    applyColumnLayout(*m_grid, table);
    // The window is as wide as the whole draw, bonus numbers and rounds included, needs.
    setFixedSize(kWindowWidth + table.column(0).width + table.column(1).width - kNarrowGridWidth, height());
    showLastRow(*m_grid);
    m_gameNameLabel->setText(QString::fromStdString(m_context.game().displayName));
    m_recordCountLabel->setText(QLocale().toString(qulonglong(m_draws.size())));
}

const Draw* WinningNumberDialog::currentDraw() const
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= int(m_draws.size())) {
        return nullptr;
    }
    return &m_draws[std::size_t(current.row())];
}

void WinningNumberDialog::openAddEntry()
{
    m_entry->showAdd();
}

void WinningNumberDialog::openChangeEntry()
{
    // Without a draw there is nothing to change.
    if (const Draw* draw = currentDraw()) {
        m_changingRound = draw->round;
        m_entry->showChange(*draw);
    }
}

void WinningNumberDialog::deleteCurrentDraw()
{
    const Draw* draw = currentDraw();
    if (draw == nullptr || !MessageBoxes::confirm(this, tr("Do you really want to delete this number?"))) {
        return;
    }
    const Expected<void> deleted = workspace::deleteDraw(m_context.workspace(), draw->date, draw->round);
    if (!deleted) {
        MessageBoxes::error(this, shownText(deleted.failure()));
        return;
    }
    fillGrid();
    m_changed = true;
}

GameShape WinningNumberDialog::gameShape() const
{
    return m_context.game().shape();
}

bool WinningNumberDialog::reportEntry(const Expected<maintenance::EntryProblem>& entry,
                                      const QString& emptyText, const QString& doneText, const QString& date,
                                      QWidget* messageParent)
{
    if (!stored(entry, emptyText, gameShape(), messageParent)) {
        return false;
    }
    m_changed = true;
    fillGrid();
    MessageBoxes::information(messageParent, doneText.arg(date));
    return true;
}

bool WinningNumberDialog::addDraw(const QDate& date, const QString& entry, const QStringList& bonus,
                                  QWidget* messageParent)
{
    const QString day = dateText(date);
    return requireDate(date, messageParent) &&
           reportEntry(workspace::addTypedDraw(m_context.workspace(), day.toStdString(), entry.toStdString(),
                                               textsOf(bonus)),
                       text(kEnterNumber), text(kAdded), day, messageParent);
}

bool WinningNumberDialog::changeDraw(const QDate& date, const QString& entry, const QStringList& bonus,
                                     QWidget* messageParent)
{
    const QString day = dateText(date);
    return reportEntry(workspace::changeTypedDraw(m_context.workspace(), day.toStdString(), m_changingRound,
                                                  entry.toStdString(), textsOf(bonus)),
                       text(kEnterDraws), text(kChanged), day, messageParent);
}

bool WinningNumberDialog::addBoxedDraw(const QDate& date, const maintenance::BoxedNumbers& typed,
                                       QWidget* messageParent)
{
    const QString day = dateText(date);
    return requireDate(date, messageParent) &&
           reportEntry(workspace::addBoxedDraw(m_context.workspace(), day.toStdString(), typed),
                       text(kEnterNumber), text(kAdded), day, messageParent);
}

bool WinningNumberDialog::changeBoxedDraw(const QDate& date, const maintenance::BoxedNumbers& typed,
                                          QWidget* messageParent)
{
    const QString day = dateText(date);
    return reportEntry(
        workspace::changeBoxedDraw(m_context.workspace(), day.toStdString(), m_changingRound, typed),
        text(kEnterDraws), text(kChanged), day, messageParent);
}

void WinningNumberDialog::done(int result)
{
    if (m_changed) {
        m_changed = false;
        emit closedAfterChange();
    }
    QDialog::done(result);
}

} // namespace kw::app
