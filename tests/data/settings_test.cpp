#include "data/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::data::Settings;
using kw::data::WindowGeometry;

namespace {

QString writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("Drawbook.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

TEST(Settings, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    const Settings settings(dir.filePath(QStringLiteral("Drawbook.ini")));
    const WindowGeometry g = settings.windowGeometry();
    EXPECT_EQ(g.top, 1);
    EXPECT_EQ(g.left, 1);
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.height, 572);
    EXPECT_EQ(g.state, 1);
    EXPECT_EQ(settings.currentGame(), QStringLiteral("USMWL42"));
    EXPECT_FALSE(settings.webAddress().isEmpty());
    EXPECT_FALSE(settings.mailAddress().isEmpty());
}

TEST(Settings, ValuesThatAreNotWholeNumbersFallBackToTheirDefaults)
{
    QTemporaryDir dir;
    const Settings settings(
        writeIni(dir, "[WindowsState]\nformTop=abc\nformLeft=12\nformWidth=\nformState=3.5\n"));
    const WindowGeometry g = settings.windowGeometry();
    EXPECT_EQ(g.top, 1);
    EXPECT_EQ(g.left, 12);
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.state, 1);
}

TEST(Settings, EveryValueIsInTheFileAsSoonAsItIsSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Drawbook.ini"));
    Settings settings(path);
    settings.setWindowGeometry({20, 30, 1024, 700, 3});
    settings.setCurrentGame(QStringLiteral("CA649"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[WindowsState]")));
    EXPECT_TRUE(text.contains(QStringLiteral("formTop=20")));
    EXPECT_TRUE(text.contains(QStringLiteral("formState=3")));
    EXPECT_TRUE(text.contains(QStringLiteral("[ProgramState]")));
    EXPECT_TRUE(text.contains(QStringLiteral("CPType=CA649")));

    const Settings reread(path);
    const WindowGeometry g = reread.windowGeometry();
    EXPECT_EQ(g.top, 20);
    EXPECT_EQ(g.left, 30);
    EXPECT_EQ(g.width, 1024);
    EXPECT_EQ(g.height, 700);
    EXPECT_EQ(g.state, 3);
    EXPECT_EQ(reread.currentGame(), QStringLiteral("CA649"));
}

TEST(Settings, AboutAddressesComeFromTheFile)
{
    QTemporaryDir dir;
    const Settings settings(writeIni(dir, "[About]\nWeb=https://example.org/kw\nMail=help@example.org\n"));
    EXPECT_EQ(settings.webAddress(), QStringLiteral("https://example.org/kw"));
    EXPECT_EQ(settings.mailAddress(), QStringLiteral("help@example.org"));
}

TEST(Settings, TheLanguageIsOneKeyBesideTheCurrentGame)
{
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[ProgramState]\nCPType=CA649\n");
    EXPECT_EQ(Settings(path).language(), QString()); // the system's language
    Settings(path).setLanguage(QStringLiteral("pt_BR"));

    const Settings reread(path);
    EXPECT_EQ(reread.language(), QStringLiteral("pt_BR"));
    EXPECT_EQ(reread.currentGame(), QStringLiteral("CA649"));
    EXPECT_EQ(reread.keys(QStringLiteral("ProgramState")),
              QStringList({QStringLiteral("CPType"), QStringLiteral("Language")}));
}
