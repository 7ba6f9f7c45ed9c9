#include "app/common/appcontext.h"
#include "app/maintenance/drawmaintenance.h"
#include "app/maintenance/officialupdatedialog.h"
#include "app/mainwindow/mainwindow.h"
#include "core/maintenance/official/officialformat.h"
#include "data/drawstore.h"
#include "guitest.h"
#include "resultsserver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using kw::app::AppContext;
using kw::app::DrawMaintenance;
using kw::app::MainWindow;
using kw::app::OfficialUpdateDialog;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::testing::makeGame;

namespace {

// Two draws after the test games' newest one (2007-06-24), as BCLC writes them, newest numbers unsorted.
const QByteArray kTwoNewDraws =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\r\n"
    "\"649\",1,0,\"2007-06-24\",1,6,12,20,31,41,7\r\n"
    "\"649\",2,0,\"2007-06-27\",3,9,18,27,36,45,12\r\n"
    "\"649\",3,0,\"2007-06-30\",44,2,19,5,38,23,8\r\n";

/// The main window on two games whose sources are pages of a local stand-in for the operators' sites.
struct Program {
    kw::testing::ResultsServer site;
    GuiTestFolder folder;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;

    Program()
    {
        site.answer(QStringLiteral("/649.csv"), kTwoNewDraws);
        site.answer(QStringLiteral("/lotto"), "<!DOCTYPE html><html><body>Maintenance</body></html>");
        const kw::DrawList draws = kw::testing::weeklyDraws({1, 6, 12, 20, 31, 41});
        folder.writeDatabase({{makeGame(1, "TEST49", "Test Lotto 6/49", 49, 1), draws},
                              {makeGame(2, "TEST42", "Test Lotto 6/42", 42), draws}});
        folder.writeSettings("[ProgramState]\nCPType=TEST49\n[Sources]\nTEST49=bclc " +
                             site.url(QStringLiteral("/649.csv")).toLatin1() + "\nTEST42=lottopl " +
                             site.url(QStringLiteral("/lotto")).toLatin1() + "\n");
        context = std::make_unique<AppContext>(folder.path());
        window = std::make_unique<MainWindow>(*context);
        window->show();
        folder.clearMessages();
    }
    DrawMaintenance* maintenance() const
    {
        return child<DrawMaintenance>(window.get(), QStringLiteral("drawMaintenance"));
    }
    QString status() const { return child<QLabel>(window.get(), QStringLiteral("statusMiddle"))->text(); }
    kw::data::DrawStore store(const char* game) const
    {
        return kw::data::DrawStore(context->workspace().database(),
                                   context->workspace().game(QLatin1String(game)));
    }
};

void waitUntilDone(OfficialUpdateDialog& dialog)
{
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isUpdating(); }, 20000));
}

} // namespace

class OfficialUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void theStatusBarSaysWhenTheNewestDrawIsOld()
    {
        Program p;
        const qint64 days = QDate(2007, 6, 24).daysTo(QDate::currentDate());
        QCOMPARE(p.status(),
                 QStringLiteral("Newest draw 2007-06-24, %L1 days ago - Tools > Update from Official "
                                "Results")
                     .arg(days));
    }

    void updatesEveryGameAndSaysWhatEachGot()
    {
        Program p;
        std::unique_ptr<OfficialUpdateDialog> dialog = p.maintenance()->officialUpdateDialog();
        dialog->show();
        QVERIFY(child<QRadioButton>(dialog.get(), QStringLiteral("currentGameChoice"))->isChecked());
        child<QRadioButton>(dialog.get(), QStringLiteral("allGamesChoice"))->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog.get(), QStringLiteral("updateButton")), Qt::LeftButton);
        QVERIFY(dialog->isUpdating());
        QCOMPARE(child<QPushButton>(dialog.get(), QStringLiteral("closeButton"))->text(),
                 QStringLiteral("Cancel"));
        waitUntilDone(*dialog);

        // The game whose site gave no results can be updated from a file saved from it.
        QCOMPARE(dialog->summary(),
                 QStringLiteral("Test Lotto 6/42: the site answered a page, not results\n"
                                "Test Lotto 6/49: added 2 draws\n"
                                "Open %1 in a browser and save the file, switch to Test Lotto 6/42 and "
                                "choose From a file... to import it.")
                     .arg(p.site.url(QStringLiteral("/lotto"))));
        QCOMPARE(p.status(), QStringLiteral("Test Lotto 6/42: the site answered a page, not results; "
                                            "Test Lotto 6/49: added 2 draws"));
        QCOMPARE(p.store("TEST49").newestDate(), QStringLiteral("2007-06-30"));
        QCOMPARE(p.store("TEST49").latest(1).front().numbers, (kw::Combination{2, 5, 19, 23, 38, 44}));
        QCOMPARE(p.store("TEST42").newestDate(), QStringLiteral("2007-06-24"));
        // The window took the new draws: its date lists end with the newest.
        QCOMPARE(child<QComboBox>(p.window.get(), QStringLiteral("cboTo1"))->currentText(),
                 QStringLiteral("2007-06-30"));
        QCOMPARE(p.site.requests(), (QStringList{"/lotto", "/649.csv"}));

        // The current game alone, now up to date.
        child<QRadioButton>(dialog.get(), QStringLiteral("currentGameChoice"))->setChecked(true);
        dialog->startUpdate();
        waitUntilDone(*dialog);
        QCOMPARE(dialog->summary(), QStringLiteral("Test Lotto 6/49: up to date"));
    }

    void cancelStopsTheUpdateAndStoresNothing()
    {
        Program p;
        p.site.answer(QStringLiteral("/649.csv"), kTwoNewDraws, 10000);
        std::unique_ptr<OfficialUpdateDialog> dialog = p.maintenance()->officialUpdateDialog();
        dialog->show();
        dialog->startUpdate();
        QVERIFY(QTest::qWaitFor([&] { return !p.site.requests().isEmpty(); }, 5000));
        dialog->reject();
        waitUntilDone(*dialog);
        QCOMPARE(dialog->summary(), QStringLiteral("The operation was cancelled."));
        QVERIFY(dialog->isVisible());
        QCOMPARE(p.store("TEST49").newestDate(), QStringLiteral("2007-06-24"));
    }

    void theDialogReadsAFileWhenTheSiteCannotBeReached()
    {
        Program p;
        // The current game's site is gone.
        p.site.answer(QStringLiteral("/649.csv"), "<html><body>Gone</body></html>");
        std::unique_ptr<OfficialUpdateDialog> dialog = p.maintenance()->officialUpdateDialog();
        dialog->show();
        dialog->startUpdate();
        waitUntilDone(*dialog);
        QVERIFY2(dialog->summary().endsWith(QStringLiteral("then choose From a file... to import it into "
                                                           "Test Lotto 6/49.")),
                 qPrintable(dialog->summary()));
        auto* fromFile = child<QPushButton>(dialog.get(), QStringLiteral("fromFileButton"));
        QCOMPARE(fromFile->text(), QStringLiteral("From a file..."));
        QVERIFY(fromFile->hasFocus() || !dialog->isActiveWindow());

        // A file saved from the site, leaving a gap of a year after the newest stored draw.
        const QString path = p.folder.file(QStringLiteral("649.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray(kTwoNewDraws).replace("2007-06-27", "2008-06-25").replace("2007-06-30", "2008-06-28"));
        file.close();
        p.folder.chooseFiles({path});
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QCOMPARE(p.folder.fileDialogTitles().last(), QStringLiteral("Import Official Results File"));
        QCOMPARE(p.folder.messages(),
                 QStringList{QStringLiteral("Test Lotto 6/49: added 2 draws.\nNo draws between 2007-06-24 "
                                            "and 2008-06-25: about 51 are missing. Import a file that holds "
                                            "them to fill the gap.")});
        QCOMPARE(p.folder.messageKinds(),
                 QList<kw::app::MessageBoxes::Kind>{kw::app::MessageBoxes::Kind::Warning});
        QCOMPARE(dialog->summary(), QStringLiteral("Test Lotto 6/49: added 2 draws from a file"));
        QCOMPARE(p.store("TEST49").newestDate(), QStringLiteral("2008-06-28"));
        // The window took them.
        QCOMPARE(child<QComboBox>(p.window.get(), QStringLiteral("cboTo1"))->currentText(),
                 QStringLiteral("2008-06-28"));
    }

    void theImportDialogOffersEveryOperatorsFileTypes()
    {
        Program p;
        p.maintenance()->importOfficialResults();
        // Each operator's own type, and every pattern of them in the first type, which leaves the
        // format to the content.
        const QStringList types = p.folder.fileDialogFilters().last().split(QStringLiteral(";;"));
        const QString any = types.front();
        for (const auto& facts : kw::maintenance::officialFormats()) {
            const QString type = QString::fromUtf8(facts.fileFilter.english);
            QVERIFY2(types.contains(type), qPrintable(type));
            const QString patterns = type.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
            for (const QString& pattern : patterns.split(QLatin1Char(' '))) {
                QVERIFY2(any.contains(pattern), qPrintable(pattern));
            }
        }
        // CAIXA's workbook and old page among them.
        for (const char* pattern : {"Mega-Sena.xlsx", "*.xlsx", "D_MEGA.HTM", "*.HTM", "D_megase.zip"}) {
            QVERIFY2(any.contains(QLatin1String(pattern)), pattern);
        }
    }

    // Stop ends the update storing what was read: here nothing yet, and the summary says so.
    void stopEndsTheUpdateAndSaysWhatWasLeft()
    {
        Program p;
        p.site.answer(QStringLiteral("/649.csv"), kTwoNewDraws, 10000);
        std::unique_ptr<OfficialUpdateDialog> dialog = p.maintenance()->officialUpdateDialog();
        dialog->show();
        auto* stop = child<QPushButton>(dialog.get(), QStringLiteral("stopButton"));
        QVERIFY(!stop->isEnabled());
        dialog->startUpdate();
        QVERIFY(stop->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !p.site.requests().isEmpty(); }, 5000));
        QTest::mouseClick(stop, Qt::LeftButton);
        waitUntilDone(*dialog);
        QCOMPARE(
            dialog->summary(),
            QStringLiteral("Test Lotto 6/49: nothing added; the update was stopped before a new draw was "
                           "read: update again"));
        QVERIFY(!stop->isEnabled());
        QCOMPARE(p.store("TEST49").newestDate(), QStringLiteral("2007-06-24"));

        // The next update is not stopped by the last one's Stop.
        p.site.answer(QStringLiteral("/649.csv"), kTwoNewDraws);
        dialog->startUpdate();
        waitUntilDone(*dialog);
        QCOMPARE(dialog->summary(), QStringLiteral("Test Lotto 6/49: added 2 draws"));
    }

    void importsASavedResultsFile()
    {
        Program p;
        const QString path = p.folder.file(QStringLiteral("649.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kTwoNewDraws);
        file.close();
        p.folder.chooseFiles({path});
        p.maintenance()->importOfficialResults();
        QCOMPARE(p.folder.messages(), QStringList{QStringLiteral("Test Lotto 6/49: added 2 draws.")});
        QCOMPARE(p.store("TEST49").newestDate(), QStringLiteral("2007-06-30"));
        QCOMPARE(p.status(), QStringLiteral("Imported 2 draws"));
    }
};

QTEST_MAIN(OfficialUpdateTest)
#include "officialupdate_test.moc"
