// The Base and Advanced grids on the main window: what a range change, a radio button and the
// interval do to the grid, over a game whose draws the test sets.

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "app/mainwindow/mainwindow.h"
#include "data/apppaths.h"
#include "data/drawstore.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kw;

namespace {

// One draw in 2004 (outside the Base lists at start-up), five in December 2005, then a year of
// weekly draws: more rows than the grid shows at once.
QStringList fixtureDates()
{
    QStringList dates{"2004-12-25"};
    for (QDate day(2005, 12, 3); day <= QDate(2005, 12, 31); day = day.addDays(7))
        dates << day.toString(Qt::ISODate);
    for (int week = 0; week < 55; ++week)
        dates << QDate(2006, 1, 7).addDays(7 * week).toString(Qt::ISODate);
    return dates;
}

const QStringList kDates = fixtureDates();
const QString kNewest = kDates.last();

DrawList fixtureDraws()
{
    DrawList draws;
    for (int i = 0; i < kDates.size(); ++i) {
        Draw draw;
        draw.date = kDates[i].toStdString();
        const auto first = static_cast<std::uint8_t>(i % 19 + 1);
        draw.numbers = {first, 20, 23, 31, 36, 42};
        draws.push_back(draw);
    }
    return draws;
}

QString shortDate(const QString& date)
{
    return date.mid(2);
}

} // namespace

class AnalysisGridsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTheBaseViewOfTheDefaultRange();
    void rangeChangeRebuilds_data();
    void rangeChangeRebuilds();
    void switchingViewsRelaysTheColumns();
    void intervalTakesEffectAtTheNextBuild();
    void advancedBuildsOldestFirst();
    void aTypedDateTakesTheNearestDrawDate();

private:
    QTableView* grid(const char* name) const { return m_window->findChild<QTableView*>(name); }
    QComboBox* list(const QString& name) const { return m_window->findChild<QComboBox*>(name); }
    QString cellText(QTableView* view, int row, int column) const
    {
        return view->model()->index(row, column).data().toString();
    }
    void checkGridSpans(QTableView* view, const QString& from, const QString& to) const;

    QTemporaryDir m_template; ///< an application folder whose database holds the fixture draws
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<app::AppContext> m_context;
    std::unique_ptr<app::MainWindow> m_window;
    QStringList m_messages;
};

// Seeding a database takes a while, so it is done once and copied for each test.
void AnalysisGridsTest::initTestCase()
{
    QVERIFY(m_template.isValid());
    app::AppContext context(m_template.path());
    kw::workspace::Workspace& workspace = context.workspace();
    workspace.switchGame(workspace.game(QStringLiteral("USMWL42")));
    const QString table = QString::fromStdString(context.game().shortName);
    QSqlQuery wipe(workspace.database().connection());
    QVERIFY(wipe.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table)));
    kw::data::DrawStore(workspace.database(), context.game()).importDraws(fixtureDraws());
}

void AnalysisGridsTest::init()
{
    m_messages.clear();
    app::MessageBoxes::setHook([this](app::MessageBoxes::Kind, const QString& text) {
        m_messages << text;
        return true;
    });
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    const data::AppPaths paths(m_folder->path());
    QVERIFY(paths.ensureDataDir());
    QVERIFY(QFile::copy(data::AppPaths(m_template.path()).lotteryDatabase(), paths.lotteryDatabase()));
    // The settings name the game of the fixture draws; a folder without them opens on the newest draws.
    QVERIFY(QFile::copy(data::AppPaths(m_template.path()).settingsFile(), paths.settingsFile()));
    m_context = std::make_unique<app::AppContext>(m_folder->path());

    m_window = std::make_unique<app::MainWindow>(*m_context);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void AnalysisGridsTest::cleanup()
{
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    m_window.reset();
    m_context.reset();
    m_folder.reset();
    app::MessageBoxes::setHook({});
}

// The grid holds one row per draw of From..To, From at the top, To at the bottom, and the last
// row is current and in view.
void AnalysisGridsTest::checkGridSpans(QTableView* view, const QString& from, const QString& to) const
{
    const int first = kDates.indexOf(from);
    const int last = kDates.indexOf(to);
    QVERIFY(first >= 0 && last >= first);
    const int rows = view->model()->rowCount();
    QCOMPARE(rows, last - first + 1);
    QCOMPARE(cellText(view, 0, 0), shortDate(from));
    QCOMPARE(cellText(view, rows - 1, 0), shortDate(to));
    QCOMPARE(view->currentIndex().row(), rows - 1);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
}

void AnalysisGridsTest::startsOnTheBaseViewOfTheDefaultRange()
{
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 30);
    QCOMPARE(m_context->panelCode(), 1);
    QCOMPARE(list("cboFrom1")->currentText(), QStringLiteral("2005-12-31"));
    QCOMPARE(list("cboTo1")->currentText(), kNewest);
    QTableView* tsGD = grid("tsGD");
    checkGridSpans(tsGD, "2005-12-31", kNewest);
    QVERIFY2(tsGD->rowAt(0) > 0, "the grid is scrolled to its end");
    QCOMPARE(cellText(tsGD, 0, 1), QStringLiteral("06 20 23 31 36 42"));
    QCOMPARE(tsGD->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 238, 238));
    QCOMPARE(tsGD->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(tsGD->model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(tsGD->isColumnHidden(2));
}

void AnalysisGridsTest::rangeChangeRebuilds_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QStringList>("steps"); // "From" or "To" and the key the user presses on that list
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    const QString secondNewest = kDates[kDates.size() - 2];
    QTest::newRow("base From earlier") << "1" << QStringList{"From Home"} << "2005-12-03" << kNewest;
    QTest::newRow("base To earlier") << "1" << QStringList{"To Up"} << "2005-12-31" << secondNewest;
    // From after To moves To to the newest date of the list.
    QTest::newRow("base From later than To") << "1" << QStringList{"To Up", "From End"} << kNewest << kNewest;
    // To before From moves From to the oldest date of the list.
    QTest::newRow("base To earlier than From") << "1" << QStringList{"To Home"} << "2005-12-03"
                                               << "2005-12-03";
    QTest::newRow("advanced From earlier") << "3" << QStringList{"From Home"} << "2004-12-25" << kNewest;
    QTest::newRow("advanced From later than To")
        << "3" << QStringList{"To Up", "From End"} << kNewest << kNewest;
    QTest::newRow("advanced To earlier than From") << "3" << QStringList{"To Home"} << "2004-12-25"
                                                   << "2004-12-25";
}

void AnalysisGridsTest::rangeChangeRebuilds()
{
    QFETCH(QString, pair);
    QFETCH(QStringList, steps);
    QFETCH(QString, from);
    QFETCH(QString, to);

    const bool base = pair == "1";
    if (!base) {
        m_window->actions().advancedAnalysis->trigger();
        QCOMPARE(kw::views::numberOf(m_context->viewCode()), 63);
    }
    QComboBox* fromList = list("cboFrom" + pair);
    QComboBox* toList = list("cboTo" + pair);
    for (const QString& step : steps) {
        const QStringList parts = step.split(' ');
        const Qt::Key key = parts[1] == "Home" ? Qt::Key_Home : parts[1] == "End" ? Qt::Key_End : Qt::Key_Up;
        QTest::keyClick(parts[0] == "From" ? fromList : toList, key);
    }

    QCOMPARE(fromList->currentText(), from);
    QCOMPARE(toList->currentText(), to);
    QCOMPARE(m_context->panelCode(), base ? 1 : 6);
    checkGridSpans(grid(base ? "tsGD" : "tsADGD"), from, to);
}

void AnalysisGridsTest::switchingViewsRelaysTheColumns()
{
    QTableView* tsGD = grid("tsGD");
    QVERIFY(!tsGD->isColumnHidden(12));
    QTest::mouseClick(m_window->findChild<QRadioButton*>("rdoGDLianHao"), Qt::LeftButton);
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 41);
    for (int column = 3; column < 22; ++column)
        QCOMPARE(tsGD->isColumnHidden(column), column >= 6);
    QCOMPARE(tsGD->columnWidth(3), 96);
    QCOMPARE(tsGD->columnWidth(4), 40);
    QCOMPARE(tsGD->columnWidth(5), 74);
    QCOMPARE(tsGD->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("  Serial Num  "));
    checkGridSpans(tsGD, "2005-12-31", kNewest);
}

void AnalysisGridsTest::intervalTakesEffectAtTheNextBuild()
{
    QTableView* tsGD = grid("tsGD");
    auto* interval = m_window->findChild<QSpinBox*>("txtGDNext");
    QCOMPARE(interval->minimum(), 1);
    QCOMPARE(interval->maximum(), 20);
    const int draws = tsGD->model()->rowCount();
    interval->setValue(4);
    QCOMPARE(tsGD->model()->rowCount(), draws);
    m_window->actions().baseAnalysis->trigger();
    // Every 4th draw counted from the newest, which stays at the bottom.
    const int rows = draws / 4;
    QCOMPARE(tsGD->model()->rowCount(), rows);
    QCOMPARE(cellText(tsGD, rows - 1, 0), shortDate(kNewest));
    QCOMPARE(cellText(tsGD, rows - 2, 0), shortDate(kDates[kDates.size() - 5]));
}

void AnalysisGridsTest::advancedBuildsOldestFirst()
{
    m_window->actions().advancedAnalysis->trigger();
    QTableView* tsADGD = grid("tsADGD");
    QCOMPARE(m_context->panelCode(), 6);
    checkGridSpans(tsADGD, "2005-12-31", kNewest);
    // N = 42: value columns 3..44, the rest hidden.
    QVERIFY(!tsADGD->isColumnHidden(43));
    QVERIFY(tsADGD->isColumnHidden(44));
    QCOMPARE(tsADGD->columnWidth(2), 25);
    // 42 is in every draw: marked, white bold on light red.
    const QModelIndex hit = tsADGD->model()->index(0, 43);
    QCOMPARE(hit.data().toString(), QStringLiteral("42"));
    QCOMPARE(hit.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 68, 68));
    QCOMPARE(hit.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(hit.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(cellText(tsADGD, 5, 3), QStringLiteral("6"));
}

QTEST_MAIN(AnalysisGridsTest)
#include "analysisgrids_test.moc"

void AnalysisGridsTest::aTypedDateTakesTheNearestDrawDate()
{
    QComboBox* fromList = list("cboFrom1");
    QVERIFY(fromList->isEditable());
    const auto type = [&](const QString& text) {
        fromList->lineEdit()->selectAll();
        QTest::keyClicks(fromList->lineEdit(), text);
        QTest::keyClick(fromList->lineEdit(), Qt::Key_Return);
    };
    // 2006-02-02 lies between the draws of 2006-01-28 and 2006-02-04, nearer the second.
    type(QStringLiteral("2006-02-02"));
    QCOMPARE(fromList->currentText(), QStringLiteral("2006-02-04"));
    checkGridSpans(grid("tsGD"), QStringLiteral("2006-02-04"), kNewest);
    // Written without hyphens, and before the first draw: the oldest.
    type(QStringLiteral("20000101"));
    QCOMPARE(fromList->currentText(), fromList->itemText(0));
    // No date: the list keeps its choice.
    type(QStringLiteral("soon"));
    QCOMPARE(fromList->currentText(), fromList->itemText(0));
}
