#include "app/common/appcontext.h"
#include "app/common/bundledhelp.h"
#include "app/common/coretext.h"
#include "app/common/helpwindow.h"
#include "app/common/messageboxes.h"
#include "app/common/optionsdialog.h"
#include "app/common/windowlanguage.h"
#include "app/mainwindow/mainwindow.h"
#include "guitest.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

using kw::app::AppContext;
using kw::app::chooseLanguage;
using kw::app::MainWindow;
using kw::app::WindowLanguage;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

// The tiny German catalogue of tests/app/translations, and the catalogues the build made.
const QString kFixtureCatalogues = QStringLiteral(KW_FIXTURE_TRANSLATIONS);
const QString kBuiltCatalogues = QStringLiteral(KW_BUILT_TRANSLATIONS);
const QString kChildOption = QStringLiteral("--menus-in");

void writeFolder(const GuiTestFolder& folder, const QByteArray& settings)
{
    folder.writeDatabase({{kw::testing::makeGame(1, "TEST49", "Test Lotto 6/49", 49),
                           {kw::testing::makeDraw("2024-01-03", {1, 3, 4, 6, 8, 10})}}});
    folder.writeSettings("[ProgramState]\nCPType=TEST49\n" + settings);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// The child's part: starts the window on the folder as the program does, in the language of the
/// settings file or of the environment, and prints the menu bar's titles and the Cancel button of a
/// standard button box (Qt's own text), separated by '|'.
int printMenus(const QString& folder)
{
    kw::app::MessageBoxes::setHook([](kw::app::MessageBoxes::Kind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return true;
    });
    AppContext context(folder);
    const WindowLanguage language(
        chooseLanguage(context.workspace().settings().language(), QLocale::system().uiLanguages()),
        {kFixtureCatalogues});
    MainWindow window(context);
    QStringList texts;
    for (const QAction* menu : window.menuBar()->actions()) {
        texts << menu->text();
    }
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    texts << buttons.button(QDialogButtonBox::Cancel)->text();
    std::printf("%s\n", qPrintable(texts.join(QLatin1Char('|'))));
    return 0;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theLanguageFollowsTheSettingThenTheUsersLanguages_data();
    void theLanguageFollowsTheSettingThenTheUsersLanguages();
    void cataloguesLieBesideTheProgramOrInItsShareFolder();
    void everyShippedLanguageHasABuiltCatalogue();
    void theLocaleOrTheSettingChoosesTheCatalogue_data();
    void theLocaleOrTheSettingChoosesTheCatalogue();
    void helpOpensTheManualInTheLanguageOnShow_data();
    void helpOpensTheManualInTheLanguageOnShow();
    void optionsKeepTheChoiceForTheNextStart();
    void coreTextsAreShownInTheLanguageWithTheirValuesWhereItPutsThem();
};

void LanguageTest::theLanguageFollowsTheSettingThenTheUsersLanguages_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de")};
    QTest::newRow("German system") << QString() << german << QStringLiteral("de");
    QTest::newRow("Japanese system: English")
        << QString() << QStringList{QStringLiteral("ja-JP"), QStringLiteral("ja")} << QString();
    QTest::newRow("Brazilian") << QString() << QStringList{QStringLiteral("pt-BR"), QStringLiteral("pt")}
                               << QStringLiteral("pt_BR");
    QTest::newRow("Portuguese alone")
        << QString() << QStringList{QStringLiteral("pt")} << QStringLiteral("pt_BR");
    QTest::newRow("Portugal") << QString() << QStringList{QStringLiteral("pt-PT")} << QStringLiteral("pt_BR");
    QTest::newRow("Canadian French") << QString() << QStringList{QStringLiteral("fr-CA")}
                                     << QStringLiteral("fr");
    QTest::newRow("English before French")
        << QString() << QStringList{QStringLiteral("en-CA"), QStringLiteral("fr-CA")} << QString();
    QTest::newRow("Japanese, then Polish")
        << QString() << QStringList{QStringLiteral("ja"), QStringLiteral("pl-PL")} << QStringLiteral("pl");
    QTest::newRow("no language at all") << QString() << QStringList() << QString();
    QTest::newRow("English setting") << QStringLiteral("en") << german << QString();
    QTest::newRow("Spanish setting") << QStringLiteral("es") << german << QStringLiteral("es");
    QTest::newRow("Brazilian setting") << QStringLiteral("pt_BR") << QStringList() << QStringLiteral("pt_BR");
    QTest::newRow("unknown setting: the system's") << QStringLiteral("ja") << german << QStringLiteral("de");
}

void LanguageTest::theLanguageFollowsTheSettingThenTheUsersLanguages()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(setting, uiLanguages), language);
}

void LanguageTest::cataloguesLieBesideTheProgramOrInItsShareFolder()
{
    QCOMPARE(kw::app::catalogueFolders(QStringLiteral("/opt/kw/bin")),
             QStringList({QStringLiteral("/opt/kw/bin/translations"),
                          QStringLiteral("/opt/kw/share/kestrelwing/translations")}));
    // A folder that lacks a catalogue leaves the window in English; the next folder is looked in.
    QTemporaryDir empty;
    const WindowLanguage german(QStringLiteral("de"), {empty.path(), kFixtureCatalogues});
    QCOMPARE(german.language(), QStringLiteral("de"));
    QCOMPARE(WindowLanguage::onShow(), QStringLiteral("de"));
    const WindowLanguage missing(QStringLiteral("fr"), {empty.path(), kFixtureCatalogues});
    QCOMPARE(missing.language(), QString());
}

void LanguageTest::everyShippedLanguageHasABuiltCatalogue()
{
    for (const kw::app::ShippedLanguage& shipped : kw::app::shippedLanguages()) {
        const WindowLanguage language(shipped.code, {kBuiltCatalogues});
        QVERIFY2(language.language() == shipped.code, qPrintable(shipped.code));
    }
    QCOMPARE(WindowLanguage::onShow(), QString());
}

void LanguageTest::theLocaleOrTheSettingChoosesTheCatalogue_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German locale") << QStringLiteral("de_DE.UTF-8") << QByteArray()
                                   << QStringLiteral("Hilfe(&H)") << QStringLiteral("&Abbrechen");
    QTest::newRow("Japanese locale: no catalogue") << QStringLiteral("ja_JP.UTF-8") << QByteArray()
                                                   << QStringLiteral("Help(&H)") << QStringLiteral("&Cancel");
    // Qt's catalogue alone would give a window of two languages.
    QTest::newRow("Brazilian locale, catalogue missing")
        << QStringLiteral("pt_BR.UTF-8") << QByteArray() << QStringLiteral("Help(&H)")
        << QStringLiteral("&Cancel");
    QTest::newRow("English setting, German locale")
        << QStringLiteral("de_DE.UTF-8") << QByteArray("Language=en\n") << QStringLiteral("Help(&H)")
        << QStringLiteral("&Cancel");
    QTest::newRow("German setting, Japanese locale")
        << QStringLiteral("ja_JP.UTF-8") << QByteArray("Language=de\n") << QStringLiteral("Hilfe(&H)")
        << QStringLiteral("&Abbrechen");
}

void LanguageTest::theLocaleOrTheSettingChoosesTheCatalogue()
{
    QFETCH(QString, lang);
    QFETCH(QByteArray, setting);
    QFETCH(QString, help);
    QFETCH(QString, cancel);
    GuiTestFolder folder;
    writeFolder(folder, setting);
    // The system's language is read once in a process: each locale gets a program of its own.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {kChildOption, folder.path()});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList texts =
        QString::fromUtf8(program.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
    QCOMPARE(texts.size(), 6);
    QCOMPARE(texts.at(4), help);
    QCOMPARE(texts.at(0), QStringLiteral("My Lottery(&M)")); // the tiny catalogue has no other title
    QCOMPARE(QString(texts.at(5)).remove(QLatin1Char('&')), cancel.remove(QLatin1Char('&')));
    QVERIFY(!program.readAllStandardError().contains("message: "));
}

void LanguageTest::helpOpensTheManualInTheLanguageOnShow_data()
{
    QTest::addColumn<bool>("translatedPage");
    QTest::addColumn<QString>("opened");
    QTest::newRow("translated manual") << true << QStringLiteral("help/de/index.html");
    QTest::newRow("English manual") << false << QStringLiteral("help/index.html");
}

void LanguageTest::helpOpensTheManualInTheLanguageOnShow()
{
    QFETCH(bool, translatedPage);
    QFETCH(QString, opened);
    GuiTestFolder folder;
    writeFolder(folder, QByteArray());
    writeFile(folder.file(QStringLiteral("help/index.html")), "<h1>Manual</h1>");
    if (translatedPage) {
        writeFile(folder.file(QStringLiteral("help/de/index.html")), "<h1>Handbuch</h1>");
    }
    const WindowLanguage german(QStringLiteral("de"), {kFixtureCatalogues});
    AppContext context(folder.path());
    MainWindow window(context);
    kw::app::HelpWindow* help = window.showHelp();
    QCOMPARE(help->windowTitle(), QStringLiteral("Kestrelwing-Hilfe"));
    QCOMPARE(help->browser()->source().toLocalFile(), folder.file(opened));
    help->close();
    // English shows the English manual, a translated one beside it or not.
    QCOMPARE(kw::app::helpIndexIn(folder.file(QStringLiteral("help/index.html")), QString()),
             folder.file(QStringLiteral("help/index.html")));
}

void LanguageTest::optionsKeepTheChoiceForTheNextStart()
{
    GuiTestFolder folder;
    writeFolder(folder, QByteArray());
    AppContext context(folder.path());
    MainWindow window(context);
    const auto choose = [&](const QString& name, bool ok) {
        QString shownBefore;
        QTimer::singleShot(0, [&] {
            auto* dialog = child<kw::app::OptionsDialog>(&window, QStringLiteral("optionsDialog"));
            QVERIFY(child<QLabel>(dialog, QStringLiteral("languageNote"))
                        ->text()
                        .contains(QLatin1String("next start")));
            QComboBox* languages = dialog->languageChoice();
            shownBefore = languages->currentText();
            languages->setCurrentIndex(languages->findText(name));
            QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        window.actions().options->trigger();
        return shownBefore;
    };
    const auto stored = [&] {
        return QSettings(context.paths().settingsFile(), QSettings::IniFormat).value("ProgramState/Language");
    };
    QCOMPARE(choose(QStringLiteral("Deutsch"), true), QStringLiteral("The system's language"));
    QCOMPARE(stored().toString(), QStringLiteral("de"));
    QCOMPARE(QSettings(context.paths().settingsFile(), QSettings::IniFormat)
                 .value("ProgramState/CPType")
                 .toString(),
             QStringLiteral("TEST49"));
    // The running window keeps its texts.
    QCOMPARE(window.menuBar()->actions().last()->text(), QStringLiteral("Help(&H)"));
    QCOMPARE(choose(QStringLiteral("English"), false), QStringLiteral("Deutsch"));
    QCOMPARE(stored().toString(), QStringLiteral("de"));
    QCOMPARE(choose(QStringLiteral("The system's language"), true), QStringLiteral("Deutsch"));
    QCOMPARE(stored().toString(), QString());
    QVERIFY(folder.messages().isEmpty());
}

void LanguageTest::coreTextsAreShownInTheLanguageWithTheirValuesWhereItPutsThem()
{
    const kw::WindowText kept(KW_TRANSLATE_NOOP("CoreTexts", "Kept %1 of %2 combinations."), {"10", "49"});
    const kw::Failure failure(kept);
    QCOMPARE(kw::app::shownText(failure), QStringLiteral("Kept 10 of 49 combinations."));
    {
        const WindowLanguage language(QStringLiteral("de"), {kFixtureCatalogues});
        QCOMPARE(kw::app::shownText(failure), QStringLiteral("Von 49 Kombinationen 10 behalten."));
        // What files and the command line write stays English.
        QCOMPARE(QString::fromStdString(failure.message()), QStringLiteral("Kept 10 of 49 combinations."));
        QCOMPARE(kw::app::shownText(kw::Failure("plain words")), QStringLiteral("plain words"));
    }
    QCOMPARE(kw::app::shownText(kept), QStringLiteral("Kept 10 of 49 combinations."));

    // Numbers among the values take the locale's form where it is not English; years and words stay.
    const kw::WindowText values(KW_TRANSLATE_NOOP("CoreTexts", "%1|%2|%3|%4|%5|%6"),
                                {"4,256", "41.2", "2024", "-0.75", "1,234,567", "12 of 13"});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(kw::app::shownText(values), QStringLiteral("4.256|41,2|2024|-0,75|1.234.567|12 of 13"));
    QCOMPARE(kw::app::shownNumber("12.24%"), std::string("12,24%"));
    QCOMPARE(kw::app::shownNumber("10,11|43,44"),
             std::string("10,11|43,44")); // numbers of a draw, not thousands
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(kw::app::shownText(values), QStringLiteral("4,256|41.2|2024|-0.75|1,234,567|12 of 13"));
    QLocale::setDefault(before);
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kChildOption) {
        return printMenus(QString::fromLocal8Bit(argv[2]));
    }
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
