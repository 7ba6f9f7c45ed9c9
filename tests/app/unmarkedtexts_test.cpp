/*
 * Opens the program's windows under the marking catalogue and fails if a text in them shows
 * without marks. The first test tries the walk itself on a small window whose unmarked texts are
 * known. The second drives a whole Program: Sweep starts a window, walks it while it shows and
 * closes it again, and one MarkedTextWalk gathers the findings from all of them. Titles, file
 * types and messages kept by the recorders are checked last, once the sweeps have produced them,
 * and only then comes the verdict.
 */
#include "app/common/progresswindow.h"
#include "app/common/splashwindow.h"
#include "app/common/windowlanguage.h"
#include "app/filtration/filtercolumn.h"
#include "app/maintenance/lotterysetdialog.h"
#include "core/filtration/filters/filterrows.h"
#include "core/tickets/tierlists.h"
#include "filtrationprogram.h"
#include "markedtexts.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using kw::testing::child;
using kw::testing::MarkedTextWalk;
using kw::testing::MarkingTranslator;
using kw::testing::Program;

namespace {

// Looked up at run time, so with the catalogue installed "Set" comes back as "§Set¶".
QString marked(const char* text)
{
    return QCoreApplication::translate("UnmarkedTextsTest", text);
}

/// Opens one window after another and walks each while it shows.
class Sweep {
public:
    // Only a reference is kept, so the walk must outlive the sweep.
    explicit Sweep(MarkedTextWalk& walk) : m_walk(walk) {}

    /// Runs `open`, which shows one window (a dialog run modally or opened, or a window shown, at once
    /// or when a job ends); walks it, runs `inside` on it (which may sweep the windows it opens in turn)
    /// and closes it. Returns the object name of the window, empty when none showed.
    QString operator()(const std::function<void()>& open, const std::function<void(QWidget*)>& inside = {})
    {
        // Noted before open() runs, so that only a window that appears later counts. This also
        // lets a sweep run inside another while the outer window is still up.
        QSet<QWidget*> before;
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible()) {
                before.insert(shown);
            }
        }
        QString name;
        // Set when the looking ends, with or without a window; the name stays empty when none was
        // found.
        bool done = false;
        int tries = 0;
        // Declared before it is assigned, so that the function can hand itself to the timer again.
        // It holds the local variables by reference, so this call must not return while a look is
        // still to come.
        std::function<void()> look;
        look = [&] {
            QWidget* window = newWindow(before);
            if (!window) {
                // A window that a job opens shows when the job ends.
                if (++tries < 2000) {
                    // 2000 tries 5 ms apart give a job about ten seconds at the least to open its
                    // window.
                    QTimer::singleShot(5, look);
                } else {
                    done = true;
                }
                return;
            }
            // Taken now, because closing may destroy the window.
            name = window->objectName();
            m_walk.walk(window);
            if (inside) {
                // The window is still open here, so a sweep started inside finds only what opens
                // on top of it.
                inside(window);
            }
            if (auto* dialog = qobject_cast<QDialog*>(window)) {
                // Ends the event loop of a modal dialog, which lets open() return.
                dialog->reject();
            } else {
                window->close();
            }
            done = true;
        };
        // Queued before open(), because a modal dialog keeps open() from returning until it is
        // closed. The look then runs inside the dialog's own event loop.
        QTimer::singleShot(0, look);
        open();
        // Longer than the looking lasts: it has ended, a window found or not, when this returns.
        if (!QTest::qWaitFor([&] { return done; }, 60000)) {
            return QString();
        }
        // Events posted by the closing get their turn before the next window is opened.
        QApplication::processEvents();
        return name;
    }

private:
    static QWidget* newWindow(const QSet<QWidget*>& before)
    {
        // The modal window comes first, since it is the one that takes input. One that was already
        // up belongs to an outer sweep and is passed over.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !before.contains(modal)) {
            return modal;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The progress window shows while a job is still running, and menus and tooltips are
            // top-level windows too. Any of them would otherwise be taken for the window awaited.
            if (window->isVisible() && !before.contains(window) && !qobject_cast<QMenu*>(window) &&
                !qobject_cast<kw::app::ProgressWindow*>(window) && window->windowType() != Qt::ToolTip) {
                return window;
            }
        }
        return nullptr;
    }

    MarkedTextWalk& m_walk;
};

// Finds push buttons and tool buttons alike. A name that is not there throws in child() and is not
// mistaken for a window that failed to open.
void click(QWidget* in, const char* name)
{
    child<QAbstractButton>(in, QLatin1String(name))->click();
}

// Triggers the action directly, so the menu that holds it need not be opened.
void trigger(QWidget* in, const char* name)
{
    child<QAction>(in, QLatin1String(name))->trigger();
}

} // namespace

class UnmarkedTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and cleanup() after it. The marks must be there before a
    // test builds its windows, since texts are fetched while building.
    void init() { QCoreApplication::installTranslator(&m_marking); }
    void cleanup() { QCoreApplication::removeTranslator(&m_marking); }
    void theWalkFindsTheTextsThatCameThroughNoTranslation();
    void everyTextOfTheWindowIsMarked();

private:
    /// Every view of a panel: each page of its tabs, each choice of its radio buttons.
    void walkEveryView(MarkedTextWalk& walk, QWidget* window, QWidget* panel);

    // The application keeps only a pointer to it, so it lives in the test object, longer than any
    // one test.
    MarkingTranslator m_marking;
};

void UnmarkedTextsTest::theWalkFindsTheTextsThatCameThroughNoTranslation()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setWindowTitle(QStringLiteral("Plain title"));
    auto* layout = new QVBoxLayout(&window);
    const auto label = [&](const QString& name, const QString& text) {
        auto* shown = new QLabel(text, &window);
        shown->setObjectName(name);
        layout->addWidget(shown);
        return shown;
    };
    // A marked text and a bare one of the same kind: only the second may be reported.
    label(QStringLiteral("marked"), marked("Odd Count"));
    label(QStringLiteral("plain"), QStringLiteral("Even Count"));
    // This and the date below have no letters and pass without being named as data.
    label(QStringLiteral("number"), QStringLiteral("1,234 / 56.7%"));
    label(QStringLiteral("date"), QStringLiteral("2024-10-30"));
    label(QStringLiteral("game"), QStringLiteral("Test Lotto 6/49"));
    // Filled in after translation, the values lie inside the marks. The next label adds its words
    // outside them, and its "of" gives it away.
    label(QStringLiteral("filled"), marked("Kept %1 of %2").arg(5).arg(7));
    label(QStringLiteral("joined"), marked("Kept") + QStringLiteral(" 5 of 7"));
    label(QStringLiteral("rich"), QStringLiteral("<b>") + marked("Result") + QStringLiteral("</b>"));
    // The game's name is data, but here it passes already because it lies between the marks.
    label(QStringLiteral("gameInMarked"), marked("Draws of %1").arg(QStringLiteral("Test Lotto 6/49")));
    // The weekday has letters; the label passes only because its object name is given as a data
    // widget below.
    label(QStringLiteral("statusDate"), QStringLiteral("2024-10-30  Wednesday"));
    // The blanks around it must be trimmed before the form can match.
    label(QStringLiteral("pattern"), QStringLiteral(" 2O/4E "));
    // The form is in it but does not cover the whole text, so it has to be reported.
    label(QStringLiteral("patternInWords"), QStringLiteral("Odd 2O/4E"));
    // Hidden within a window that shows, so the walk must pass it over.
    label(QStringLiteral("hidden"), QStringLiteral("Hidden words"))->hide();
    auto* button = new QPushButton(marked("Set"), &window);
    button->setObjectName(QStringLiteral("button"));
    // The button's text is marked and its tooltip is not: the two are judged apart.
    button->setToolTip(QStringLiteral("Plain tip"));
    layout->addWidget(button);
    auto* menuButton = new QToolButton(&window);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    menuButton->setText(marked("Operation List"));
    auto* menu = new QMenu(menuButton);
    menu->setObjectName(QStringLiteral("menu"));
    // The menu is never opened in this test, yet its entries must be read.
    menu->addAction(QStringLiteral("Plain entry"));
    menu->addAction(marked("Marked entry"));
    menuButton->setMenu(menu);
    layout->addWidget(menuButton);
    // What is typed counts as the user's and must not be reported; the placeholder below must.
    auto* edit = new QLineEdit(QStringLiteral("typed words"), &window);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setPlaceholderText(QStringLiteral("Plain placeholder"));
    layout->addWidget(edit);
    auto* combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("combo"));
    combo->addItems({marked("All"), QStringLiteral("Plain choice"), QStringLiteral("2024-10-30")});
    layout->addWidget(combo);
    auto* group = new QGroupBox(QStringLiteral("Plain group"), &window);
    group->setObjectName(QStringLiteral("group"));
    layout->addWidget(group);
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(new QWidget, marked("Filter1"));
    // Not the page in front, but its title shows on the tab bar all the same.
    tabs->addTab(new QWidget, QStringLiteral("Plain tab"));
    layout->addWidget(tabs);
    auto* model = new QStandardItemModel(1, 2, &window);
    model->setHorizontalHeaderLabels({marked("Date"), QStringLiteral("Plain heading")});
    model->setItem(0, 0, new QStandardItem(QStringLiteral("2024-10-30")));
    // Words in a cell are reported like words in a heading.
    model->setItem(0, 1, new QStandardItem(QStringLiteral("1 of 2")));
    auto* grid = new QTableView(&window);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(model);
    layout->addWidget(grid);
    auto* chart = new QChartView(&window);
    chart->setObjectName(QStringLiteral("chart"));
    chart->chart()->setTitle(QStringLiteral("Plain chart title"));
    layout->addWidget(chart);
    window.show();

    MarkedTextWalk walk;
    walk.addDataTexts({QStringLiteral("Test Lotto 6/49")});
    walk.addDataWidgets({QStringLiteral("statusDate")});
    // Two or more groups of digits and a capital, with or without a slash between them: "2O/4E"
    // and "2S3M1L" fit, "2O" alone does not.
    walk.addDataForms({QRegularExpression(QStringLiteral(R"(\d+[A-Z](/?\d+[A-Z])+)"))});
    walk.walk(&window);
    QCOMPARE(walk.windows(), QStringList{QStringLiteral("window")});
    // What is absent counts as much: the labels number, date, game, filled, rich, gameInMarked,
    // statusDate, pattern and hidden must not turn up. Qt itself names the tab bar inside a
    // QTabWidget qt_tabwidget_tabbar.
    const QStringList expected{
        QStringLiteral("window window title: \"Plain title\""),
        QStringLiteral("window QLabel plain: \"Even Count\""),
        QStringLiteral("window QLabel joined: \"\u00a7Kept\u00b6 5 of 7\""),
        QStringLiteral("window QLabel patternInWords: \"Odd 2O/4E\""),
        QStringLiteral("window QPushButton button tooltip: \"Plain tip\""),
        QStringLiteral("window QMenu menu entry: \"Plain entry\""),
        QStringLiteral("window QLineEdit edit placeholder: \"Plain placeholder\""),
        QStringLiteral("window QComboBox combo: \"Plain choice\""),
        QStringLiteral("window QGroupBox group: \"Plain group\""),
        QStringLiteral("window QTabBar qt_tabwidget_tabbar: \"Plain tab\""),
        QStringLiteral("window QTableView grid heading: \"Plain heading\""),
        QStringLiteral("window QTableView grid cell: \"1 of 2\""),
        QStringLiteral("window QChartView chart title: \"Plain chart title\""),
    };
    QStringList found = walk.unmarked();
    QStringList sortedExpected = expected;
    // Both lists are sorted, so the comparison does not depend on the order in which the widgets
    // are met.
    found.sort();
    sortedExpected.sort();
    QCOMPARE(found, sortedExpected);
    // Messages and the titles of file dialogs are checked one by one.
    walk.check(QStringLiteral("message"), marked("Nothing to save."));
    // The marked message before it added nothing, so this one must be the last entry.
    walk.check(QStringLiteral("message"), QStringLiteral("The file cannot be read."));
    QCOMPARE(walk.unmarked().last(), QStringLiteral("message: \"The file cannot be read.\""));
}

// Leaves each tab widget on its first page, while the radio buttons keep the last choice clicked.
void UnmarkedTextsTest::walkEveryView(MarkedTextWalk& walk, QWidget* window, QWidget* panel)
{
    const auto walkEveryChoice = [&] {
        for (QRadioButton* choice : panel->findChildren<QRadioButton*>()) {
            // Choices on a tab page that is not in front are invisible; they get their turn when
            // the loop below brings that page up.
            if (choice->isVisible() && choice->isEnabled()) {
                choice->click();
                QApplication::processEvents();
                // Walks the whole window, since a choice may change texts outside its panel. Texts
                // already listed are not added again.
                walk.walk(window);
            }
        }
    };
    walk.walk(window);
    walkEveryChoice();
    for (QTabWidget* tab : panel->findChildren<QTabWidget*>()) {
        // Starts at 1, because the calls above dealt with the page in front, taken to be the
        // first.
        for (int page = 1; page < tab->count(); ++page) {
            tab->setCurrentIndex(page);
            QApplication::processEvents();
            walkEveryChoice();
        }
        tab->setCurrentIndex(0);
    }
}

void UnmarkedTextsTest::everyTextOfTheWindowIsMarked()
{
    // Built after init(), so texts fetched while the window is made already carry the marks.
    Program p(kw::testing::weeklyDraws({1, 5, 12, 23, 34, 45}));
    kw::app::MainWindow& window = *p.window;
    // Drops what was shown during start-up, so the check at the end sees only messages from the
    // sweeps.
    p.folder.clearMessages();
    MarkedTextWalk walk;
    // Names and data: the game, the program's name, the languages under their own names, addresses.
    walk.addDataTexts({QStringLiteral("Test Lotto 6/49"), QStringLiteral("TEST49"),
                       QStringLiteral("Kestrelwing"), QStringLiteral("English"),
                       p.context->workspace().settings().webAddress(),
                       p.context->workspace().settings().mailAddress()});
    for (const kw::app::ShippedLanguage& language : kw::app::shippedLanguages()) {
        walk.addDataTexts({language.name});
    }
    // The countries the games are filed under, stored with each game; the save dialogs' bare patterns.
    walk.addDataTexts(kw::app::LotterySetDialog::countries());
    walk.addDataTexts({QStringLiteral("*.csv"), QStringLiteral("*.bmp"), QStringLiteral("*.png")});
    // The prize tiers' lists under the games whose operators pay them.
    for (const kw::tickets::NamedTierList& list : kw::tickets::tierLists()) {
        // The kPickSixTiers list is not excused: its text has to come marked.
        if (list.name != kw::tickets::kPickSixTiers) {
            // Length and data go together, so the text needs no closing zero.
            walk.addDataTexts({QString::fromUtf8(list.games.data(), qsizetype(list.games.size()))});
        }
    }
    // Today's date with its weekday, and the manual's pages (translated as pages of their own).
    walk.addDataWidgets({QStringLiteral("statusDate"), QStringLiteral("helpBrowser")});
    // Values in the grids: p in scientific notation, the counts of a metric's kinds ("2O/4E",
    // "2S3M1L") and the odd/even marks of a sum.
    walk.addDataForms({QRegularExpression(QStringLiteral(R"(\d+(\.\d+)?e[-+]?\d+)")),
                       QRegularExpression(QStringLiteral(R"(\d+[A-Z](/?\d+[A-Z])+)")),
                       QRegularExpression(QStringLiteral("[OE]"))});
    Sweep sweep(walk);
    const kw::app::MainActions& a = window.actions();

    // Every panel with every view it shows.
    for (QAction* panel : {a.baseAnalysis, a.advancedAnalysis, a.statisticalAnalysis, a.trendlineAnalysis,
                           a.frequencyAnalysis}) {
        panel->trigger();
        QApplication::processEvents();
        // The current panel is asked for after the trigger, since the action is what changes it.
        walkEveryView(walk, &window,
                      child<QStackedWidget>(&window, QStringLiteral("panels"))->currentWidget());
    }
    a.baseAnalysis->trigger();
    // Triggering a disabled action does nothing, and the sweep would wait in vain, so the one that
    // is enabled is taken.
    QAction* print = a.printAll->isEnabled() ? a.printAll : a.printCurrentView;
    // Comparing the name also shows that the intended window was walked, not some other.
    QCOMPARE(sweep([&] { print->trigger(); }), QStringLiteral("gdRepPreview"));

    // The windows of the menus, and the windows those open.
    QCOMPARE(sweep([&] { a.lotterySet->trigger(); }), QStringLiteral("TfrmSelect"));
    QCOMPARE(sweep([&] { a.winningNumber->trigger(); },
                   [&](QWidget* editor) {
                       // The number editor is swept while TfrmInsert is still open behind it. A
                       // comparison that fails in here leaves only this function, so the outer
                       // sweep still closes its window.
                       QCOMPARE(sweep([&] { click(editor, "cmdAdd"); }), QStringLiteral("TfrmNumEdit"));
                   }),
             QStringLiteral("TfrmInsert"));
    QCOMPARE(sweep([&] { a.download->trigger(); }), QStringLiteral("TfrmDataDown"));
    QCOMPARE(sweep([&] { a.updateOfficialResults->trigger(); }), QStringLiteral("officialUpdateDialog"));
    QCOMPARE(sweep([&] { a.myTickets->trigger(); },
                   [&](QWidget* tickets) {
                       auto* pages = child<QTabWidget>(tickets, QStringLiteral("ticketTabs"));
                       for (int page = 0; page < pages->count(); ++page) {
                           // The sweep walked only the page in front when the window opened, so
                           // each page is brought up and walked here.
                           pages->setCurrentIndex(page);
                           walk.walk(tickets);
                       }
                       QCOMPARE(sweep([&] { click(tickets, "addTicketsButton"); }),
                                QStringLiteral("addTicketsDialog"));
                   }),
             QStringLiteral("myTicketsWindow"));
    QCOMPARE(sweep([&] { a.odds->trigger(); }), QStringLiteral("oddsDialog"));
    QCOMPARE(sweep([&] { a.options->trigger(); }), QStringLiteral("optionsDialog"));
    QCOMPARE(sweep([&] { a.about->trigger(); }), QStringLiteral("TfrmAbout"));
    // The page text sits in helpBrowser and counts as data; the rest of the help window is
    // checked.
    QCOMPARE(sweep([&] { window.showHelp(); }), QStringLiteral("TfrmHelp"));
    // The open and save dialogs are the desktop's; their titles and file types are the program's.
    for (QAction* choosing : {a.importDraws, a.importOfficialResults, a.save}) {
        // No sweep is needed: the recorder stands in for the dialog and keeps its title and
        // filters. With no file names given, it answers as cancelled.
        choosing->trigger();
    }

    // Filtration, with a result, and each of its dialogs.
    a.filtration->trigger();
    // Eight numbers allow at most C(8, 6) = 28 combinations of six, so the result stays small.
    p.choosePool(1, 8);
    // The check, coverage and ticket windows below work on this result, so it has to be made
    // first.
    QVERIFY(p.select());
    walkEveryView(walk, &window, p.panel);
    // newWindow() passes the progress window over, so it is walked directly here; it need not be
    // showing for that.
    walk.walk(window.progressWindow());
    for (const kw::filtration::FilterRowInfo& row : kw::filtration::filterRows()) {
        // findChild() and not child(), which would throw for a row that has no button.
        const auto* set = p.panel->findChild<QPushButton*>(QString::fromStdString(row.buttonName()));
        if (!set) {
            continue;
        }
        child<QCheckBox>(p.panel, QString::fromStdString(row.checkName()))->setChecked(true);
        // The dialogs' names are not compared; an empty name means that no window opened.
        QVERIFY2(!sweep([&] { click(p.panel, row.buttonName().c_str()); }).isEmpty(),
                 row.buttonName().c_str());
    }
    kw::filtration::FilterOptions options;
    // These options replace what the loop above left switched on, so the backtest has a known
    // setting to work on.
    options[*kw::filtration::findFilterRow("SJSS")] = {true, false, "2,3"};
    p.panel->filterColumn()->setOptions(options);
    QCOMPARE(sweep([&] { trigger(p.panel, "pMnuS2Backtest"); }), QStringLiteral("TfrmReport"));
    // The backtest's report was closed by its sweep, so a visible window of the same name counts
    // as new here.
    QCOMPARE(sweep([&] { trigger(p.panel, "pMnuS3Coverage"); }), QStringLiteral("TfrmReport"));
    QCOMPARE(sweep([&] { trigger(p.panel, "coverageOfChosenDraws"); }),
             QStringLiteral("coverageOptionsDialog"));
    QCOMPARE(sweep([&] { click(p.panel, "cmdSCheck"); }), QStringLiteral("TfrmCheck"));
    QCOMPARE(sweep([&] { trigger(p.panel, "playTicketsAction"); }), QStringLiteral("playTicketsDialog"));
    QCOMPARE(sweep([&] { trigger(p.panel, "oddsOfTicketsAction"); }), QStringLiteral("oddsDialog"));
    QCOMPARE(sweep([&] { click(p.panel, "designWheelButton"); }), QStringLiteral("wheelDesignDialog"));
    for (const char* choosing :
         {"pMnuS1SaveFlt", "pMnuS1OpenFlt", "pMnuS2SaveFlt", "pMnuS2OpenFlt", "pMnuS3Open"}) {
        // These go to the file dialog recorder, so only their titles and types are left to check.
        trigger(p.panel, choosing);
    }
    click(p.panel, "cmdSSave");

    // Made but not shown: the walk asks what would be visible if it were.
    kw::app::SplashWindow splash(p.context->paths().splashPicture());
    walk.walk(&splash);
    // Read only now, when the actions above have filled the recorder's lists.
    for (const QString& title : p.folder.fileDialogTitles()) {
        walk.check(QStringLiteral("file dialog title"), title);
    }
    for (const QString& filter : p.folder.fileDialogFilters()) {
        walk.check(QStringLiteral("file dialog types"), filter);
    }
    for (const QString& message : p.folder.messages()) {
        walk.check(QStringLiteral("message"), message);
    }

    // The list for whoever marks the texts: every unmarked text once, where it shows.
    for (const QString& entry : walk.unmarked()) {
        // Printed before the verdict, because a QVERIFY2 that fails leaves the test at once and
        // its message gives only the count.
        qInfo("unmarked: %s", qPrintable(entry));
    }
    QVERIFY2(walk.unmarked().isEmpty(),
             qPrintable(QStringLiteral("%1 texts of the window are not marked for translation")
                            .arg(walk.unmarked().size())));
}

QTEST_MAIN(UnmarkedTextsTest)
#include "unmarkedtexts_test.moc"
