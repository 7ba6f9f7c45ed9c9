#include "app/filtration/resultcolumn.h"

#include "app/common/appcontext.h"
#include "app/common/flowlayout.h"
#include "app/common/messageboxes.h"
#include "app/filtration/pageedit.h"
#include "app/filtration/resultpagemodel.h"
#include "workspace/filtration/resultfiles.h"
#include "workspace/filtration/shownresult.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kw::app {

namespace {

// Room for the six numbers of a combination, " 01 02 03 04 05 06".
constexpr int kDrawingsWidth = 120;

/// As wide as its caption needs: the column has five buttons in two short rows.
void fitToCaption(QPushButton* button)
{
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
}

QPushButton* pagingButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(false);
    button->setAutoDefault(false);
    fitToCaption(button);
    return button;
}

} // namespace

ResultColumn::ResultColumn(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_resultCountLabel(new QLabel(QStringLiteral("0"), this)),
      m_pageCountLabel(new QLabel(QStringLiteral("1"), this)),
      m_previousPageButton(pagingButton("cmdSPrePage", tr("Previous"), this)),
      m_nextPageButton(pagingButton("cmdSNxtPage", tr("Next"), this)),
      m_gotoPageButton(pagingButton("cmdSGotoPage", tr("Goto"), this)), m_currentPageEdit(new PageEdit(this)),
      m_saveButton(new QPushButton(tr("Save"), this)), m_checkButton(new QPushButton(tr("Check"), this)),
      m_resultGrid(new QTableView(this)), m_model(new ResultPageModel(this))
{
    setObjectName(QStringLiteral("pnS3"));
    m_resultCountLabel->setObjectName(QStringLiteral("labTotalS"));
    m_pageCountLabel->setObjectName(QStringLiteral("labSPage"));
    m_currentPageEdit->setObjectName(QStringLiteral("txtSCurrentPage"));
    m_currentPageEdit->setEnabled(false);
    m_currentPageEdit->setFixedWidth(64);
    m_resultGrid->setObjectName(QStringLiteral("gdSResult"));
    m_saveButton->setObjectName(QStringLiteral("cmdSSave"));
    m_saveButton->setAutoDefault(false);
    m_checkButton->setObjectName(QStringLiteral("cmdSCheck"));
    m_checkButton->setAutoDefault(false);
    fitToCaption(m_saveButton);
    fitToCaption(m_checkButton);
    m_checkButton->setToolTip(tr("How many numbers the tickets share with the draws"));
    auto* operations = new QToolButton(this);
    operations->setObjectName(QStringLiteral("cmdS3Operation"));
    operations->setText(tr("Operation List"));
    operations->setPopupMode(QToolButton::InstantPopup);
    m_operations = new QMenu(operations);
    m_operations->setObjectName(QStringLiteral("pMnuS3"));
    QAction* open = m_operations->addAction(tr("Open Filter Result (&O)"));
    open->setObjectName(QStringLiteral("pMnuS3Open"));
    QAction* coverage = m_operations->addAction(tr("Wheel Coverage (&W)"));
    coverage->setObjectName(QStringLiteral("pMnuS3Coverage"));
    QAction* chosenCoverage = m_operations->addAction(tr("Wheel Coverage of Chosen Draws (&D)..."));
    chosenCoverage->setObjectName(QStringLiteral("coverageOfChosenDraws"));
    QAction* play = m_operations->addAction(tr("Play These Tickets..."));
    play->setObjectName(QStringLiteral("playTicketsAction"));
    QAction* odds = m_operations->addAction(tr("Odds of These Tickets..."));
    odds->setObjectName(QStringLiteral("oddsOfTicketsAction"));
    odds->setToolTip(tr("What the tickets of the result can win together on one draw"));
    operations->setMenu(m_operations);

    m_resultGrid->setModel(m_model);
    m_resultGrid->verticalHeader()->hide();
    m_resultGrid->verticalHeader()->setDefaultSectionSize(18);
    m_resultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_resultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultGrid->setColumnWidth(ResultPageModel::columnOf(filtration::ResultColumn::Drawings),
                                 kDrawingsWidth);
    m_resultGrid->horizontalHeader()->setStretchLastSection(true);
    fitSerialColumn();

    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(tr("Total:"), this));
    total->addWidget(m_resultCountLabel);
    total->addStretch();
    // The page number, its count and Goto stay together when the buttons wrap.
    auto* pageBox = new QWidget(this);
    auto* page = new QHBoxLayout(pageBox);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_currentPageEdit);
    page->addWidget(new QLabel(QStringLiteral("/"), pageBox));
    page->addWidget(m_pageCountLabel);
    page->addWidget(m_gotoPageButton);
    // Paging and the file buttons fill as many rows as the column's width asks for.
    auto* buttons = new FlowLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_previousPageButton, m_nextPageButton, pageBox,
                                                           m_saveButton, m_checkButton, operations}) {
        buttons->addWidget(widget);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("3) Result"), this));
    layout->addLayout(total);
    layout->addLayout(buttons);
    layout->addWidget(m_resultGrid, 1);

    connect(m_nextPageButton, &QPushButton::clicked, this, &ResultColumn::nextPage);
    connect(m_previousPageButton, &QPushButton::clicked, this, &ResultColumn::previousPage);
    connect(m_gotoPageButton, &QPushButton::clicked, this, &ResultColumn::gotoPage);
    connect(m_currentPageEdit, &QLineEdit::returnPressed, this, &ResultColumn::enterPage);
    connect(m_saveButton, &QPushButton::clicked, this, &ResultColumn::saveRequested);
    connect(m_checkButton, &QPushButton::clicked, this, &ResultColumn::checkRequested);
    connect(open, &QAction::triggered, this, &ResultColumn::openRequested);
    connect(coverage, &QAction::triggered, this, &ResultColumn::coverageRequested);
    connect(chosenCoverage, &QAction::triggered, this, &ResultColumn::chosenCoverageRequested);
    connect(play, &QAction::triggered, this, &ResultColumn::playRequested);
    connect(odds, &QAction::triggered, this, &ResultColumn::oddsRequested);
}

void ResultColumn::fitSerialColumn()
{
    // The Serial column is at least its usual 56 pixels and always wide enough for the largest serial.
    const QString largest = QString::number(std::max<std::uint64_t>(m_paging.count(), 1));
    const int fitting = m_resultGrid->fontMetrics().horizontalAdvance(largest) + 12;
    const int serialWidth = std::max(56, fitting);
    m_resultGrid->setColumnWidth(ResultPageModel::columnOf(filtration::ResultColumn::Serial), serialWidth);
    m_resultGrid->setMinimumWidth(serialWidth + kDrawingsWidth + 24);
}

void ResultColumn::publish(std::uint64_t count)
{
    m_paging.publish(count);
    m_resultCountLabel->setText(QString::number(count));
    m_pageCountLabel->setText(QString::number(m_paging.pageCount()));
    fitSerialColumn();
    showPaging();
    showPage();
}

void ResultColumn::showPaging()
{
    m_previousPageButton->setEnabled(m_paging.previousEnabled());
    m_nextPageButton->setEnabled(m_paging.nextEnabled());
    m_gotoPageButton->setEnabled(m_paging.gotoEnabled());
    m_currentPageEdit->setEnabled(m_paging.editEnabled());
    m_currentPageEdit->setValue(static_cast<qint64>(m_paging.currentPage()));
}

void ResultColumn::clearGrid()
{
    m_model->clear();
}

void ResultColumn::showNoResult()
{
    m_paging = filtration::ResultPaging();
    m_resultCountLabel->setText(QStringLiteral("0"));
    m_pageCountLabel->setText(QString::number(m_paging.pageCount()));
    fitSerialColumn();
    showPaging();
    m_model->clear();
}

void ResultColumn::showPage()
{
    if (m_paging.count() == 0) {
        m_model->clear();
        return;
    }
    const Expected<workspace::ResultPage> page =
        workspace::readResultPage(m_context.workspace(), workspace::ResultFile::shown(), m_context.game(),
                                  m_paging.currentPage(), filtration::ResultPaging::kPageSize);
    if (!page) {
        m_model->clear();
        MessageBoxes::error(this, workspace::toldWithoutWorkFiles(m_context.workspace(), page.message()));
        return;
    }
    // Lines of more numbers than six in a smaller type, so that they show whole in the narrowest window.
    const bool wide = !page->records.empty() && ResultPageModel::holdsMoreThanSix(page->records.front());
    QFont font = m_resultGrid->parentWidget()->font();
    if (wide) {
        font.setPointSizeF(font.pointSizeF() - 1);
    }
    m_resultGrid->setFont(font);
    m_model->setPage(page->firstIndex, page->records);
}

void ResultColumn::nextPage()
{
    m_paging.next();
    showPaging();
    showPage();
}

void ResultColumn::previousPage()
{
    m_paging.previous();
    showPaging();
    showPage();
}

void ResultColumn::gotoPage()
{
    m_paging.jumpTo(m_currentPageEdit->value());
    showPaging();
    showPage();
}

void ResultColumn::enterPage()
{
    m_paging.jumpTo(m_currentPageEdit->value());
    showPaging();
    showPage();
    m_gotoPageButton->setFocus();
}

} // namespace kw::app
