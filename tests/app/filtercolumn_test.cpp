#include "app/common/filedialogs.h"
#include "app/filtration/filtercolumn.h"
#include "app/filtration/goldennumberdialog.h"
#include "app/filtration/numberpanel.h"
#include "app/filtration/numberunitsdialog.h"
#include "app/filtration/selectcolumn.h"
#include "app/filtration/valuelistdialog.h"
#include "core/filtration/filters/filterrows.h"
#include "guitest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using kw::app::FileDialogs;
using kw::app::FilterColumn;
using kw::app::NumberUnitsDialog;
using kw::app::ValueListDialog;
using kw::filtration::FilterOptions;
using kw::filtration::FilterRowKind;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

const QString kEnterDigits = QStringLiteral("Please enter the digits.");
const QString kTooManyEntries = QStringLiteral("There can be at most 10 options.");
const QString kSetCounts = QStringLiteral("Please tick how many of the digits may appear in the draw.");
const QString kWrongGame = QStringLiteral("This file was saved for a game of numbers 1..49, and the current "
                                          "game draws from 1..42: open a file saved for this game.");

QString qname(const std::string& name)
{
    return QString::fromStdString(name);
}

/// The select and filter columns side by side for a game of 49 numbers, with the message boxes
/// recorded and the file dialogs answering with `chosenFile`.
struct Columns {
    GuiTestFolder folder;
    QWidget host;
    kw::app::SelectColumn* select = new kw::app::SelectColumn(&host);
    FilterColumn* filter = new FilterColumn(select, &host);
    QString chosenFile;
    QStringList dialogTitles;

    Columns()
    {
        select->resetPool(49);
        filter->setBallCount(49);
        auto* layout = new QHBoxLayout(&host);
        layout->addWidget(select);
        layout->addWidget(filter);
        host.show();
        FileDialogs::setHook([this](FileDialogs::Mode, const QString& title) {
            dialogTitles.append(title);
            return chosenFile;
        });
    }
    ~Columns() { FileDialogs::setHook({}); }

    template <typename T> T* find(const QString& name) const { return child<T>(filter, name); }
    QCheckBox* box(const QString& name) const { return find<QCheckBox>(name); }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    void trigger(const char* action) const { find<QAction>(QLatin1String(action))->trigger(); }
    void switchOn(const QString& mnemonic) const { box(QStringLiteral("chk") + mnemonic)->setChecked(true); }
};

/// Presses `opener` and, while the modal dialog it opens is shown, lets `work` use it; the dialog
/// is closed afterwards if `work` left it open.
template <typename Dialog, typename Work> void workDialog(QWidget* opener, Work work)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            shown = true;
            work(dialog);
        }
        if (modal && modal->isVisible()) {
            modal->reject();
        }
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(shown);
}

template <typename T> T* in(const QWidget* dialog, const char* name)
{
    return child<T>(dialog, QLatin1String(name));
}

void click(const QWidget* dialog, const char* name)
{
    QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
}

void clickItem(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

QString range(int first, int last)
{
    QStringList values;
    for (int value = first; value <= last; ++value) {
        values.append(QString::number(value));
    }
    return values.join(QLatin1Char(','));
}

} // namespace

class FilterColumnTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreLaidOutOnTheirTabs();
    void everyCaptionIsExplainedAtTheRowAndInTheManual();
    void aRowFollowsItsCheckBox_data();
    void aRowFollowsItsCheckBox();
    void setOffersTheValuesOfTheRow_data();
    void setOffersTheValuesOfTheRow();
    void valueListCancelWritesNothing();
    void keyFiltersLetOnlyValuesThrough_data();
    void keyFiltersLetOnlyValuesThrough();
    void aFieldTakesRangesAndSaysAtTheFieldWhatItCannotRead();
    void numberUnitsEntriesRoundTrip();
    void numberUnitsRefusals();
    void advNumbersOpensTheGoldenNumberDialog();
    void aFilterFileRestoresExactlyTheRows();
    void openingRefusesOtherGamesAndFileErrors();
    void resetKeepsTheWindowsAndTheTolerance();
};

void FilterColumnTest::rowsAreLaidOutOnTheirTabs()
{
    Columns c;
    auto* pages = c.find<QTabWidget>(QStringLiteral("RzPageControl1"));
    QCOMPARE(pages->count(), 3);
    for (int tab = 0; tab < 3; ++tab) {
        QCOMPARE(pages->widget(tab)->objectName(), QStringLiteral("tabS2%1").arg(tab + 1));
        QCOMPARE(pages->tabText(tab), QStringLiteral("Filter%1").arg(tab + 1));
        QStringList headings;
        for (const QLabel* label : pages->widget(tab)->findChildren<QLabel*>()) {
            headings.append(label->text());
        }
        QVERIFY(headings.contains(QStringLiteral("Filter Option")));
        QVERIFY(headings.contains(QStringLiteral("Wrong")));
    }

    // Each tab's rows stand one under the other in the order of the rows, controls aligned in columns.
    QHash<int, int> lastTop;
    QHash<int, int> editLeft;
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        QWidget* page = pages->widget(row.tab - 1);
        pages->setCurrentWidget(page);
        const auto* check = child<QCheckBox>(page, qname(row.checkName()));
        QCOMPARE(check->text(), QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size())));
        QCOMPARE(check->toolTip(), QString::fromUtf8(row.tip.data(), qsizetype(row.tip.size())));
        QVERIFY(!check->isChecked());
        const int top = check->mapTo(page, QPoint()).y();
        QVERIFY2(top > lastTop.value(row.tab, -1), row.checkName().c_str());
        lastTop[row.tab] = top;
        QCOMPARE(page->findChild<QCheckBox*>(qname(row.wrongName())) != nullptr, row.hasWrongBox());
        if (row.kind == FilterRowKind::PastDraws) {
            QVERIFY(child<QComboBox>(page, qname(row.comboName()))->isEnabled() == false);
            QVERIFY(!page->findChild<QLineEdit*>(qname(row.editName())));
            continue;
        }
        const auto* edit = child<QLineEdit>(page, qname(row.editName()));
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->isReadOnly(), row.readOnlyEdit);
        const int left = edit->mapTo(page, QPoint()).x();
        QCOMPARE(editLeft.value(row.tab, left), left);
        editLeft[row.tab] = left;
        QCOMPARE(child<QPushButton>(page, qname(row.buttonName()))->text(), QStringLiteral("Set"));
    }
    for (const char* readOnly : {"txtSRedAvr", "txtSHW", "txtSRedN", "txtSRedW"}) {
        QVERIFY(c.edit(QLatin1String(readOnly))->isReadOnly());
    }

    // The Delete Past Num windows and their defaults.
    const std::vector<std::tuple<const char*, int, QString, QString, QString>> combos{
        {"cmbSHisR6", 16, "5", "150", "60"},
        {"cmbSHisR5", 28, "1", "100", "40"},
        {"cmbSHisR4", 16, "1", "40", "10"},
        {"cmbSHisR3", 15, "1", "15", "3"},
    };
    for (const auto& [name, count, first, last, chosen] : combos) {
        const auto* combo = c.find<QComboBox>(QLatin1String(name));
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->itemText(0), first);
        QCOMPARE(combo->itemText(count - 1), last);
        QCOMPARE(combo->currentText(), chosen);
    }

    QCOMPARE(c.box(QStringLiteral("chkSTTWrong"))->text(), QStringLiteral("Wrongs allowed <="));
    auto* tolerance = c.find<QSpinBox>(QStringLiteral("txtSTTWrong"));
    QCOMPARE(tolerance->minimum(), 1);
    QCOMPARE(tolerance->maximum(), 10);
    QCOMPARE(tolerance->value(), 3);
    QCOMPARE(c.find<QPushButton>(QStringLiteral("cmdSCut"))->text(), QStringLiteral("Filter >>"));
    QCOMPARE(c.find<QToolButton>(QStringLiteral("cmdS2Operation"))->text(), QStringLiteral("Operation List"));
    QStringList menu;
    for (const QAction* action : c.filter->operationList()->actions()) {
        if (!action->isSeparator()) {
            menu.append(action->objectName() + QLatin1Char('=') + action->text());
        }
    }
    QCOMPARE(menu, (QStringList{QStringLiteral("pMnuS2Clear=Reset Filter Option (&R)"),
                                QStringLiteral("pMnuS2SaveFlt=Save Filter Option (&S)"),
                                QStringLiteral("pMnuS2OpenFlt=Open Filter Option (&O)"),
                                QStringLiteral("pMnuS2Backtest=Backtest Filter Option (&B)")}));

    QSignalSpy filter(c.filter, &FilterColumn::filterRequested);
    QTest::mouseClick(c.find<QPushButton>(QStringLiteral("cmdSCut")), Qt::LeftButton);
    QCOMPARE(filter.count(), 1);
}

void FilterColumnTest::everyCaptionIsExplainedAtTheRowAndInTheManual()
{
    Columns c;
    QSet<QString> tips;
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        const QString tip = c.box(qname(row.checkName()))->toolTip();
        QVERIFY2(tip.size() > 20, row.checkName().c_str());
        tips.insert(tip);
        if (row.hasWrongBox()) {
            QVERIFY(c.box(qname(row.wrongName()))->toolTip().startsWith(QStringLiteral("Wrong: ")));
        }
    }
    QCOMPARE(tips.size(), int(kw::filtration::kFilterRowCount));
    QVERIFY(!c.box(QStringLiteral("chkSTTWrong"))->toolTip().isEmpty());

    // The manual laid out beside the program has a row of its table for each option, and the
    // Filtration section leads to it.
    const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/../app/help/");
    QFile page(help + QStringLiteral("filters.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        const QString caption = QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
        QVERIFY2(
            manual.contains(QStringLiteral("<tr><td>") + caption.toHtmlEscaped() + QStringLiteral("</td>")),
            qPrintable(caption));
    }
    QFile index(help + QStringLiteral("index.html"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    QVERIFY(index.readAll().contains("href=\"filters.html\""));
}

void FilterColumnTest::aRowFollowsItsCheckBox_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QStringList>("followers");
    QTest::newRow("Odd Count") << "SJSS" << QStringList{"txtSJSS", "cmdSJSS", "chkSJSSWrong"};
    QTest::newRow("Adv Numbers") << "SRedN" << QStringList{"txtSRedN", "cmdSRedN", "chkSRedNWrong"};
    QTest::newRow("Delete Past Num(>=4)") << "SHisR4" << QStringList{"cmbSHisR4", "chkSHisR4Wrong"};
    QTest::newRow("Number Units") << "SRedW" << QStringList{"txtSRedW", "cmdSRedW"};
}

void FilterColumnTest::aRowFollowsItsCheckBox()
{
    QFETCH(QString, mnemonic);
    QFETCH(QStringList, followers);
    Columns c;
    const auto enabled = [&] {
        QList<bool> states;
        for (const QString& name : followers) {
            states.append(c.find<QWidget>(name)->isEnabled());
        }
        return states;
    };
    QCOMPARE(enabled(), QList<bool>(followers.size(), false));
    QTest::mouseClick(c.box(QStringLiteral("chk") + mnemonic), Qt::LeftButton);
    QCOMPARE(enabled(), QList<bool>(followers.size(), true));

    // Switching the row off keeps its value.
    if (auto* edit = c.filter->findChild<QLineEdit*>(QStringLiteral("txt") + mnemonic)) {
        edit->setText(QStringLiteral("2,3"));
    }
    QTest::mouseClick(c.box(QStringLiteral("chk") + mnemonic), Qt::LeftButton);
    QCOMPARE(enabled(), QList<bool>(followers.size(), false));
    if (auto* edit = c.filter->findChild<QLineEdit*>(QStringLiteral("txt") + mnemonic)) {
        QCOMPARE(edit->text(), QStringLiteral("2,3"));
    }
}

void FilterColumnTest::setOffersTheValuesOfTheRow_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("written");

    QTest::newRow("Odd Count, Invert") << "SJSS"
                                       << "2,3"
                                       << "cmdFan"
                                       << "Odd Count Option"
                                       << "Odd Count Option" << range(0, 6) << "" << 1 << "0,1,4,5,6";
    QTest::newRow("Sum for 49, Select 100 to 120 besides 30")
        << "SSum"
        << "30"
        << "RzButton1 100 120"
        << "Sum Option"
        << "Sum Option" << range(21, 279) << "" << 1 << "30," + range(100, 120);
    QTest::newRow("Serial Num Count, All")
        << "SLianHS"
        << ""
        << "cmdAll"
        << "Serial Number Count Option"
        << "Serial Number Count Option" << range(0, 6) << "1" << 1 << "0,2,3,4,5,6";
    QTest::newRow("a disabled value named in the text stays checked")
        << "SLianHS"
        << "1,2"
        << "cmdFan"
        << "Serial Number Count Option"
        << "Serial Number Count Option" << range(0, 6) << "1" << 1 << "0,1,3,4,5,6";
    QTest::newRow("Same Units Count for 49")
        << "STongWS"
        << ""
        << "cmdAll"
        << "Same Units Count Option"
        << "Same Units Number Count Option" << range(0, 6) << "1" << 1 << "0,2,3,4,5,6";
    QTest::newRow("Sum of R[10] in four columns, Clear")
        << "SWHe"
        << "5,53"
        << "cmdClear"
        << "Sum of Remainder[10] Option"
        << "Sum of Remainder[10] Option" << range(2, 53) << "" << 4 << "";
    QTest::newRow("2/012 Count") << "SC3Y2"
                                 << ""
                                 << ""
                                 << "2 Type Count Option"
                                 << "2 Type Count Option" << range(0, 5) << "" << 1 << "";
    QTest::newRow("Min. Number: its own caption, three columns, a backward range selects nothing")
        << "SZXM"
        << ""
        << "RzButton1 40 30"
        << "Min. Number Option"
        << "Min. Number Option" << range(1, 44) << "" << 3 << "";
    QTest::newRow("a value outside the list is dropped")
        << "SAC"
        << "3,99"
        << ""
        << "AC Value Option"
        << "AC Value Option" << range(0, 10) << "" << 1 << "3";
}

void FilterColumnTest::setOffersTheValuesOfTheRow()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, text);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, values);
    QFETCH(QString, disabled);
    QFETCH(int, columns);
    QFETCH(QString, written);
    Columns c;
    c.switchOn(mnemonic);
    QLineEdit* edit = c.edit(QStringLiteral("txt") + mnemonic);
    edit->setText(text);

    workDialog<ValueListDialog>(
        c.find<QPushButton>(QStringLiteral("cmd") + mnemonic), [&](ValueListDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TfrmSum"));
            QCOMPARE(dialog->windowTitle(), caption);
            QCOMPARE(in<QLabel>(dialog, "labType")->text(), label);
            auto* list = in<QListWidget>(dialog, "chkListSum");
            QStringList shown;
            QStringList greyed;
            QStringList checked;
            QSet<int> lefts;
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                shown.append(item->text());
                if (!item->flags().testFlag(Qt::ItemIsEnabled)) {
                    greyed.append(item->text());
                }
                if (item->checkState() == Qt::Checked) {
                    checked.append(item->text());
                }
                lefts.insert(list->visualItemRect(item).left());
            }
            QCOMPARE(shown.join(QLatin1Char(',')), values);
            QCOMPARE(greyed.join(QLatin1Char(',')), disabled);
            QCOMPARE(lefts.size(), columns);
            QStringList named = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
            named.removeIf([&shown](const QString& value) { return !shown.contains(value); });
            QCOMPARE(checked, named);
            auto* from = in<QComboBox>(dialog, "cmbS1");
            auto* to = in<QComboBox>(dialog, "cmbS2");
            QCOMPARE(from->count(), list->count());
            QCOMPARE(from->currentText(), shown.constFirst());
            QCOMPARE(to->currentText(), shown.constLast());

            const QStringList parts = action.split(QLatin1Char(' '));
            if (parts.size() == 3) {
                from->setCurrentIndex(from->findText(parts[1]));
                to->setCurrentIndex(to->findText(parts[2]));
            }
            if (!action.isEmpty()) {
                click(dialog, parts[0].toLatin1().constData());
            }
            click(dialog, "cmdOK");
            QVERIFY(!dialog->isVisible());
        });
    QCOMPARE(edit->text(), written);
}

void FilterColumnTest::valueListCancelWritesNothing()
{
    Columns c;
    c.switchOn(QStringLiteral("SJSS"));
    c.edit(QStringLiteral("txtSJSS"))->setText(QStringLiteral("2"));
    ValueListDialog* first = nullptr;
    workDialog<ValueListDialog>(c.find<QPushButton>(QStringLiteral("cmdSJSS")), [&](ValueListDialog* dialog) {
        first = dialog;
        click(dialog, "cmdAll");
        click(dialog, "cmdCancel");
    });
    QCOMPARE(c.edit(QStringLiteral("txtSJSS"))->text(), QStringLiteral("2"));

    // The dialog is made once and shows the next row's values afresh.
    c.switchOn(QStringLiteral("SLJJShu"));
    workDialog<ValueListDialog>(
        c.find<QPushButton>(QStringLiteral("cmdSLJJShu")), [&](ValueListDialog* dialog) {
            QCOMPARE(dialog, first);
            QCOMPARE(itemTexts(in<QListWidget>(dialog, "chkListSum")).join(QLatin1Char(',')), range(1, 5));
            click(dialog, "cmdAll");
            click(dialog, "cmdOK");
        });
    QCOMPARE(c.edit(QStringLiteral("txtSLJJShu"))->text(), range(1, 5));
    // A list longer than its edit reads whole in the tooltip, its runs as ranges.
    QCOMPARE(c.edit(QStringLiteral("txtSLJJShu"))->toolTip(), QStringLiteral("1-5"));
    c.edit(QStringLiteral("txtSJSS"))->setText(QStringLiteral("0,2,3,4"));
    QCOMPARE(c.edit(QStringLiteral("txtSJSS"))->toolTip(), QStringLiteral("0,2-4"));
}

void FilterColumnTest::keyFiltersLetOnlyValuesThrough_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("value edit") << "txtSJSS"
                                << "1a2, 3;x-\b4"
                                << "12,34";
    QTest::newRow("a range keeps its hyphen") << "txtSSum"
                                              << "120-180"
                                              << "120-180";
    QTest::newRow("values and ranges") << "txtSJSS"
                                       << "1,3,5-7"
                                       << "1,3,5-7";
    QTest::newRow("Sum edit") << "txtSSum"
                              << "100,1 2"
                              << "100,12";
    QTest::newRow("golden numbers") << "txtSFZDJ"
                                    << "01,0x2|2-3"
                                    << "01,022-3";
    QTest::newRow("digits: 1 then 3") << "txtDMSZ"
                                      << "13"
                                      << "1";
    QTest::newRow("digits: 1 , 3") << "txtDMSZ"
                                   << "1,3"
                                   << "1,3";
    QTest::newRow("digits: doubled comma, letters") << "txtDMSZ"
                                                    << "1,,a3"
                                                    << "1,3";
    QTest::newRow("digits: no hyphen") << "txtDMSZ"
                                       << "1-3"
                                       << "1";
    QTest::newRow("digits: backspace") << "txtDMSZ"
                                       << "1\b2"
                                       << "2";
}

void FilterColumnTest::keyFiltersLetOnlyValuesThrough()
{
    QFETCH(QString, edit);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    Columns c;
    if (edit == QStringLiteral("txtDMSZ")) {
        c.switchOn(QStringLiteral("SRedW"));
        QString typed;
        workDialog<NumberUnitsDialog>(c.find<QPushButton>(QStringLiteral("cmdSRedW")),
                                      [&](NumberUnitsDialog* dialog) {
                                          auto* digits = in<QLineEdit>(dialog, "txtDMSZ");
                                          QTest::keyClicks(digits, keys);
                                          typed = digits->text();
                                      });
        QCOMPARE(typed, text);
        return;
    }
    QLineEdit* target = edit == QStringLiteral("txtSFZDJ") ? child<QLineEdit>(c.select, edit) : c.edit(edit);
    // The golden-number edit is read-only; the filter must stop what typing could bring in.
    target->setReadOnly(false);
    target->setEnabled(true);
    QTest::keyClicks(target, keys);
    QCOMPARE(target->text(), text);
}

void FilterColumnTest::aFieldTakesRangesAndSaysAtTheFieldWhatItCannotRead()
{
    Columns c;
    c.switchOn(QStringLiteral("SSum"));
    QLineEdit* sum = c.edit(QStringLiteral("txtSSum"));
    auto* problem = c.find<QLabel>(QStringLiteral("filterFieldProblem"));
    const auto type = [&](const QString& keys) {
        sum->selectAll();
        QTest::keyClicks(sum, keys);
        QTest::keyClick(sum, Qt::Key_Return);
    };

    // What its tooltip shows, it takes.
    type(QStringLiteral("120-180"));
    QCOMPARE(sum->text(), QStringLiteral("120-180"));
    QVERIFY(!problem->isVisible());
    QVERIFY(sum->styleSheet().isEmpty());
    QCOMPARE(sum->toolTip(), QStringLiteral("120-180"));
    const std::optional<FilterOptions> checked = c.filter->checkedOptions();
    QVERIFY(checked.has_value());
    QCOMPARE((*checked)[*kw::filtration::findFilterRow("SSum")].text, std::string("120-180"));

    // What it cannot read is said at the field, and the options are not handed out.
    const QString beyond = QStringLiteral("Sum takes 21-279 in this game: 120180 is not one of them.");
    type(QStringLiteral("120180"));
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), beyond);
    QCOMPARE(sum->toolTip(), beyond);
    QVERIFY(!sum->styleSheet().isEmpty());
    auto* pages = c.find<QTabWidget>(QStringLiteral("RzPageControl1"));
    pages->setCurrentIndex(2);
    QVERIFY(!c.filter->checkedOptions().has_value());
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(c.folder.messages().isEmpty());

    // Put right, the field is read again as it is typed; a row switched off is not judged.
    sum->selectAll();
    QTest::keyClicks(sum, QStringLiteral("150"));
    QVERIFY(!problem->isVisible());
    type(QStringLiteral("180-120"));
    QCOMPARE(problem->text(), QStringLiteral("Sum: the range 180-120 runs backwards; write 120-180."));
    c.box(QStringLiteral("chkSSum"))->setChecked(false);
    QVERIFY(!problem->isVisible());
    QVERIFY(c.filter->checkedOptions().has_value());

    // Options opened from a file are judged as they come.
    FilterOptions opened;
    opened[*kw::filtration::findFilterRow("SJSS")] = {true, false, "02", 0};
    c.filter->setOptions(opened);
    QCOMPARE(problem->text(), QStringLiteral("Odd Count: write 2, not 02."));

    // A range goes into a filter file as it was typed; the lists of today's form as they always did.
    c.filter->resetFilterOptions();
    c.switchOn(QStringLiteral("SSum"));
    sum->setText(QStringLiteral("120-180"));
    c.switchOn(QStringLiteral("SJSS"));
    c.edit(QStringLiteral("txtSJSS"))->setText(QStringLiteral("2,3"));
    c.chosenFile = c.folder.file(QStringLiteral("ranges.sfl"));
    c.trigger("pMnuS2SaveFlt");
    QFile written(c.chosenFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.contains("\r\ntxtSJSS:2,3\r\n"));
    QVERIFY(bytes.contains("\r\ntxtSSum:120-180\r\n"));
    c.filter->resetFilterOptions();
    c.trigger("pMnuS2OpenFlt");
    QCOMPARE(sum->text(), QStringLiteral("120-180"));
    QVERIFY(!problem->isVisible());
}

void FilterColumnTest::numberUnitsEntriesRoundTrip()
{
    Columns c;
    c.switchOn(QStringLiteral("SRedW"));
    QLineEdit* units = c.edit(QStringLiteral("txtSRedW"));
    auto* set = c.find<QPushButton>(QStringLiteral("cmdSRedW"));
    workDialog<NumberUnitsDialog>(set, [&](NumberUnitsDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TfrmDMSet"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Number Units Option"));
        QCOMPARE(in<QPushButton>(dialog, "cmdOK")->text(), QStringLiteral("OK"));
        QTest::keyClicks(in<QLineEdit>(dialog, "txtDMSZ"), QStringLiteral("1,3"));
        for (const char* name : {"chkSDMSZ0", "chkSDMSZ2", "chkSDMSZWrong"}) {
            in<QCheckBox>(dialog, name)->setChecked(true);
        }
        click(dialog, "cmdDMSZADD");
        QCOMPARE(itemTexts(in<QListWidget>(dialog, "lstDMSZ")), QStringList{QStringLiteral("1,3|02-W")});
        QVERIFY(in<QLineEdit>(dialog, "txtDMSZ")->text().isEmpty());
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            QVERIFY(!box->isChecked());
        }
        QTest::keyClicks(in<QLineEdit>(dialog, "txtDMSZ"), QStringLiteral("5"));
        in<QCheckBox>(dialog, "chkSDMSZ1")->setChecked(true);
        click(dialog, "cmdDMSZADD");
        click(dialog, "cmdOK");
    });
    QCOMPARE(units->text(), QStringLiteral("1,3|02-W;5|1;"));
    QVERIFY(c.filter->findChildren<NumberUnitsDialog*>().isEmpty());

    // Reopened, the entries are listed; a click puts one back into the inputs for Change.
    workDialog<NumberUnitsDialog>(set, [&](NumberUnitsDialog* dialog) {
        auto* list = in<QListWidget>(dialog, "lstDMSZ");
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("1,3|02-W"), QStringLiteral("5|1")}));
        clickItem(list, 0);
        QCOMPARE(in<QLineEdit>(dialog, "txtDMSZ")->text(), QStringLiteral("1,3"));
        QStringList ticked;
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->isChecked()) {
                ticked.append(box->objectName());
            }
        }
        ticked.sort();
        QCOMPARE(ticked, (QStringList{QStringLiteral("chkSDMSZ0"), QStringLiteral("chkSDMSZ2"),
                                      QStringLiteral("chkSDMSZWrong")}));
        clickItem(list, 1);
        QVERIFY(!in<QCheckBox>(dialog, "chkSDMSZWrong")->isChecked());
        in<QCheckBox>(dialog, "chkSDMSZ1")->setChecked(false);
        in<QCheckBox>(dialog, "chkSDMSZ6")->setChecked(true);
        click(dialog, "cmdDMSZModify");
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("1,3|02-W"), QStringLiteral("5|6")}));
        QVERIFY(in<QLineEdit>(dialog, "txtDMSZ")->text().isEmpty());
        clickItem(list, 0);
        click(dialog, "cmdDMSZDelete");
        QCOMPARE(itemTexts(list), QStringList{QStringLiteral("5|6")});
        click(dialog, "cmdCancel2");
    });
    QCOMPARE(units->text(), QStringLiteral("1,3|02-W;5|1;"));

    workDialog<NumberUnitsDialog>(set, [&](NumberUnitsDialog* dialog) {
        click(dialog, "cmdDMSZClear");
        QCOMPARE(in<QListWidget>(dialog, "lstDMSZ")->count(), 0);
        click(dialog, "cmdOK");
    });
    QVERIFY(units->text().isEmpty());
    QVERIFY(c.folder.messages().isEmpty());
}

void FilterColumnTest::numberUnitsRefusals()
{
    Columns c;
    c.switchOn(QStringLiteral("SRedW"));
    // Nine entries, the last of them without its closing ";".
    QLineEdit* units = c.edit(QStringLiteral("txtSRedW"));
    units->setText(QStringLiteral("0|1;1|1;2|1;3|1;4|1;5|1;6|1;7|1;8|1"));
    QStringList listed;
    workDialog<NumberUnitsDialog>(c.find<QPushButton>(QStringLiteral("cmdSRedW")),
                                  [&](NumberUnitsDialog* dialog) {
                                      auto* list = in<QListWidget>(dialog, "lstDMSZ");
                                      auto* digits = in<QLineEdit>(dialog, "txtDMSZ");
                                      QCOMPARE(list->count(), 9);
                                      in<QCheckBox>(dialog, "chkSDMSZ1")->setChecked(true);
                                      click(dialog, "cmdDMSZADD");
                                      QTest::keyClicks(digits, QStringLiteral("9"));
                                      in<QCheckBox>(dialog, "chkSDMSZ1")->setChecked(false);
                                      click(dialog, "cmdDMSZADD");
                                      in<QCheckBox>(dialog, "chkSDMSZ1")->setChecked(true);
                                      click(dialog, "cmdDMSZADD");
                                      QCOMPARE(list->count(), 10);
                                      // The list is full: Add refuses, Change still works.
                                      QTest::keyClicks(digits, QStringLiteral("9"));
                                      in<QCheckBox>(dialog, "chkSDMSZ2")->setChecked(true);
                                      click(dialog, "cmdDMSZADD");
                                      QCOMPARE(list->count(), 10);
                                      QCOMPARE(digits->text(), QStringLiteral("9"));
                                      list->setCurrentRow(0);
                                      click(dialog, "cmdDMSZModify");
                                      listed = itemTexts(list);
                                      click(dialog, "cmdOK");
                                  });
    QCOMPARE(c.folder.messages(), (QStringList{kEnterDigits, kSetCounts, kTooManyEntries}));
    QCOMPARE(listed.size(), 10);
    QCOMPARE(listed.constFirst(), QStringLiteral("9|2"));
    QCOMPARE(units->text(), QStringLiteral("9|2;1|1;2|1;3|1;4|1;5|1;6|1;7|1;8|1;9|1;"));
}

void FilterColumnTest::advNumbersOpensTheGoldenNumberDialog()
{
    Columns c;
    for (int n = 1; n <= 8; ++n) {
        QTest::mouseClick(child<kw::app::NumberPanel>(c.select, QStringLiteral("pnSRed%1").arg(n)),
                          Qt::LeftButton);
    }
    c.switchOn(QStringLiteral("SRedN"));
    workDialog<kw::app::GoldenNumberDialog>(
        c.find<QPushButton>(QStringLiteral("cmdSRedN")), [&](kw::app::GoldenNumberDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Advanced Numbers Option"));
            QVERIFY(!child<kw::app::NumberPanel>(dialog, QStringLiteral("pnSRed9"))->isEnabled());
            for (const int n : {1, 2}) {
                QTest::mouseClick(child<kw::app::NumberPanel>(dialog, QStringLiteral("pnSRed%1").arg(n)),
                                  Qt::LeftButton);
            }
            click(dialog, "cmdAdd");
            click(dialog, "cmdOK");
        });
    QCOMPARE(c.edit(QStringLiteral("txtSRedN"))->text(), QStringLiteral("01,02|2-3"));
    QVERIFY(child<QLineEdit>(c.select, QStringLiteral("txtSFZDJ"))->text().isEmpty());

    // The dialog shows the groups of the row's condition; Cancel leaves the row as it was.
    workDialog<kw::app::GoldenNumberDialog>(
        c.find<QPushButton>(QStringLiteral("cmdSRedN")), [&](kw::app::GoldenNumberDialog* dialog) {
            QCOMPARE(itemTexts(in<QListWidget>(dialog, "lstView")), QStringList{QStringLiteral("01,02|2-3")});
            click(dialog, "cmdClear");
            click(dialog, "cmdCancel");
        });
    QCOMPARE(c.edit(QStringLiteral("txtSRedN"))->text(), QStringLiteral("01,02|2-3"));

    // A condition that cannot be read (a filter file written by hand) is edited afresh.
    c.edit(QStringLiteral("txtSRedN"))->setText(QStringLiteral("01,02|x"));
    workDialog<kw::app::GoldenNumberDialog>(c.find<QPushButton>(QStringLiteral("cmdSRedN")),
                                            [&](kw::app::GoldenNumberDialog* dialog) {
                                                QCOMPARE(in<QListWidget>(dialog, "lstView")->count(), 0);
                                                click(dialog, "cmdCancel");
                                            });
    QCOMPARE(c.edit(QStringLiteral("txtSRedN"))->text(), QStringLiteral("01,02|x"));
}

void FilterColumnTest::aFilterFileRestoresExactlyTheRows()
{
    Columns c;
    c.chosenFile = c.folder.file(QStringLiteral("odd"));
    c.switchOn(QStringLiteral("SJSS"));
    c.edit(QStringLiteral("txtSJSS"))->setText(QStringLiteral("2,3"));
    c.box(QStringLiteral("chkSJSSWrong"))->setChecked(true);
    c.switchOn(QStringLiteral("SHisR4"));
    c.find<QComboBox>(QStringLiteral("cmbSHisR4"))->setCurrentIndex(12);
    c.edit(QStringLiteral("txtSRedW"))->setText(QStringLiteral("1,3|02-W;"));
    c.box(QStringLiteral("chkSTTWrong"))->setChecked(true);
    c.find<QSpinBox>(QStringLiteral("txtSTTWrong"))->setValue(5);
    // A value that is no plain ASCII goes to the file as one byte and comes back the same.
    c.edit(QStringLiteral("txtSAC"))->setText(QStringLiteral("7\u00e9"));
    const FilterOptions saved = c.filter->options();
    c.trigger("pMnuS2SaveFlt");

    const QString file = c.folder.file(QStringLiteral("odd.sfl"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith(
        "Falconridge\r\n49\r\nchkSTTWrong:True\r\ntxtSTTWrong:5\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\n"));
    QVERIFY(bytes.contains("\r\ntxtSAC:7\xe9\r\n"));

    // Everything changed, then opened again.
    c.filter->resetFilterOptions();
    c.switchOn(QStringLiteral("SAC"));
    c.switchOn(QStringLiteral("SC3Y0"));
    c.edit(QStringLiteral("txtSC3Y0"))->setText(QStringLiteral("1"));
    c.find<QComboBox>(QStringLiteral("cmbSHisR4"))->setCurrentIndex(0);
    c.find<QSpinBox>(QStringLiteral("txtSTTWrong"))->setValue(9);
    c.chosenFile = file;
    c.trigger("pMnuS2OpenFlt");
    QVERIFY(c.filter->options() == saved);
    QVERIFY(c.edit(QStringLiteral("txtSJSS"))->isEnabled());
    QVERIFY(c.box(QStringLiteral("chkSJSSWrong"))->isEnabled());
    QVERIFY(c.find<QComboBox>(QStringLiteral("cmbSHisR4"))->isEnabled());
    QVERIFY(!c.edit(QStringLiteral("txtSAC"))->isEnabled());
    QVERIFY(!c.edit(QStringLiteral("txtSC3Y0"))->isEnabled());
    QCOMPARE(c.edit(QStringLiteral("txtSAC"))->text(), QStringLiteral("7\u00e9"));
    QCOMPARE(c.dialogTitles, (QStringList{QStringLiteral("Save Filter"), QStringLiteral("Open Filter")}));

    // Saving over the file asks first; Cancel keeps the file.
    c.chosenFile = file;
    c.filter->resetFilterOptions();
    c.folder.answerConfirmations(false);
    c.trigger("pMnuS2SaveFlt");
    QCOMPARE(c.folder.messages(), QStringList{QStringLiteral(
                                      "A file already exists there. \nDo you really want to replace it?  ")});
    QFile unchanged(file);
    QVERIFY(unchanged.open(QIODevice::ReadOnly));
    QCOMPARE(unchanged.readAll(), bytes);
}

void FilterColumnTest::openingRefusesOtherGamesAndFileErrors()
{
    Columns c;
    c.switchOn(QStringLiteral("SJSS"));
    c.edit(QStringLiteral("txtSJSS"))->setText(QStringLiteral("2,3"));
    c.chosenFile = c.folder.file(QStringLiteral("filter.sfl"));
    c.trigger("pMnuS2SaveFlt");

    // A file that cannot be read changes nothing.
    const FilterOptions before = c.filter->options();
    c.chosenFile = c.folder.file(QStringLiteral("missing.sfl"));
    c.trigger("pMnuS2OpenFlt");
    QCOMPARE(c.folder.messages().size(), 1);
    QVERIFY(c.folder.messages().constFirst().startsWith(QStringLiteral("Cannot open ")));
    QVERIFY(c.filter->options() == before);

    // Nor does a file that cannot be written.
    c.folder.clearMessages();
    c.chosenFile = c.folder.file(QStringLiteral("no/such/folder/filter.sfl"));
    c.trigger("pMnuS2SaveFlt");
    QCOMPARE(c.folder.messages().size(), 1);
    QVERIFY(c.folder.messages().constFirst().startsWith(QStringLiteral("Cannot write ")));

    // A file of another game leaves the options reset.
    c.folder.clearMessages();
    c.filter->setBallCount(42);
    c.chosenFile = c.folder.file(QStringLiteral("filter.sfl"));
    c.trigger("pMnuS2OpenFlt");
    QCOMPARE(c.folder.messages(), QStringList{kWrongGame});
    QVERIFY(!c.box(QStringLiteral("chkSJSS"))->isChecked());
    QVERIFY(c.edit(QStringLiteral("txtSJSS"))->text().isEmpty());
    QVERIFY(!c.edit(QStringLiteral("txtSJSS"))->isEnabled());
}

void FilterColumnTest::resetKeepsTheWindowsAndTheTolerance()
{
    Columns c;
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        c.box(qname(row.checkName()))->setChecked(true);
        if (row.hasWrongBox()) {
            c.box(qname(row.wrongName()))->setChecked(true);
        }
        if (row.kind != FilterRowKind::PastDraws) {
            c.edit(qname(row.editName()))->setText(QStringLiteral("1"));
        }
    }
    c.box(QStringLiteral("chkSTTWrong"))->setChecked(true);
    c.find<QSpinBox>(QStringLiteral("txtSTTWrong"))->setValue(7);
    c.find<QComboBox>(QStringLiteral("cmbSHisR3"))->setCurrentIndex(14);

    c.trigger("pMnuS2Clear");
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        QVERIFY(!c.box(qname(row.checkName()))->isChecked());
        if (row.hasWrongBox()) {
            QVERIFY(!c.box(qname(row.wrongName()))->isChecked());
            QVERIFY(!c.box(qname(row.wrongName()))->isEnabled());
        }
        if (row.kind != FilterRowKind::PastDraws) {
            QVERIFY(c.edit(qname(row.editName()))->text().isEmpty());
            QVERIFY(!c.edit(qname(row.editName()))->isEnabled());
        }
    }
    QVERIFY(!c.box(QStringLiteral("chkSTTWrong"))->isChecked());
    QCOMPARE(c.find<QSpinBox>(QStringLiteral("txtSTTWrong"))->value(), 7);
    QCOMPARE(c.find<QComboBox>(QStringLiteral("cmbSHisR3"))->currentText(), QStringLiteral("15"));
    QCOMPARE(c.find<QComboBox>(QStringLiteral("cmbSHisR6"))->currentText(), QStringLiteral("60"));
}

QTEST_MAIN(FilterColumnTest)
#include "filtercolumn_test.moc"
