/*
 * Starts the built command-line program as a child process for each command, first under C.UTF-8
 * and then under three other locales, and compares the exit code, both streams and the written
 * file byte for byte. The runs share one folder, whose settings file names German, so they differ
 * only in LANG.
 */
#include "clirunner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outputs {
    QByteArray out;
    QByteArray err;
    QByteArray file;
    // Stays -1 when the process does not finish in time, and the three byte arrays then stay empty
    // as well.
    int exitCode = -1;
};

/// A run of kestrelwing-cli in a locale, with what it printed and the file it wrote at `out.txt`.
Outputs runIn(const QString& lang, const QString& folder, QStringList arguments)
{
    const QString written = QDir(folder).filePath(QStringLiteral("out.txt"));
    // A command that writes no file must not be credited with the one an earlier run left at this
    // path.
    QFile::remove(written);
    // The match is case-sensitive, so the option `--out` keeps its name and only the placeholder
    // becomes a path.
    arguments.replaceInStrings(QStringLiteral("OUT"), written);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables outrank LANG. If the caller's session had LC_ALL set, the child would run in
    // that same locale each time and the comparison would prove nothing.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KW_CLI_PATH), QStringList{QStringLiteral("--app-dir"), folder} + arguments);
    Outputs outputs;
    if (!process.waitForFinished(120000)) {
        process.kill();
        return outputs;
    }
    outputs.exitCode = process.exitCode();
    outputs.out = process.readAllStandardOutput();
    outputs.err = process.readAllStandardError();
    outputs.file = kw::testing::readAll(written);
    return outputs;
}

} // namespace

// The command line's outputs are formats that scripts read: neither the window's language setting
// nor the user's locale changes a byte of them.
TEST(CliLanguage, OutputsAreTheSameInEveryLocaleAndWhateverTheWindowsLanguage)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("data"));
    kw::testing::writeFile(folder, QStringLiteral("data/Drawbook.ini"),
                           "[ProgramState]\nCPType=CA649\nLanguage=de\n");
    const std::vector<QStringList> commands{
        {QStringLiteral("--help")},
        {QStringLiteral("games")},
        {QStringLiteral("stats"), QStringLiteral("--from"), QStringLiteral("2020-01-01")},
        {QStringLiteral("odds")},
        {QStringLiteral("view"), QStringLiteral("30"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
         QStringLiteral("--out"), QStringLiteral("OUT")},
        {QStringLiteral("draws"), QStringLiteral("--game"), QStringLiteral("NOSUCHGAME")},
    };
    for (const QStringList& command : commands) {
        const Outputs english = runIn(QStringLiteral("C.UTF-8"), folder.path(), command);
        for (const char* lang : {"de_DE.UTF-8", "pt_BR.UTF-8", "fr_CA.UTF-8"}) {
            const Outputs other = runIn(QLatin1String(lang), folder.path(), command);
            const std::string what = command.join(QLatin1Char(' ')).toStdString() + " under " + lang;
            EXPECT_EQ(other.exitCode, english.exitCode) << what;
            EXPECT_EQ(other.out, english.out) << what;
            EXPECT_EQ(other.err, english.err) << what;
            EXPECT_EQ(other.file, english.file) << what;
        }
        // Two runs that both printed nothing, or both timed out, would compare equal, so the
        // reference run has to leave something in at least one place.
        EXPECT_FALSE(english.out.isEmpty() && english.err.isEmpty() && english.file.isEmpty())
            << command.join(QLatin1Char(' ')).toStdString();
    }
}
