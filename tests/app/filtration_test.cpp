#include "app/common/appcontext.h"
#include "app/common/progresswindow.h"
#include "app/filtration/goldennumberdialog.h"
#include "app/filtration/numberpanel.h"
#include "app/filtration/resultpagemodel.h"
#include "app/filtration/selectcolumn.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/filtrationpanel.h"
#include "filtrationprogram.h"
#include "guitest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using kw::app::AppContext;
using kw::app::FiltrationPanel;
using kw::app::MainWindow;
using kw::app::NumberPanel;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::testing::Program;
using kw::testing::records;

namespace {

const QString kPoolTooSmall = QStringLiteral("The count of selected numbers shouldn't be less than 7. ");
const QString kWheelPool = QStringLiteral("Please select 7-33 numbers when using a wheel.");
const QString kResultTooSmall =
    QStringLiteral("The result holds fewer combinations than the number of random draws asked for.");

/// In the golden-number dialog: the group 01,02|2-2, then OK.
void addBothOfOneAndTwo(kw::app::GoldenNumberDialog* dialog)
{
    for (const int n : {1, 2}) {
        QTest::mouseClick(child<NumberPanel>(dialog, QStringLiteral("pnSRed%1").arg(n)), Qt::LeftButton);
    }
    child<QSpinBox>(dialog, QStringLiteral("txtSBC1"))->setValue(2);
    child<QSpinBox>(dialog, QStringLiteral("txtSBC2"))->setValue(2);
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdAdd")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
}

} // namespace

class FiltrationTest : public QObject {
    Q_OBJECT

private slots:
    void thePoolFollowsTheGame();
    void eachGameKeepsItsOwnPoolFiltersAndResult();
    void clicksToggleNumbersAndCount();
    void makeDrawsANewPoolAndKeepsTheMode();
    void theModesOfBothPagesActAsOneGroup();
    void selectShowsProgressAndPublishesTheResult();
    void selectProducesEachMode_data();
    void selectProducesEachMode();
    void refusalsLeaveTheResultAsItWas_data();
    void refusalsLeaveTheResultAsItWas();
    void wheelReadsItsTableAndAMissingTableKeepsTheResult();
    void goldenNumberDialogBuildsTheCondition();
    void goldenNumberDialogShowsTheCurrentGroups();
    void setOpensTheDialogOnThePool();
    void goldenNumWithoutAGroupSaysSoAndItsBoxOpensTheDialog();
    void pagingFollowsTheResultCount_data();
    void pagingFollowsTheResultCount();
    void nextStopsOnTheLastPage();
    void enterClampsTheTypedPage();
    void aRecordShowsItsPositionAndNumbers();
    void theResultPageSortsByTheValuesBehindItsTexts();
};

void FiltrationTest::thePoolFollowsTheGame()
{
    Program p;
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 0"));
    QCOMPARE(p.find<QLabel>(QStringLiteral("labSRCount"))->y(), 4 * 24 + 96);
    QVERIFY(p.number(49)->isVisible());
    for (int n = 50; n <= 60; ++n) {
        QVERIFY(!p.number(n)->isVisible());
    }
    QCOMPARE(p.number(11)->pos() - p.number(1)->pos(), QPoint(0, 24));
    QCOMPARE(p.number(2)->pos() - p.number(1)->pos(), QPoint(24, 0));
    QCOMPARE(p.number(1)->size(), QSize(22, 22));
    QCOMPARE(p.window->findChild<NumberPanel*>(QStringLiteral("pnSRed1")), p.number(1));

    p.clickNumber(5);
    QCOMPARE(p.number(5)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(p.number(5)->palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(p.number(6)->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(p.number(6)->palette().color(QPalette::Window), QColor(218, 215, 208));

    p.panel->resetPool(42);
    QVERIFY(!p.number(5)->isSelected());
    QVERIFY(!p.number(43)->isVisible());
    QCOMPARE(p.find<QLabel>(QStringLiteral("labSRCount"))->y(), 4 * 24 + 96);
    p.panel->resetPool(60);
    QCOMPARE(p.find<QLabel>(QStringLiteral("labSRCount"))->y(), 5 * 24 + 96);
}

void FiltrationTest::eachGameKeepsItsOwnPoolFiltersAndResult()
{
    using kw::testing::makeDraw;
    Program p({makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6})},
              {{kw::testing::makeGame(2, "TEST59", "Test Lotto 6/59", 59),
                {makeDraw("2024-01-04", {50, 51, 52, 53, 54, 55})}}});
    const auto box = [&p](const char* name) { return p.find<QCheckBox>(QLatin1String(name)); };
    const auto edit = [&p](const char* name) { return p.find<QLineEdit>(QLatin1String(name)); };
    const auto allWithin = [&p](int from, int to) {
        for (const kw::Combination& record : p.resultRecords()) {
            if (record.front() < from || record.back() > to) {
                return false;
            }
        }
        return true;
    };

    // Lotto 6/49: a pool, golden numbers, a filter row and a result of 28 combinations.
    p.choosePool(1, 8);
    p.panel->selectColumn()->setGoldenCondition(*kw::filtration::GoldenCondition::parse("01,02|1-2"));
    box("chkSJSS")->setChecked(true);
    edit("txtSJSS")->setText(QStringLiteral("2,3"));
    QVERIFY(p.select());
    const QByteArray of49 = p.resultBytes();
    QCOMPARE(p.text("labTotalS"), QStringLiteral("28"));

    // Lotto 6/59 shows none of it: not 6/49's tickets for its draws, nor 6/49's filter settings.
    p.switchTo("TEST59");
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 0"));
    QVERIFY(p.number(59)->isVisible());
    QVERIFY(p.panel->selectColumn()->goldenCondition().empty());
    QVERIFY(edit("txtSFZDJ")->text().isEmpty());
    QVERIFY(!box("chkSJSS")->isChecked());
    QVERIFY(edit("txtSJSS")->text().isEmpty());
    QCOMPARE(p.text("labTotalS"), QStringLiteral("0"));
    QCOMPARE(p.grid()->model()->rowCount(), 0);
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSGotoPage"))->isEnabled());
    QVERIFY(!QFile::exists(p.combinationFile()));
    p.click("cmdSCheck");
    QCOMPARE(p.folder.messages(),
             QStringList{QStringLiteral("The result is empty: make combinations with Select >> first.")});
    p.folder.clearMessages();

    // A result of 6/59's own: 50..57.
    p.choosePool(50, 57);
    box("chkSZDM")->setChecked(true);
    edit("txtSZDM")->setText(QStringLiteral("55-59"));
    QVERIFY(p.select());
    QVERIFY(allWithin(50, 57));
    const QByteArray of59 = p.resultBytes();

    // Back on 6/49, all of its work is as it was left, and back on 6/59 all of that one's.
    p.switchTo("TEST49");
    QCOMPARE(p.panel->selectColumn()->pool(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 8"));
    QCOMPARE(edit("txtSFZDJ")->text(), QStringLiteral("01,02|1-2"));
    QVERIFY(box("chkSJSS")->isChecked());
    QVERIFY(edit("txtSJSS")->isEnabled());
    QCOMPARE(edit("txtSJSS")->text(), QStringLiteral("2,3"));
    QVERIFY(!box("chkSZDM")->isChecked());
    QCOMPARE(p.resultBytes(), of49);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("28"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 02 03 04 05 06"));
    QVERIFY(!p.number(50)->isVisible());

    p.switchTo("TEST59");
    QCOMPARE(p.panel->selectColumn()->pool(), (std::vector<int>{50, 51, 52, 53, 54, 55, 56, 57}));
    QCOMPARE(edit("txtSZDM")->text(), QStringLiteral("55-59"));
    QCOMPARE(p.resultBytes(), of59);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("28"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  50 51 52 53 54 55"));
    QVERIFY(p.folder.messages().isEmpty());

    // What was set aside lives no longer than the window.
    p.window.reset();
    QVERIFY(QDir(p.context->paths().dataDir()).entryList({QStringLiteral("zhtemp*")}, QDir::Files).isEmpty());
}

void FiltrationTest::clicksToggleNumbersAndCount()
{
    Program p;
    p.clickNumber(7);
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 1"));
    p.clickNumber(7);
    QVERIFY(!p.number(7)->isSelected());
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 0"));
    p.click("cmdSRedAll");
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 49"));
    p.clickNumber(7);
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 48"));
    p.click("cmdSRedReset");
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 0"));
    QVERIFY(!p.number(1)->isSelected());
}

void FiltrationTest::makeDrawsANewPoolAndKeepsTheMode()
{
    Program p;
    p.find<QRadioButton>(QStringLiteral("rdoSFZDJ"))->click();
    p.choosePool(1, 40);
    p.click("cmdSRandom");
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 12"));
    int selected = 0;
    for (int n = 1; n <= 49; ++n) {
        selected += p.number(n)->isSelected() ? 1 : 0;
    }
    QCOMPARE(selected, 12);
    QCOMPARE(p.text("labSType"), QStringLiteral("Golden Num"));
}

void FiltrationTest::theModesOfBothPagesActAsOneGroup()
{
    Program p;
    QCOMPARE(p.text("labSType"), QStringLiteral("All"));
    QVERIFY(p.find<QRadioButton>(QStringLiteral("rdoSQZH"))->isChecked());
    QVERIFY(!p.find<QCheckBox>(QStringLiteral("chkSJG"))->isEnabled());

    const auto checkedModes = [&p] {
        QStringList names;
        for (const char* name : {"rdoSQZH", "rdoSFZDJ", "rdoSRandom", "rdoSRandom2", "rdoSXZJZ"}) {
            if (p.find<QRadioButton>(QLatin1String(name))->isChecked()) {
                names.append(QLatin1String(name));
            }
        }
        return names;
    };
    using kw::filtration::SelectionMode;
    const struct {
        const char* name;
        QString caption;
        SelectionMode mode;
    } clicks[] = {{"rdoSRandom2", QStringLiteral("Random Draws"), SelectionMode::RandomDraws},
                  {"rdoSQZH", QStringLiteral("All"), SelectionMode::All},
                  {"rdoSXZJZ", QStringLiteral("Wheel"), SelectionMode::Wheel},
                  {"rdoSRandom", QStringLiteral("Random"), SelectionMode::Random},
                  {"rdoSFZDJ", QStringLiteral("Golden Num"), SelectionMode::GoldenNum}};
    for (const auto& click : clicks) {
        p.find<QRadioButton>(QLatin1String(click.name))->click();
        QCOMPARE(p.text("labSType"), click.caption);
        QVERIFY(p.panel->selectColumn()->mode() == click.mode);
        QCOMPARE(checkedModes(), QStringList{QLatin1String(click.name)});
    }
    // Once Random Draws was chosen, "In Results" stays enabled.
    QVERIFY(p.find<QCheckBox>(QStringLiteral("chkSJG"))->isEnabled());

    // The note under the wheel types, in plain English.
    QStringList notes;
    for (const QLabel* label : p.find<QWidget>(QStringLiteral("pnS12"))->findChildren<QLabel*>()) {
        notes.append(label->text());
    }
    QCOMPARE(notes, (QStringList{QStringLiteral("With a wheel, we suggest"),
                                 QStringLiteral("using no other filters.")}));
}

void FiltrationTest::selectShowsProgressAndPublishesTheResult()
{
    Program p;
    p.choosePool(1, 7);
    QSignalSpy ended(p.panel, &FiltrationPanel::jobEnded);
    p.click("cmdSelect");
    auto* progress = child<kw::app::ProgressWindow>(p.window.get(), QStringLiteral("TfrmProcess"));
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->caption(), QStringLiteral("Selecting numbers..."));
    QVERIFY(!p.window->isEnabled());
    QVERIFY(ended.wait(10000));

    QVERIFY(p.window->isEnabled());
    QVERIFY(!progress->isVisible());
    QCOMPARE(progress->percent(), 100);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("7"));
    QCOMPARE(p.text("labSPage"), QStringLiteral("1"));
    QCOMPARE(p.grid()->model()->rowCount(), 7);
    QCOMPARE(p.cell(0, 0), QStringLiteral("1"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 02 03 04 05 06"));
    QCOMPARE(p.cell(1, 1), QStringLiteral("  01 02 03 04 05 07"));
    QCOMPARE(p.cell(6, 1), QStringLiteral("  02 03 04 05 06 07"));
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSGotoPage"))->isEnabled());
    // Seven combinations are one page: nothing before it, nothing after it.
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
    QVERIFY(p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"))->isEnabled());
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"))->text(), QStringLiteral("1"));
    QVERIFY(p.folder.messages().isEmpty());
}

void FiltrationTest::selectProducesEachMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("count");
    QTest::newRow("golden 01,02|2-2") << "rdoSFZDJ" << 8 << "01,02|2-2" << 15;
    QTest::newRow("golden 01,02|0-0;03|1-1") << "rdoSFZDJ" << 10 << "01,02|0-0;03|1-1" << 21;
    QTest::newRow("random with ten") << "rdoSRandom" << 10 << "" << 210;
    QTest::newRow("random draws, empty pool") << "rdoSRandom2" << 0 << "" << 20;
}

void FiltrationTest::selectProducesEachMode()
{
    QFETCH(QString, mode);
    QFETCH(int, poolSize);
    QFETCH(QString, condition);
    QFETCH(int, count);
    Program p;
    p.find<QRadioButton>(mode)->click();
    p.choosePool(1, poolSize);
    p.panel->selectColumn()->setGoldenCondition(
        *kw::filtration::GoldenCondition::parse(condition.toStdString()));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtSFZDJ"))->text(), condition);
    QVERIFY(p.select());
    QCOMPARE(p.text("labTotalS"), QString::number(count));
    const QByteArray bytes = p.resultBytes();
    QCOMPARE(bytes.size(), 6 * count);
    for (int i = 0; i < count; ++i) {
        for (int e = 0; e < 6; ++e) {
            const int number = static_cast<unsigned char>(bytes[6 * i + e]);
            QVERIFY(number >= 1 && number <= 49);
            QVERIFY(e == 0 || number > static_cast<unsigned char>(bytes[6 * i + e - 1]));
        }
    }
}

void FiltrationTest::refusalsLeaveTheResultAsItWas_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<bool>("inResults");
    QTest::addColumn<QString>("message");
    QTest::newRow("six numbers") << "rdoSQZH" << 6 << false << kPoolTooSmall;
    QTest::newRow("wheel of 34") << "rdoSXZJZ" << 34 << false << kWheelPool;
    QTest::newRow("in results above the count") << "rdoSRandom2" << 0 << true << kResultTooSmall;
}

void FiltrationTest::refusalsLeaveTheResultAsItWas()
{
    QFETCH(QString, mode);
    QFETCH(int, poolSize);
    QFETCH(bool, inResults);
    QFETCH(QString, message);
    Program p;
    p.choosePool(1, 7);
    QVERIFY(p.select());
    const QByteArray before = p.resultBytes();

    p.find<QRadioButton>(QStringLiteral("rdoSRandom2"))->click();
    p.find<QCheckBox>(QStringLiteral("chkSJG"))->setChecked(inResults);
    p.find<QRadioButton>(mode)->click();
    p.choosePool(1, poolSize);
    QVERIFY(!p.select());

    QCOMPARE(p.folder.messages(), QStringList{message});
    QCOMPARE(p.resultBytes(), before);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("7"));
    QCOMPARE(p.grid()->model()->rowCount(), 7);
    QVERIFY(p.window->isEnabled());
}

void FiltrationTest::wheelReadsItsTableAndAMissingTableKeepsTheResult()
{
    Program p;
    p.writeWheelTables(
        {{QStringLiteral("0765"), {QStringLiteral("010203040506")}},
         {QStringLiteral("0965"), {QStringLiteral("010203040506"), QStringLiteral("040506070809")}}});
    p.find<QRadioButton>(QStringLiteral("rdoSXZJZ"))->click();
    p.click("cmdSRedReset");
    for (const int n : {4, 9, 16, 25, 36, 41, 49, 3, 1}) {
        p.clickNumber(n);
    }
    QVERIFY(p.select());
    QCOMPARE(p.text("labTotalS"), QStringLiteral("2"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 03 04 09 16 25"));
    QCOMPARE(p.cell(1, 1), QStringLiteral("  09 16 25 36 41 49"));
    const QByteArray before = p.resultBytes();

    p.choosePool(1, 8);
    QVERIFY(p.select());
    QCOMPARE(p.folder.messages().size(), 1);
    QVERIFY2(p.folder.messages().front().contains(QStringLiteral("0865")),
             qPrintable(p.folder.messages().front()));
    QVERIFY(p.window->isEnabled());
    QCOMPARE(p.resultBytes(), before);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("2"));
    QCOMPARE(p.grid()->model()->rowCount(), 2);
}

void FiltrationTest::goldenNumberDialogBuildsTheCondition()
{
    GuiTestFolder folder;
    QWidget owner;
    kw::app::GoldenNumberDialog dialog(&owner);
    dialog.setBallCount(49);
    dialog.setPool({1, 2, 3, 7, 9, 11, 25});
    dialog.setCondition({});
    dialog.show();
    const auto written = [&dialog] { return QString::fromStdString(dialog.condition().text()); };

    const auto panel = [&dialog](int n) {
        return child<NumberPanel>(&dialog, QStringLiteral("pnSRed%1").arg(n));
    };
    const auto press = [&dialog](const char* name) {
        QTest::mouseClick(child<QPushButton>(&dialog, QLatin1String(name)), Qt::LeftButton);
    };
    auto* list = child<QListWidget>(&dialog, QStringLiteral("lstView"));
    auto* low = child<QSpinBox>(&dialog, QStringLiteral("txtSBC1"));
    auto* high = child<QSpinBox>(&dialog, QStringLiteral("txtSBC2"));
    QVERIFY(panel(3)->isEnabled());
    QVERIFY(!panel(4)->isEnabled());
    QVERIFY(!panel(50)->isVisible());
    QVERIFY(!child<QPushButton>(&dialog, QStringLiteral("cmdChange"))->isEnabled());

    press("cmdAdd");
    QCOMPARE(folder.messages(), QStringList{QStringLiteral("Please select at least one number.")});
    QCOMPARE(list->count(), 0);

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(panel(1), Qt::LeftButton);
        QTest::mouseClick(panel(2), Qt::LeftButton);
        press("cmdAdd");
    }
    // The second, identical group changed nothing: not even the panels were deselected.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("01,02|2-3"));
    QVERIFY(panel(1)->isSelected());
    high->setValue(4);
    press("cmdAdd");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("01,02|2-4"));
    QVERIFY(!panel(1)->isSelected());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    press("cmdDelete");
    QCOMPARE(list->count(), 1);

    low->setValue(5);
    QCOMPARE(high->value(), 5);
    high->setValue(1);
    QCOMPARE(low->value(), 1);

    // Rework the first group into 03,11,25|2-3 through Change, then add 07,09|0-1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(child<QPushButton>(&dialog, QStringLiteral("cmdChange"))->isEnabled());
    QVERIFY(panel(1)->isSelected() && panel(2)->isSelected());
    QCOMPARE(low->value(), 2);
    QCOMPARE(high->value(), 3);
    for (const int n : {1, 2, 3, 11, 25}) {
        QTest::mouseClick(panel(n), Qt::LeftButton);
    }
    press("cmdChange");
    QCOMPARE(list->item(0)->text(), QStringLiteral("03,11,25|2-3"));
    QVERIFY(!child<QPushButton>(&dialog, QStringLiteral("cmdChange"))->isEnabled());
    QTest::mouseClick(panel(7), Qt::LeftButton);
    QTest::mouseClick(panel(9), Qt::LeftButton);
    low->setValue(0);
    high->setValue(1);
    press("cmdAdd");
    press("cmdOK");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(written(), QStringLiteral("03,11,25|2-3;07,09|0-1"));

    dialog.show();
    press("cmdClear");
    press("cmdCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(written(), QStringLiteral("03,11,25|2-3;07,09|0-1"));
    dialog.show();
    QCOMPARE(list->count(), 2);
    press("cmdClear");
    press("cmdOK");
    QCOMPARE(written(), QString());
}

void FiltrationTest::goldenNumberDialogShowsTheCurrentGroups()
{
    GuiTestFolder folder;
    QWidget owner;
    kw::app::GoldenNumberDialog dialog(&owner);
    dialog.setBallCount(49);
    dialog.setPool({});
    dialog.setCondition(*kw::filtration::GoldenCondition::parse("03,11,25|2-3;07,09|0-1"));
    dialog.show();
    auto* list = child<QListWidget>(&dialog, QStringLiteral("lstView"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("07,09|0-1"));
    for (int n = 1; n <= 49; ++n) {
        const auto* panel = child<NumberPanel>(&dialog, QStringLiteral("pnSRed%1").arg(n));
        QVERIFY(!panel->isEnabled());
        QVERIFY(!panel->isSelected());
    }
    // Deleting the clicked group leaves the other one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("cmdDelete")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(dialog.condition().text(), "07,09|0-1");
}

void FiltrationTest::setOpensTheDialogOnThePool()
{
    Program p;
    p.choosePool(1, 8);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = child<kw::app::GoldenNumberDialog>(p.window.get(), QStringLiteral("TfrmFZDJ"));
        seen = dialog->isVisible() && dialog->windowTitle() == QStringLiteral("Golden Num Option");
        QVERIFY(child<NumberPanel>(dialog, QStringLiteral("pnSRed8"))->isEnabled());
        QVERIFY(!child<NumberPanel>(dialog, QStringLiteral("pnSRed9"))->isEnabled());
        addBothOfOneAndTwo(dialog);
    });
    p.click("cmdSFZDJ");
    QVERIFY(seen);
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtSFZDJ"))->text(), QStringLiteral("01,02|2-2"));
}

void FiltrationTest::goldenNumWithoutAGroupSaysSoAndItsBoxOpensTheDialog()
{
    Program p;
    p.find<QRadioButton>(QStringLiteral("rdoSFZDJ"))->click();
    p.choosePool(1, 20);
    auto* box = p.find<QLineEdit>(QStringLiteral("txtSFZDJ"));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->placeholderText(), QStringLiteral("No group yet"));

    // Not the 38,760 combinations of the pool without a word: nothing is made, and the user is told why.
    QVERIFY(!p.select());
    QCOMPARE(p.folder.messages(), QStringList{QStringLiteral(
                                      "Golden Num has no group of golden numbers yet. Press Set beside it to "
                                      "choose them, or choose All for every combination of the pool.")});
    QCOMPARE(p.text("labTotalS"), QStringLiteral("0"));
    QVERIFY(!QFile::exists(p.combinationFile()));

    // A click on the box opens the dialog that edits it, as Set does, once the click is done with.
    QTest::mouseClick(box, Qt::LeftButton);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = child<kw::app::GoldenNumberDialog>(p.window.get(), QStringLiteral("TfrmFZDJ"));
        opened = dialog->isVisible();
        addBothOfOneAndTwo(dialog);
    });
    QVERIFY(QTest::qWaitFor([&] { return opened && !box->text().isEmpty(); }, 5000));
    QCOMPARE(box->text(), QStringLiteral("01,02|2-2"));
    QVERIFY(p.select());
    QCOMPARE(p.text("labTotalS"), QStringLiteral("3060")); // C(18, 4): both of 1 and 2, four of the rest
}

void FiltrationTest::pagingFollowsTheResultCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("next");
    QTest::newRow("empty") << 0 << "1" << 0 << false;
    QTest::newRow("200") << 200 << "1" << 200 << false;
    QTest::newRow("201") << 201 << "2" << 200 << true;
    QTest::newRow("450") << 450 << "3" << 200 << true;
}

void FiltrationTest::pagingFollowsTheResultCount()
{
    QFETCH(int, count);
    QFETCH(QString, pages);
    QFETCH(int, rows);
    QFETCH(bool, next);
    Program p;
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSGotoPage"))->isEnabled());
    QVERIFY(!p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"))->isEnabled());
    p.writeResult(records(count));
    p.panel->publishResult(static_cast<std::uint64_t>(count));
    QCOMPARE(p.text("labTotalS"), QString::number(count));
    QCOMPARE(p.text("labSPage"), pages);
    QCOMPARE(p.grid()->model()->rowCount(), rows);
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSGotoPage"))->isEnabled());
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
    QCOMPARE(p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled(), next);

    // A smaller result that follows a later page starts again with nothing before its first page.
    if (next) {
        p.click("cmdSNxtPage");
        QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
        p.writeResult(records(5));
        p.panel->publishResult(5);
        QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
        QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
    }
}

void FiltrationTest::nextStopsOnTheLastPage()
{
    Program p;
    p.writeResult(records(450));
    p.panel->publishResult(450);
    p.click("cmdSNxtPage");
    p.click("cmdSNxtPage");
    QCOMPARE(p.grid()->model()->rowCount(), 50);
    QCOMPARE(p.cell(0, 0), QStringLiteral("401"));
    QCOMPARE(p.cell(49, 0), QStringLiteral("450"));
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"))->text(), QStringLiteral("3"));
    p.click("cmdSPrePage");
    QCOMPARE(p.cell(0, 0), QStringLiteral("201"));
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
}

void FiltrationTest::enterClampsTheTypedPage()
{
    Program p;
    p.writeResult(records(450));
    p.panel->publishResult(450);
    auto* edit = p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("9"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    QCOMPARE(p.grid()->model()->rowCount(), 50);
    QCOMPARE(p.cell(0, 0), QStringLiteral("401"));
    QVERIFY(!p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSPrePage"))->isEnabled());
    QCOMPARE(p.window->focusWidget(), p.find<QPushButton>(QStringLiteral("cmdSGotoPage")));

    edit->setText(QStringLiteral("2"));
    p.click("cmdSGotoPage");
    QCOMPARE(p.cell(0, 0), QStringLiteral("201"));
    QVERIFY(p.find<QPushButton>(QStringLiteral("cmdSNxtPage"))->isEnabled());
}

void FiltrationTest::aRecordShowsItsPositionAndNumbers()
{
    Program p;
    std::vector<kw::Combination> made = records(10);
    made[6] = {3, 11, 17, 25, 38, 44};
    p.writeResult(made);
    p.panel->publishResult(10);
    QCOMPARE(p.cell(6, 0), QStringLiteral("7"));
    QCOMPARE(p.cell(6, 1), QStringLiteral("  03 11 17 25 38 44"));
    QCOMPARE(p.grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Serial"));
    QCOMPARE(p.grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Drawings"));
    QCOMPARE(p.grid()->columnWidth(0), 56);
}

void FiltrationTest::theResultPageSortsByTheValuesBehindItsTexts()
{
    Program p;
    p.writeResult({{9, 10, 11, 12, 13, 14}, {2, 30, 31, 32, 33, 34}, {2, 4, 6, 8, 10, 12}});
    p.panel->publishResult(3);
    QAbstractItemModel* model = p.grid()->model();
    const int value = kw::app::ResultPageModel::kValueRole;
    QCOMPARE(model->index(1, 0).data(value).toULongLong(), 2ull);
    // The numbers as one value, the first in the highest byte.
    QCOMPARE(model->index(1, 1).data(value).toULongLong(), 0x02'1e'1f'20'21'22ull);

    // By Drawings: as their texts order them, "02 04 ..." before "02 30 ..." before "09 ...".
    model->sort(1);
    QCOMPARE(p.cell(0, 1), QStringLiteral("  02 04 06 08 10 12"));
    QCOMPARE(p.cell(0, 0), QStringLiteral("3"));
    QCOMPARE(p.cell(1, 1), QStringLiteral("  02 30 31 32 33 34"));
    QCOMPARE(p.cell(2, 1), QStringLiteral("  09 10 11 12 13 14"));
    // By Serial, descending; the page in file order stays what Save and Print read.
    model->sort(0, Qt::DescendingOrder);
    QCOMPARE(p.cell(0, 0), QStringLiteral("3"));
    QCOMPARE(p.cell(2, 0), QStringLiteral("1"));
    QCOMPARE(p.panel->shownResultPage()->records().front(),
             kw::filtration::Record::of({9, 10, 11, 12, 13, 14}));
}

QTEST_MAIN(FiltrationTest)
#include "filtration_test.moc"
