#include "core/model/failure.h"
#include "data/appfolderchoice.h"
#include "data/appfolderseed.h"
#include "data/apppaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using kw::data::AppFolderChoice;
using kw::data::AppPaths;
using kw::data::seedAppFolder;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(AppPaths, AppDirArgument)
{
    const QString program = QStringLiteral("kestrelwing");
    const struct {
        QStringList arguments;
        QString folder;
    } cases[] = {
        {{program}, QString()},
        {{program, QStringLiteral("--app-dir"), QStringLiteral("/tmp/a")}, QStringLiteral("/tmp/a")},
        {{program, QStringLiteral("--app-dir=/tmp/b")}, QStringLiteral("/tmp/b")},
        {{program, QStringLiteral("--app-dir")}, QString()},
        {{QStringLiteral("--app-dir=/tmp/c")}, QString()}, // the program name is never an option
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppPaths::appDirArgument(c.arguments), c.folder) << c.arguments.join(' ').toStdString();
    }
}

/// A temporary XDG_DATA_HOME, a portable folder as the build lays it out, and an installed tree
/// (usr/bin beside usr/share/kestrelwing) as a package lays it out.
class AppFolderRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
        QDir(m_dir.path()).mkpath(QStringLiteral("portable/data"));
        QDir(m_dir.path()).mkpath(QStringLiteral("usr/bin"));
        writeFile(path("usr/share/kestrelwing/data/Drawbook.ini"), "[ProgramState]\nCPType=CA649\n");
        writeFile(path("usr/share/kestrelwing/help/index.html"), "<html>help</html>");
    }
    void TearDown() override
    {
        if (m_savedXdg.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", m_savedXdg);
        }
    }
    QString path(const char* relative) const { return m_dir.filePath(QString::fromLatin1(relative)); }
    QString perUser() const { return path("xdg/Kestrelwing"); }

    QTemporaryDir m_dir;
    QByteArray m_savedXdg;
};

TEST_F(AppFolderRule, APortableFolderIsUsedAsItIs)
{
    const AppFolderChoice choice = AppFolderChoice::choose(QString(), path("portable"));
    EXPECT_EQ(choice.folder(), path("portable"));
    EXPECT_FALSE(choice.isPerUser());
    choice.prepare();
    EXPECT_FALSE(QFileInfo::exists(perUser()));
}

TEST_F(AppFolderRule, AnInstalledProgramMakesAndSeedsThePerUserFolder)
{
    EXPECT_EQ(AppFolderChoice::perUserFolder(), perUser());
    const AppFolderChoice choice = AppFolderChoice::choose(QString(), path("usr/bin"));
    EXPECT_EQ(choice.folder(), perUser());
    EXPECT_TRUE(choice.isPerUser());
    EXPECT_FALSE(QFileInfo::exists(perUser())); // choosing writes nothing
    choice.prepare();
    EXPECT_EQ(readFile(perUser() + QStringLiteral("/data/Drawbook.ini")), "[ProgramState]\nCPType=CA649\n");
    EXPECT_EQ(readFile(perUser() + QStringLiteral("/help/index.html")), "<html>help</html>");
    EXPECT_FALSE(QFileInfo::exists(path("usr/bin/data")));
}

TEST_F(AppFolderRule, AReadOnlyPortableFolderFallsBackToThePerUserFolder)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only folder, so the fallback cannot be shown";
    }
    QFile::setPermissions(path("portable/data"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const AppFolderChoice choice = AppFolderChoice::choose(QString(), path("portable"));
    QFile::setPermissions(path("portable/data"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(choice.folder(), perUser());
}

TEST_F(AppFolderRule, AppDirArgumentWins)
{
    for (const char* executableDir : {"portable", "usr/bin"}) {
        const AppFolderChoice choice = AppFolderChoice::choose(path("mine"), path(executableDir));
        EXPECT_EQ(choice.folder(), path("mine")) << executableDir;
        EXPECT_FALSE(choice.isPerUser());
        choice.prepare();
    }
    EXPECT_FALSE(QFileInfo::exists(perUser()));
}

TEST(AppFolderSeed, KeepsTheUsersDataAndBringsTheInstalledProgramFiles)
{
    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("seed"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    writeFile(seed + QStringLiteral("/data/Drawbook.ini"), "[ProgramState]\nCPType=CA649\n");
    writeFile(seed + QStringLiteral("/help/index.html"), "<html>new help</html>");
    writeFile(seed + QStringLiteral("/RollMatrix/RollMatrix.sqlite"), "wheels");
    writeFile(folder + QStringLiteral("/data/Drawbook.ini"), "[ProgramState]\nCPType=USMWL42\n");
    writeFile(folder + QStringLiteral("/help/index.html"), "<html>old help</html>"); // the same size
    {
        // The copy an earlier version laid in, with that version's time.
        QFile oldHelp(folder + QStringLiteral("/help/index.html"));
        ASSERT_TRUE(oldHelp.open(QIODevice::ReadOnly));
        oldHelp.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
    }

    seedAppFolder(seed, folder);
    EXPECT_EQ(readFile(folder + QStringLiteral("/data/Drawbook.ini")), "[ProgramState]\nCPType=USMWL42\n");
    EXPECT_EQ(readFile(folder + QStringLiteral("/help/index.html")), "<html>new help</html>");
    EXPECT_EQ(readFile(folder + QStringLiteral("/RollMatrix/RollMatrix.sqlite")), "wheels");
    // A copy carries the seed's time, which is what tells the next start that it is up to date.
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/help/index.html")).lastModified(),
              QFileInfo(seed + QStringLiteral("/help/index.html")).lastModified());
}

TEST(AppFolderSeed, WithoutASeedTheFolderIsMadeEmpty)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b"));
    seedAppFolder(dir.filePath(QStringLiteral("no-seed")), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(AppFolderSeed, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("file")), "not a folder");
    EXPECT_THROW(seedAppFolder(QString(), dir.filePath(QStringLiteral("file/folder"))), kw::Failure);
}
