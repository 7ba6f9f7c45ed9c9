/*
 * Runs the two draw imports and one core refusal under a translator that puts marks around the
 * text it translates, then checks the messages. A message passes when its wording lies inside
 * marks and its values stand where the English has them. The translator is installed around each
 * test, and the program is built after that, inside the test.
 */
#include "app/common/coretext.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/officialimport.h"
#include "core/maintenance/catalogueentry.h"
#include "filtrationprogram.h"
#include "markedtexts.h"

#include <QFile>
#include <QTest>

using kw::testing::MarkedTextWalk;
using kw::testing::MarkingTranslator;
using kw::testing::Program;

/// The messages the draw maintenance shows come through the catalogues whole, with the values in
/// place, the core's refusals included; the English stays as it was.
class MaintenanceTextsTest : public QObject {
    Q_OBJECT

private slots:
    // installTranslator takes no ownership, so the member has to outlive the installation;
    // cleanup() removes it after each test.
    void init() { QCoreApplication::installTranslator(&m_marking); }
    void cleanup() { QCoreApplication::removeTranslator(&m_marking); }
    void theMessagesOfAnImportAreTranslatedWhole();
    void aRefusalOfTheCoreIsTranslatedWithItsValues();

private:
    MarkingTranslator m_marking;
};

namespace {

// The QFile closes when the function returns, so the bytes are on disk before an import opens the
// returned path.
QString written(const Program& p, const char* name, const QByteArray& bytes)
{
    const QString path = p.folder.file(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Works on its own copy, since remove() changes the string in place: "§Imported §2 draws¶ into"
// becomes "Imported 2 draws into".
QString withoutMarks(QString text)
{
    return text.remove(QChar(MarkingTranslator::kOpen)).remove(QChar(MarkingTranslator::kClose));
}

} // namespace

void MaintenanceTextsTest::theMessagesOfAnImportAreTranslatedWhole()
{
    Program p;
    const QString good = written(p, "good.csv",
                                 "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2030-01-05,1,2,3,4,5,6,,\n"
                                 "2030-01-12,7,8,9,10,11,12,,\n");
    const QString page = written(p, "page.html", "<!DOCTYPE html><html><body>Results</body></html>\n");
    QCOMPARE(kw::app::importDrawFile(*p.context, p.window.get(), good), 2);
    QCOMPARE(kw::app::importOfficialResultsFile(*p.context, p.window.get(), page, std::nullopt), 0);

    const QStringList messages = p.folder.messages();
    // Checked before front() and back(), which need a list that is not empty.
    QCOMPARE(messages.size(), 2);
    MarkedTextWalk walk;
    // The game's name and the path are data and carry no marks, so the walk is told to expect
    // them. The path has to be in native separators, as the message shows it.
    walk.addDataTexts({QStringLiteral("Test Lotto 6/49"), QDir::toNativeSeparators(page)});
    for (const QString& message : messages) {
        walk.check(QStringLiteral("message"), message);
    }
    QCOMPARE(walk.unmarked(), QStringList());
    // The count goes into the sentence, not beside it.
    QVERIFY2(messages.front().startsWith(QStringLiteral("\u00a7Imported \u00a72 draws\u00b6 into")),
             qPrintable(messages.front()));
    QCOMPARE(withoutMarks(messages.front()), QStringLiteral("Imported 2 draws into Test Lotto 6/49."));
    QCOMPARE(withoutMarks(messages.back()),
             QDir::toNativeSeparators(page) +
                 QStringLiteral(": the file is a web page, not results: save the results file the "
                                "operator's page offers, not the page."));
}

void MaintenanceTextsTest::aRefusalOfTheCoreIsTranslatedWithItsValues()
{
    kw::Game game;
    game.shortName = "CA649";
    game.displayName = "Other Lotto";
    game.ballCount = 49;
    // Copying the game keeps the short name CA649, which makes the clash; the other display name
    // lets the message tell who holds it.
    kw::Game taken = game;
    taken.displayName = "Lotto 6/49";
    const kw::Expected<void> refused =
        kw::attempt([&] { kw::maintenance::requireCatalogueEntry(game, {taken}); });
    QVERIFY(!refused);
    // The command line and the files keep the English; the window shows the translation.
    QCOMPARE(refused.message(), std::string("The short name CA649 is taken: Lotto 6/49 has it."));
    // One pair of marks round the whole sentence shows that the values were filled into a single
    // translated text, not joined to translated pieces.
    QCOMPARE(kw::app::shownText(refused.failure()),
             QStringLiteral("\u00a7The short name CA649 is taken: Lotto 6/49 has it.\u00b6"));
}

QTEST_MAIN(MaintenanceTextsTest)
#include "maintenancetexts_test.moc"
