#include "app/filtration/filtercolumn.h"

#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/common/userfiles.h"
#include "app/filtration/arrowspinbox.h"
#include "app/filtration/numberunitsdialog.h"
#include "app/filtration/selectcolumn.h"
#include "app/filtration/valuekeyfilter.h"
#include "app/filtration/valuelistdialog.h"
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valuefield.h"
#include "core/filtration/selection/goldencondition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace kw::app {

using filtration::FilterOptions;
using filtration::FilterRowInfo;
using filtration::FilterRowKind;

namespace {

constexpr int kSetButtonWidth = 40;
constexpr int kEditMinimumWidth = 44;
constexpr int kWrongColumn = 3;

QString wrongTip()
{
    return FilterColumn::tr("Wrong: a combination that fails this option stays, counted one wrong; with "
                            "Wrongs allowed <= ticked, a combination with more wrongs than it allows goes.");
}

QString qname(const std::string& name)
{
    return QString::fromStdString(name);
}

/// The filter options hold single-byte text, as the filter file does.
std::string bytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

QString textOf(const std::string& bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

FilterColumn::FilterColumn(SelectColumn* select, QWidget* parent)
    : QWidget(parent), m_select(select), m_keyFilter(new ValueKeyFilter(this))
{
    setObjectName(QStringLiteral("pnS2"));
    // Why a field cannot be read, under the tabs; hidden while every field can.
    m_fieldProblem = named(new QLabel(this), QStringLiteral("filterFieldProblem"));
    m_fieldProblem->setWordWrap(true);
    m_fieldProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_fieldProblem->hide();
    m_pages = named(new QTabWidget(this), QStringLiteral("RzPageControl1"));
    for (int tab = 1; tab <= 3; ++tab) {
        m_pages->addTab(buildTab(tab), tr("Filter%1").arg(tab));
    }

    m_toleranceCheck = named(new QCheckBox(tr("Wrongs allowed <="), this), QStringLiteral("chkSTTWrong"));
    m_toleranceCheck->setToolTip(
        tr("Removes the combinations that fail more of the options with Wrong ticked than "
           "this many."));
    m_toleranceSpin =
        named<QSpinBox>(new ArrowSpinBox(filtration::kToleranceMinimum, filtration::kToleranceMaximum,
                                         filtration::kToleranceDefault, this),
                        QStringLiteral("txtSTTWrong"));
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(m_toleranceCheck);
    tolerance->addWidget(m_toleranceSpin);
    tolerance->addStretch();

    QPushButton* filterButton = namedButton(QStringLiteral("cmdSCut"), tr("Filter >>"), this);
    auto* actions = new QHBoxLayout;
    actions->addWidget(buildOperationList());
    actions->addWidget(filterButton, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(tr("2) Filter"), this));
    layout->addWidget(m_pages);
    layout->addWidget(m_fieldProblem);
    layout->addLayout(tolerance);
    layout->addLayout(actions);
    layout->addStretch();

    connect(filterButton, &QPushButton::clicked, this, &FilterColumn::filterRequested);
    m_valueDialog = new ValueListDialog(this);
    setShape(m_shape);
}

QWidget* FilterColumn::buildTab(int tab)
{
    auto* page = named(new QWidget(m_pages), QStringLiteral("tabS2%1").arg(tab));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(tr("Filter Option"), page), 0, 0);
    auto* wrongHeading = new QLabel(tr("Wrong"), page);
    wrongHeading->setToolTip(wrongTip());
    grid->addWidget(wrongHeading, 0, kWrongColumn, Qt::AlignHCenter);
    int line = 1;
    for (const FilterRowInfo& info : filtration::filterRows()) {
        if (info.tab == tab) {
            m_rows.push_back(buildRow(info, page, grid, line++));
        }
        // A game with a second drum has its row after the Delete Past Num rows.
        if (info.tab == tab && info.kind == FilterRowKind::PastDraws && info.pastMatch == 3) {
            m_rows.push_back(buildRow(filtration::secondDrumRow(), page, grid, line++));
        }
    }
    // The rows keep to the top of a tab however tall the tabs are.
    grid->setRowStretch(line, 1);
    return page;
}

FilterColumn::Row FilterColumn::buildRow(const FilterRowInfo& info, QWidget* page, QGridLayout* grid,
                                         int line)
{
    Row row;
    row.info = &info;
    // Captioned for the game's k by setShape.
    row.check = named(new QCheckBox(page), qname(info.checkName()));
    grid->addWidget(row.check, line, 0);
    if (info.kind == FilterRowKind::PastDraws) {
        row.combo = named(new QComboBox(page), qname(info.comboName()));
        for (const int window : filtration::pastWindowEntries(info.pastMatch)) {
            row.combo->addItem(QString::number(window), window);
        }
        row.combo->setCurrentIndex(row.combo->findData(filtration::defaultPastWindow(info.pastMatch)));
        // One width for the four windows, whatever each shows.
        row.combo->setMinimumContentsLength(3);
        auto* latest = new QHBoxLayout;
        latest->addWidget(new QLabel(tr("Latest:"), page));
        latest->addWidget(row.combo);
        latest->addStretch();
        grid->addLayout(latest, line, 1, 1, 2);
    } else {
        row.edit = named(new QLineEdit(page), qname(info.editName()));
        row.edit->setReadOnly(info.readOnlyEdit);
        // Narrow enough for the three columns to fit the smallest window; the edit grows with it.
        row.edit->setMinimumWidth(kEditMinimumWidth);
        row.edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (info.kind == FilterRowKind::ValueList || info.kind == FilterRowKind::SecondDrum) {
            row.edit->installEventFilter(m_keyFilter);
        } else {
            QLineEdit* edit = row.edit;
            connect(edit, &QLineEdit::textChanged, edit,
                    [edit](const QString& text) { edit->setToolTip(text); });
        }
        row.set = namedButton(qname(info.buttonName()), tr("Set"), page);
        row.set->setFixedWidth(kSetButtonWidth);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(row.set, line, 2);
    }
    if (info.hasWrongBox()) {
        row.wrong = named(new QCheckBox(page), qname(info.wrongName()));
        row.wrong->setToolTip(wrongTip());
        grid->addWidget(row.wrong, line, kWrongColumn, Qt::AlignHCenter);
    }
    if (info.kind == FilterRowKind::ValueList || info.kind == FilterRowKind::SecondDrum) {
        // A field is judged when the user is done with it; once framed, it is judged again as it is
        // put right. A list longer than its edit is read whole in the tooltip, runs written as ranges.
        connect(row.edit, &QLineEdit::editingFinished, this, [this, row] { showFieldProblem(row, true); });
        connect(row.edit, &QLineEdit::textChanged, this, [this, row] { showFieldProblem(row, false); });
        connect(row.check, &QCheckBox::toggled, this, [this, row] { showFieldProblem(row, true); });
    }
    connect(row.check, &QCheckBox::toggled, this, [this, row] { rowCheckToggled(row); });
    if (row.set) {
        connect(row.set, &QPushButton::clicked, this, [this, row] { editRowText(row); });
    }
    rowCheckToggled(row);
    return row;
}

QToolButton* FilterColumn::buildOperationList()
{
    auto* list = named(new QToolButton(this), QStringLiteral("cmdS2Operation"));
    list->setText(tr("Operation List"));
    list->setPopupMode(QToolButton::InstantPopup);
    m_operations = named(new QMenu(list), QStringLiteral("pMnuS2"));
    const auto add = [this](const char* name, const QString& text, void (FilterColumn::*handler)()) {
        QAction* action = m_operations->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add("pMnuS2Clear", tr("Reset Filter Option (&R)"), &FilterColumn::resetFilterOptions);
    add("pMnuS2SaveFlt", tr("Save Filter Option (&S)"), &FilterColumn::saveFilterOptions);
    add("pMnuS2OpenFlt", tr("Open Filter Option (&O)"), &FilterColumn::openFilterOptions);
    m_operations->addSeparator();
    QAction* backtest = m_operations->addAction(tr("Backtest Filter Option (&B)"));
    backtest->setObjectName(QStringLiteral("pMnuS2Backtest"));
    connect(backtest, &QAction::triggered, this, &FilterColumn::backtestRequested);
    list->setMenu(m_operations);
    return list;
}

void FilterColumn::rowCheckToggled(const Row& row)
{
    const bool on = row.check->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(row.edit), static_cast<QWidget*>(row.set),
                             static_cast<QWidget*>(row.combo), static_cast<QWidget*>(row.wrong)}) {
        if (control) {
            control->setEnabled(on);
        }
    }
}

void FilterColumn::editRowText(const Row& row)
{
    const QString caption = shownText(row.info->dialogCaptionText());
    switch (row.info->kind) {
    case FilterRowKind::ValueList:
    case FilterRowKind::SecondDrum:
        m_valueDialog->setWindowTitle(caption);
        m_valueDialog->setOptionCode(row.info->optionCode);
        m_valueDialog->setPick(m_shape.main());
        m_valueDialog->setOffered(row.info->kind == FilterRowKind::SecondDrum
                                      ? std::optional(filtration::secondDrumValues(m_shape.secondBallCount))
                                      : std::nullopt);
        m_valueDialog->setCheckedValues(filtration::parseValueList(bytes(row.edit->text())));
        if (m_valueDialog->exec() == QDialog::Accepted) {
            row.edit->setText(m_valueDialog->valueList());
        }
        break;
    case FilterRowKind::AdvNumbers:
        if (m_select) {
            // A condition that cannot be read, from a filter file written by hand, is edited afresh.
            const filtration::GoldenCondition current =
                filtration::GoldenCondition::parse(bytes(row.edit->text()))
                    .value_or(filtration::GoldenCondition());
            if (const std::optional<filtration::GoldenCondition> edited =
                    m_select->editCondition(current, caption)) {
                row.edit->setText(textOf(edited->text()));
            }
        }
        break;
    case FilterRowKind::NumberUnits: {
        // Made for this use only.
        NumberUnitsDialog dialog(this);
        dialog.setWindowTitle(caption);
        dialog.setValueText(row.edit->text());
        if (dialog.exec() == QDialog::Accepted) {
            row.edit->setText(dialog.valueText());
        }
        break;
    }
    case FilterRowKind::PastDraws:
        break;
    }
}

void FilterColumn::setBallCount(int ballCount)
{
    GameShape six;
    six.ballCount = ballCount;
    setShape(six);
}

void FilterColumn::setShape(const GameShape& shape)
{
    m_shape = shape;
    for (const Row& row : m_rows) {
        row.check->setText(shownText(filtration::rowCaptionText(*row.info, shape.mainCount)));
        row.check->setToolTip(shownText(filtration::rowTip(*row.info, shape.mainCount)));
        if (row.info->kind == FilterRowKind::SecondDrum) {
            for (QWidget* control : {static_cast<QWidget*>(row.check), static_cast<QWidget*>(row.edit),
                                     static_cast<QWidget*>(row.set), static_cast<QWidget*>(row.wrong)}) {
                control->setVisible(shape.hasSecondDrum());
            }
        }
    }
    showFieldProblems();
}

std::size_t FilterColumn::problemIndex(const Row& row)
{
    return row.info->kind == FilterRowKind::SecondDrum ? filtration::kFilterRowCount
                                                       : filtration::rowIndex(*row.info);
}

bool FilterColumn::showFieldProblem(const Row& row, bool frame)
{
    if (row.info->kind != FilterRowKind::ValueList && row.info->kind != FilterRowKind::SecondDrum) {
        return true;
    }
    QString& problem = m_fieldProblems[problemIndex(row)];
    const QString text = row.edit->text();
    // The Second Drum row counts only in a game with a second drum.
    const bool judged =
        row.check->isChecked() && (row.info->kind != FilterRowKind::SecondDrum || m_shape.hasSecondDrum());
    const Expected<void> read =
        judged ? filtration::checkValueField(*row.info, bytes(text), m_shape) : Expected<void>();
    // While it is typed into, a field is framed only once it was framed before.
    problem = read || (!frame && problem.isEmpty()) ? QString() : shownText(read.failure());
    row.edit->setStyleSheet(problem.isEmpty() ? QString()
                                              : QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
    row.edit->setToolTip(!problem.isEmpty() ? problem
                         : text.isEmpty()
                             ? QString()
                             : QString::fromStdString(filtration::compactValueList(bytes(text))));
    showFirstProblem();
    return problem.isEmpty();
}

void FilterColumn::showFieldProblems()
{
    for (const Row& row : m_rows) {
        showFieldProblem(row, true);
    }
}

void FilterColumn::showFirstProblem()
{
    const auto first = std::find_if(m_fieldProblems.begin(), m_fieldProblems.end(),
                                    [](const QString& problem) { return !problem.isEmpty(); });
    m_fieldProblem->setText(first == m_fieldProblems.end() ? QString() : *first);
    m_fieldProblem->setVisible(first != m_fieldProblems.end());
}

std::optional<FilterOptions> FilterColumn::checkedOptions()
{
    for (const Row& row : m_rows) {
        if (!showFieldProblem(row, true)) {
            m_pages->setCurrentWidget(row.edit->parentWidget());
            row.edit->setFocus();
            QToolTip::showText(row.edit->mapToGlobal(QPoint(0, row.edit->height())), row.edit->toolTip(),
                               row.edit);
            return std::nullopt;
        }
    }
    return options();
}

FilterOptions FilterColumn::options() const
{
    FilterOptions options;
    options.toleranceOn = m_toleranceCheck->isChecked();
    options.tolerance = m_toleranceSpin->value();
    for (const Row& row : m_rows) {
        filtration::FilterRowOptions& values = options[*row.info];
        values.on = row.check->isChecked();
        values.wrong = row.wrong && row.wrong->isChecked();
        if (row.edit) {
            values.text = bytes(row.edit->text());
        }
        if (row.combo) {
            values.window = row.combo->currentData().toInt();
        }
    }
    return options;
}

void FilterColumn::setOptions(const FilterOptions& options)
{
    m_toleranceCheck->setChecked(options.toleranceOn);
    m_toleranceSpin->setValue(options.tolerance);
    for (const Row& row : m_rows) {
        const filtration::FilterRowOptions& values = options[*row.info];
        if (row.edit) {
            row.edit->setText(textOf(values.text));
        }
        if (row.combo) {
            row.combo->setCurrentIndex(row.combo->findData(values.window));
        }
        if (row.wrong) {
            row.wrong->setChecked(values.wrong);
        }
        row.check->setChecked(values.on);
    }
    showFieldProblems();
}

void FilterColumn::resetFilterOptions()
{
    FilterOptions reset = options();
    reset.reset();
    setOptions(reset);
}

void FilterColumn::saveFilterOptions()
{
    const QString name =
        FileDialogs::saveFileName(this, tr("Save Filter"), tr("*.sfl"), QStringLiteral("sfl"));
    if (!name.isEmpty()) {
        UserFiles::write(this, name, filtration::FilterFile::text(m_shape, options()));
    }
}

void FilterColumn::openFilterOptions()
{
    const QString name = FileDialogs::openFileName(this, tr("Open Filter"), tr("*.sfl"));
    if (name.isEmpty()) {
        return;
    }
    const std::optional<QByteArray> text = UserFiles::read(this, name);
    if (!text) {
        return;
    }
    FilterOptions reset = options();
    reset.reset();
    const Expected<FilterOptions> opened = filtration::FilterFile::read(
        std::string_view(text->constData(), std::size_t(text->size())), m_shape, reset);
    // A file of another game leaves the options reset.
    setOptions(opened ? *opened : reset);
    if (!opened) {
        MessageBoxes::information(this, shownText(opened.failure()));
    }
}

} // namespace kw::app
