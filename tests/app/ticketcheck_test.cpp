#include "app/filtration/checkrangedialog.h"
#include "app/filtration/filtercolumn.h"
#include "app/output/viewtabledialog.h"
#include "core/filtration/filters/filteroptions.h"
#include "filtrationprogram.h"
#include "guitest.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

using kw::testing::child;
using kw::testing::makeDraw;
using kw::testing::Program;

namespace {

QString cell(const kw::app::ViewTableDialog* dialog, int row, int column)
{
    return QString::fromStdString(dialog->table().cell(row, column).text);
}

} // namespace

class TicketCheckTest : public QObject {
    Q_OBJECT

private slots:
    void checkMatchesTheResultAgainstTheChosenDraws();
    void checkWithoutAResultSaysSo();
    void backtestShowsEachRowBesideTheWholeSettings();
    void coverageShowsWhatTheResultGuaranteesOnThePool();
};

void TicketCheckTest::checkMatchesTheResultAgainstTheChosenDraws()
{
    Program p({makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 10, 11, 12}),
               makeDraw("2024-01-10", {20, 21, 22, 23, 24, 25})});
    p.writeResult({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 10, 11, 13}});
    p.panel->publishResult(3);

    // From the oldest to the middle draw, picked the wrong way round.
    QTimer::singleShot(0, [&] {
        auto* range = child<kw::app::CheckRangeDialog>(p.window.get(), QStringLiteral("TfrmCheck"));
        auto* from = child<QComboBox>(range, QStringLiteral("cboCheckFrom"));
        QCOMPARE(from->currentText(), QStringLiteral("2024-01-10"));
        QCOMPARE(from->itemText(0), QStringLiteral("2024-01-03")); // oldest first
        from->setCurrentText(QStringLiteral("2024-01-06"));
        child<QComboBox>(range, QStringLiteral("cboCheckTo"))->setCurrentText(QStringLiteral("2024-01-03"));
        range->accept();
    });
    QVERIFY(p.runJob([&] { p.click("cmdSCheck"); }));
    auto* report = child<kw::app::ViewTableDialog>(p.window.get(), QStringLiteral("TfrmReport"));
    QVERIFY(report->isVisible());
    QCOMPARE(report->table().rowCount(), 3);
    QCOMPARE(cell(report, 0, 0), QStringLiteral("2024-01-03"));
    QCOMPARE(cell(report, 0, 2), QStringLiteral("1")); // six numbers
    QCOMPARE(cell(report, 0, 3), QStringLiteral("1")); // five
    QCOMPARE(cell(report, 1, 0), QStringLiteral("2024-01-06"));
    QCOMPARE(cell(report, 1, 3), QStringLiteral("1"));
    QCOMPARE(cell(report, 1, 5), QStringLiteral("2")); // three
    QCOMPARE(cell(report, 1, 6), QStringLiteral("3")); // the best ticket
    QCOMPARE(cell(report, 2, 3), QStringLiteral("2"));
    report->close();
}

void TicketCheckTest::checkWithoutAResultSaysSo()
{
    Program p;
    p.click("cmdSCheck");
    QCOMPARE(p.folder.messages(),
             QStringList{QStringLiteral("The result is empty: make combinations with Select >> first.")});
}

void TicketCheckTest::backtestShowsEachRowBesideTheWholeSettings()
{
    Program p({makeDraw("2024-01-03", {1, 3, 4, 6, 8, 10}), makeDraw("2024-01-06", {2, 4, 6, 8, 10, 12})});
    kw::filtration::FilterOptions options;
    kw::filtration::FilterRowOptions& oddCount = options[*kw::filtration::findFilterRow("SJSS")];
    oddCount.on = true;
    oddCount.text = "2,3";
    p.panel->filterColumn()->setOptions(options);
    QVERIFY(p.runJob([&] { child<QAction>(p.panel, QStringLiteral("pMnuS2Backtest"))->trigger(); }));
    auto* report = child<kw::app::ViewTableDialog>(p.window.get(), QStringLiteral("TfrmReport"));
    QCOMPARE(cell(report, 0, 0), QStringLiteral("Odd Count"));
    QCOMPARE(cell(report, 0, 1), QStringLiteral("1 of 2"));
    QCOMPARE(cell(report, 1, 1), QStringLiteral("1 of 2"));
    // C(25, 2) C(24, 4) + C(25, 3) C(24, 3) of C(49, 6) combinations have two or three odd numbers.
    QCOMPARE(cell(report, 1, 2),
             QStringLiteral("%1%").arg((300.0 * 10626 + 2300.0 * 2024) / 13983816 * 100, 0, 'f', 2));
    report->close();
}

void TicketCheckTest::coverageShowsWhatTheResultGuaranteesOnThePool()
{
    Program p;
    // One ticket on a pool of seven: each of the seven draws of the pool shares at least five numbers.
    p.choosePool(1, 7);
    p.writeResult({{1, 2, 3, 4, 5, 6}});
    p.panel->publishResult(1);
    QVERIFY(p.runJob([&] { child<QAction>(p.panel, QStringLiteral("pMnuS3Coverage"))->trigger(); }));
    auto* report = child<kw::app::ViewTableDialog>(p.window.get(), QStringLiteral("TfrmReport"));
    QCOMPARE(report->table().rowCount(), 4);
    QCOMPARE(cell(report, 0, 1), QStringLiteral("1")); // six numbers: the ticket itself
    QCOMPARE(cell(report, 1, 1), QStringLiteral("7"));
    QCOMPARE(cell(report, 1, 2), QStringLiteral("7"));
    report->close();
}

QTEST_MAIN(TicketCheckTest)
#include "ticketcheck_test.moc"
