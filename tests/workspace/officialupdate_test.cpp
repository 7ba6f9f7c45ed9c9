#include "../core/maintenance/officialfixtures.h"
#include "data/drawstore.h"
#include "data/officialresults.h"
#include "resultsserver.h"
#include "testdatabase.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/workspace.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using kw::data::DrawOrder;
using kw::maintenance::OfficialFormat;
using kw::workspace::OfficialUpdate;
using kw::workspace::Workspace;

namespace {

QByteArray fixture(const std::string& name)
{
    return QByteArray::fromStdString(officialtest::fixture(name));
}

/// Deletes the game's stored draws dated on or after `from`.
void removeFrom(Workspace& workspace, const kw::Game& game, const std::string& from)
{
    kw::data::DrawStore store = kw::data::DrawStore(workspace.database(), game);
    for (const kw::Draw& draw :
         store.range(QString::fromStdString(from), QStringLiteral("9999-12-31"), DrawOrder::OldestFirst)) {
        store.remove(QString::fromStdString(draw.date), draw.round);
    }
}

struct GameFile {
    const char* game;
    const char* file;
};

class OfficialUpdateTest : public ::testing::TestWithParam<GameFile> {
protected:
    QTemporaryDir m_dir;
    Workspace m_workspace{m_dir.path()}; // the built-in database, made on first use
};

} // namespace

// A copy of the built-in history whose newest draws are removed gets exactly those draws back from a
// file in its operator's format, and a second reading of the file adds nothing.
TEST_P(OfficialUpdateTest, TheRemovedNewestDrawsComeBackFromTheOperatorsFile)
{
    const kw::Game game = m_workspace.game(QString::fromLatin1(GetParam().game));
    const QByteArray bytes = fixture(GetParam().file);
    const kw::Expected<OfficialUpdate> first =
        kw::workspace::importOfficialFile(m_workspace, game, bytes, std::nullopt).value();
    ASSERT_TRUE(first.ok()) << first.message();

    // The file's draws the game keeps: none before its oldest stored draw.
    const std::string oldest =
        kw::data::DrawStore(m_workspace.database(), game).all(DrawOrder::OldestFirst).front().date;
    const auto format = kw::data::detectOfficialFormat(bytes);
    ASSERT_TRUE(format.has_value());
    const auto reading = kw::data::readOfficialResults(*format, bytes, game.shape());
    ASSERT_TRUE(reading.ok()) << reading.message();
    kw::DrawList kept;
    for (const auto& draw : reading->draws) {
        if (draw.date >= oldest) {
            kept.push_back(draw.toDraw());
        }
    }
    std::sort(kept.begin(), kept.end(), [](const kw::Draw& a, const kw::Draw& b) {
        return std::tie(a.date, a.round) < std::tie(b.date, b.round);
    });
    ASSERT_GE(kept.size(), 5u);
    const std::string cut = kept[kept.size() - 5].date;
    const auto removed =
        std::count_if(kept.begin(), kept.end(), [&cut](const kw::Draw& d) { return d.date >= cut; });

    removeFrom(m_workspace, game, cut);
    const kw::Expected<OfficialUpdate> update =
        kw::workspace::importOfficialFile(m_workspace, game, bytes, std::nullopt).value();
    ASSERT_TRUE(update.ok()) << update.message();
    EXPECT_EQ(update->added, removed);
    kw::data::DrawStore store = kw::data::DrawStore(m_workspace.database(), game);
    for (const kw::Draw& draw : kept) {
        const auto stored = store.find(QString::fromStdString(draw.date), draw.round);
        ASSERT_TRUE(stored.has_value()) << draw.date;
        EXPECT_EQ(stored->numbers, draw.numbers) << draw.date;
        // The built-in Saturday Lotto history keeps its supplementaries ascending, the file as drawn.
        EXPECT_EQ(std::minmax(stored->bonusAt(0), stored->bonusAt(1)),
                  std::minmax(draw.bonusAt(0), draw.bonusAt(1)))
            << draw.date;
    }
    EXPECT_EQ(kw::workspace::importOfficialFile(m_workspace, game, bytes, std::nullopt)
                  .value()
                  ->summary()
                  .english(),
              "up to date");
}

INSTANTIATE_TEST_SUITE_P(
    ShippedGames, OfficialUpdateTest,
    ::testing::Values(GameFile{"CA649", "CA649.csv"}, GameFile{"UKLOTTO59", "UKLOTTO.csv"},
                      GameFile{"UKLOTTO59", "UKLOTTO_2026.csv"}, GameFile{"AUSATLOTTO", "AUSATLOTTO.csv"},
                      GameFile{"TXLOTTO", "TXLOTTO.csv"}, GameFile{"PLLOTTO", "PLLOTTO_by-gametype.json"},
                      GameFile{"BRMEGASENA", "BRMEGASENA.xlsx"},
                      GameFile{"BRMEGASENA", "BRMEGASENA_legacy_D_MEGA.HTM"}),
    [](const ::testing::TestParamInfo<GameFile>& param) {
        std::string name = param.param.file;
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }),
                   name.end());
        return name;
    });

TEST(OfficialUpdate, AConflictingOrMalformedFileChangesNothing)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("TXLOTTO"));
    // The file's newest draws are removed, and one older one changed: the draws stored disagree.
    removeFrom(workspace, game, "2025-01-08");
    kw::data::DrawStore store = kw::data::DrawStore(workspace.database(), game);
    store.updateNumbers(QStringLiteral("2025-01-04"), 1, {1, 2, 3, 4, 5, 6});
    const std::size_t before = store.all(DrawOrder::OldestFirst).size();

    const std::string text = officialtest::fixture("TXLOTTO.csv");
    kw::Expected<OfficialUpdate> update =
        kw::workspace::importOfficialFile(workspace, game, QByteArray::fromStdString(text), std::nullopt)
            .value();
    EXPECT_FALSE(update.ok());
    EXPECT_NE(update.message().find("the draw of 2025-01-04 is stored as 01 02 03 04 05 06"),
              std::string::npos)
        << update.message();
    EXPECT_EQ(store.all(DrawOrder::OldestFirst).size(), before);

    store.updateNumbers(QStringLiteral("2025-01-04"), 1,
                        kw::sixNumbers(*store.find(QStringLiteral("2025-01-04"))));
    // The newest line (the file is newest first) holds a number the game does not have.
    const std::string bad = officialtest::withLine(text, 1, "Lotto Texas,1,15,2025,24,40,29,46,42,99");
    update = kw::workspace::importOfficialFile(workspace, game, QByteArray::fromStdString(bad),
                                               OfficialFormat::Texas)
                 .value();
    EXPECT_FALSE(update.ok());
    EXPECT_NE(update.message().find("line 1"), std::string::npos) << update.message();
    EXPECT_EQ(store.all(DrawOrder::OldestFirst).size(), before);

    // A file of another operator is refused unless its format is chosen, naming the game that takes it.
    update = kw::workspace::importOfficialFile(workspace, game, fixture("CA649.csv"), std::nullopt).value();
    EXPECT_EQ(update.message(), "This is a Canadian Lotto 6/49 file. Switch to Lotto 6/49 to import it.");
    update = kw::workspace::importOfficialFile(workspace, workspace.game(QStringLiteral("CA649")),
                                               fixture("UKLOTTO.csv"), std::nullopt)
                 .value();
    EXPECT_EQ(update.message(), "This is a UK Lotto file. Switch to UK Lotto 6/59 to import it.");
    // CAIXA's workbook and old page are files of the game its service serves.
    for (const char* file : {"BRMEGASENA.xlsx", "BRMEGASENA_legacy_D_MEGA.HTM"}) {
        update = kw::workspace::importOfficialFile(workspace, game, fixture(file), std::nullopt).value();
        EXPECT_EQ(update.message(), "This is a Mega-Sena file. Switch to Mega-Sena to import it.") << file;
    }
    // New York's one format serves two games: the file names the one whose draws it holds.
    for (const auto& [file, name] : {std::pair("USPOWERBALL_ny.csv", "Powerball"),
                                     std::pair("USMEGAMILLIONS_ny.csv", "Mega Millions")}) {
        update = kw::workspace::importOfficialFile(workspace, game, fixture(file), std::nullopt).value();
        EXPECT_EQ(update.message(), "This is a New York State Powerball or Mega Millions file. Switch to " +
                                        std::string(name) + " to import it.");
    }
    update = kw::workspace::importOfficialFile(
                 workspace, game, fixture("KRLOTTO645_selectPstLt645Info_all_excerpt.json"), std::nullopt)
                 .value();
    EXPECT_EQ(update.message(),
              "This is a Korean Lotto 6/45 file, and no game of the catalogue takes its results.");
    update = kw::workspace::importOfficialFile(workspace, game, "<html><body>Not found</body></html>",
                                               std::nullopt)
                 .value();
    EXPECT_EQ(update.message(),
              "the file is a web page, not results: save the results file the operator's page "
              "offers, not the page");
}

TEST(OfficialUpdate, AFileThatSkipsPartOfTheHistoryNamesTheGapItLeaves)
{
    // The operator's sample holds the first and the newest draws only: a year is missing after the
    // built-in history's newest draw, 2024-11-02.
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("CA649"));
    const kw::Expected<OfficialUpdate> update =
        kw::workspace::importOfficialFile(workspace, game, fixture("CA649.csv"), std::nullopt).value();
    ASSERT_TRUE(update.ok()) << update.message();
    ASSERT_TRUE(update->gap.has_value());
    EXPECT_EQ(update->gap->after, "2024-11-02");
    EXPECT_EQ(update->gap->before, "2025-10-04");
    EXPECT_EQ(update->gap->warning().english(),
              "No draws between 2024-11-02 and 2025-10-04: about " + std::to_string(update->gap->missing) +
                  " are missing. Import a file that holds them to fill the gap.");
    EXPECT_GT(update->gap->missing, 90);
    EXPECT_LT(update->gap->missing, 110);

    // Draws of the game's own rhythm leave none, and a break of a week or two is no gap.
    const kw::DrawList weekly = kw::testing::weeklyDraws({1, 2, 3, 4, 5, 6});
    const kw::DrawList stored(weekly.begin(), weekly.end() - 4);
    EXPECT_FALSE(kw::workspace::gapLeftByImport(stored, kw::DrawList(weekly.end() - 4, weekly.end())));
    EXPECT_FALSE(kw::workspace::gapLeftByImport(stored, kw::DrawList(weekly.end() - 2, weekly.end())));
    EXPECT_TRUE(kw::workspace::gapLeftByImport(stored, kw::DrawList(weekly.end() - 1, weekly.end())));
}

namespace {

/// CAIXA's answer for one concurso: the recorded 3082 with another number, date and numbers.
QByteArray concurso(int number, const QString& date, const QList<int>& numbers)
{
    QJsonObject json = QJsonDocument::fromJson(fixture("BRMEGASENA_api_3082.json")).object();
    QJsonArray dezenas;
    for (int n : numbers) {
        dezenas.append(QString::number(n).rightJustified(2, QLatin1Char('0')));
    }
    json[QStringLiteral("numero")] = number;
    json[QStringLiteral("dataApuracao")] = date;
    json[QStringLiteral("listaDezenas")] = dezenas;
    json[QStringLiteral("dezenasSorteadasOrdemSorteio")] = dezenas;
    return QJsonDocument(json).toJson();
}

QList<int> numbersOf(const kw::Draw& draw)
{
    return QList<int>(draw.numbers.begin(), draw.numbers.end());
}

} // namespace

TEST(OfficialUpdate, CaixasServiceGivesBackEachMissingConcurso)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("BRMEGASENA"));
    kw::data::DrawStore store = kw::data::DrawStore(workspace.database(), game);
    const kw::Draw newest = store.latest(1).front();
    ASSERT_EQ(newest.date, "2025-12-20");

    kw::testing::ResultsServer server;
    server.answer(QStringLiteral("/megasena"), fixture("BRMEGASENA_api_3083.json"));
    server.answer(QStringLiteral("/megasena/3082"), fixture("BRMEGASENA_api_3082.json"));
    // The concurso before them is the newest one stored.
    server.answer(QStringLiteral("/megasena/3081"),
                  concurso(3081, QStringLiteral("20/12/2025"), numbersOf(newest)));
    // The game's own source, at another address.
    const kw::workspace::UpdateRequest request{game, server.url(QStringLiteral("/megasena")), std::nullopt};

    std::vector<kw::workspace::GameUpdate> updates =
        kw::workspace::updateFromSources(workspace, request).value();
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_TRUE(updates[0].outcome.ok()) << updates[0].outcome.message();
    EXPECT_EQ(updates[0].outcome->summary().english(), "added 2 draws");
    EXPECT_EQ(store.latest(1).front().date, "2026-11-08");
    EXPECT_EQ(server.requests(), (QStringList{"/megasena", "/megasena/3082", "/megasena/3081"}));

    // Once up to date, the newest concurso alone answers.
    updates = kw::workspace::updateFromSources(workspace, request).value();
    EXPECT_EQ(updates.at(0).outcome->summary().english(), "up to date");
    EXPECT_EQ(server.requests().size(), 4);
}

// Stopped on the way, a walk of CAIXA's service stores the concursos it read after the stored ones, and
// the next update goes on from there: no concurso is left out between them.
TEST(OfficialUpdate, AStoppedServiceWalkStoresWhatItReadAndTheNextGoesOn)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("BRMEGASENA"));
    kw::data::DrawStore store = kw::data::DrawStore(workspace.database(), game);
    const kw::Draw newest = store.latest(1).front();
    // Concurso 2954 is the newest stored one; 2955..3000 follow, a day apart.
    kw::testing::ResultsServer server;
    const QDate last = QDate::fromString(QString::fromStdString(newest.date), Qt::ISODate);
    const auto dated = [&](int number) {
        return last.addDays(number - 2954).toString(QStringLiteral("dd/MM/yyyy"));
    };
    server.answer(QStringLiteral("/megasena"), concurso(3000, dated(3000), {1, 2, 3, 4, 5, 6}));
    for (int number = 1; number < 3000; ++number) {
        server.answer(QStringLiteral("/megasena/%1").arg(number),
                      concurso(number, dated(number),
                               number == 2954 ? numbersOf(newest) : QList<int>{1, 2, 3, 4, 5, 6}));
    }
    server.answer(QStringLiteral("/megasena/2970"), concurso(2970, dated(2970), {1, 2, 3, 4, 5, 6}), 2000);
    const kw::workspace::UpdateRequest request{game, server.url(QStringLiteral("/megasena")), std::nullopt};
    const kw::workspace::SourcesUpdate update =
        kw::workspace::SourcesUpdate::prepare(workspace, request).value();

    std::atomic<bool> stop{false};
    const auto progress = [&](int) {
        stop = stop || server.requests().contains(QStringLiteral("/megasena/2970"));
        return true;
    };
    std::vector<kw::workspace::GameUpdate> updates = update.run(progress, &stop).value();
    ASSERT_TRUE(updates.at(0).outcome.ok()) << updates[0].outcome.message();
    EXPECT_EQ(updates[0].outcome->summary().english(),
              "added 15 draws; the update was stopped, and the 31 newest "
              "concursos were left: update again for them");
    EXPECT_EQ(store.latest(1).front().date, last.addDays(15).toString(Qt::ISODate).toStdString());

    updates = kw::workspace::updateFromSources(workspace, request).value();
    ASSERT_TRUE(updates.at(0).outcome.ok()) << updates[0].outcome.message();
    EXPECT_EQ(updates[0].outcome->summary().english(), "added 31 draws");
    EXPECT_EQ(
        store.range(QString::fromStdString(newest.date), QStringLiteral("9999-12-31"), DrawOrder::OldestFirst)
            .size(),
        47u);
}

TEST(OfficialUpdate, TheSummaryOfAWalkEndedEarlySaysWhatIsLeft)
{
    using kw::data::WalkEnd;
    struct Case {
        OfficialUpdate update;
        const char* summary;
    };
    const Case cases[] = {
        {{52, 0, {}, WalkEnd::Complete, 0}, "added 52 draws"},
        {{0, 0, {}, WalkEnd::Complete, 0}, "up to date"},
        {{1, 0, {}, WalkEnd::OutOfTime, 40},
         "added 1 draw; the service did not answer every concurso within 5 minutes, and the 40 newest "
         "concursos "
         "were left: update again for them"},
        {{0, 0, {}, WalkEnd::OutOfTime, 0},
         "nothing added; the service did not answer every concurso within 5 minutes before a new draw was "
         "read: update again"},
        {{1000, 0, {}, WalkEnd::TooMany, 2000},
         "added 1000 draws; more concursos are missing than the 1000 one update asks for, and the 2000 "
         "newest "
         "concursos were left: update again for them"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.update.summary().english(), c.summary);
    }
}

namespace {

// Two draws after the test games' newest one (2007-06-24), as BCLC writes them.
const QByteArray kTwoNewDraws =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\r\n"
    "\"649\",1,0,\"2007-06-24\",1,6,12,20,31,41,7\r\n"
    "\"649\",2,0,\"2007-06-27\",3,9,18,27,36,45,12\r\n"
    "\"649\",3,0,\"2007-06-30\",44,2,19,5,38,23,8\r\n";

/// An application folder of three test games whose sources are pages of a stand-in for the
/// operators' sites: TEST49's a results file, TEST52's a maintenance page that is slow to come, and
/// TEST46's a settings value that is no source at all.
struct SourcesFolder {
    QTemporaryDir dir;
    kw::testing::ResultsServerThread site{[](kw::testing::ResultsServer& server) {
        server.answer(QStringLiteral("/649.csv"), kTwoNewDraws);
        server.answer(QStringLiteral("/lotto"), "<!DOCTYPE html><html><body>Maintenance</body></html>", 500);
    }};
    std::unique_ptr<Workspace> workspace;

    SourcesFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        const kw::DrawList draws = kw::testing::weeklyDraws({1, 6, 12, 20, 31, 41});
        kw::testing::writeLotteryDatabase(
            dir.filePath(QStringLiteral("data/db.sqlite")),
            {{kw::testing::makeGame(1, "TEST49", "Test Lotto 6/49", 49, 1), draws},
             {kw::testing::makeGame(2, "TEST52", "Test Lotto 6/52", 52), draws},
             {kw::testing::makeGame(3, "TEST46", "Test Lotto 6/46", 46), draws}});
        QFile settings(dir.filePath(QStringLiteral("data/Drawbook.ini")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Sources]\nTEST49=bclc " + site.url(QStringLiteral("/649.csv")).toLatin1() +
                       "\nTEST52=lottopl " + site.url(QStringLiteral("/lotto")).toLatin1() +
                       "\nTEST46=nothing of the kind\n");
        settings.close();
        workspace = std::make_unique<Workspace>(dir.path());
    }
    QString newest(const char* game)
    {
        return kw::data::DrawStore(workspace->database(), workspace->game(QLatin1String(game))).newestDate();
    }
};

} // namespace

// The update is set up on the workspace's thread and runs on another, as in the window: the sites are
// asked there and the draws stored through a connection of its own.
TEST(SourcesUpdate, EveryGameWithASourceIsUpdatedFromAnotherThread)
{
    SourcesFolder folder;
    const kw::workspace::SourcesUpdate update =
        kw::workspace::SourcesUpdate::prepare(*folder.workspace, {}).value();
    std::optional<kw::Expected<std::vector<kw::workspace::GameUpdate>>> result;
    std::unique_ptr<QThread> thread(QThread::create([&] { result = update.run(); }));
    thread->start();
    thread->wait();
    const std::vector<kw::workspace::GameUpdate> updates = result->value();

    // In short-name order.
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].shortName, "TEST46");
    EXPECT_FALSE(updates[0].game.has_value());
    EXPECT_NE(updates[0].outcome.message().find("is not a results format and a web address"),
              std::string::npos)
        << updates[0].outcome.message();
    EXPECT_EQ(updates[1].shortName, "TEST49");
    ASSERT_TRUE(updates[1].game.has_value());
    EXPECT_EQ(updates[1].game->displayName, "Test Lotto 6/49");
    ASSERT_TRUE(updates[1].outcome.ok()) << updates[1].outcome.message();
    EXPECT_EQ(updates[1].outcome->summary().english(), "added 2 draws");
    EXPECT_EQ(updates[2].shortName, "TEST52");
    EXPECT_EQ(updates[2].outcome.message(), "the site answered a page, not results");
    EXPECT_EQ(folder.newest("TEST49"), QStringLiteral("2007-06-30"));
    EXPECT_EQ(folder.newest("TEST52"), QStringLiteral("2007-06-24"));
}

// TEST49's results have come when TEST52's slow site is given up: they are not stored either.
TEST(SourcesUpdate, AnUpdateStoppedWhileTheSitesAreAskedStoresNothing)
{
    SourcesFolder folder;
    const auto updates =
        kw::workspace::updateFromSources(*folder.workspace, {}, [](int percent) { return percent < 48; });
    EXPECT_EQ(updates.message(), "cancelled");
    EXPECT_EQ(folder.newest("TEST49"), QStringLiteral("2007-06-24"));
}

TEST(SourcesUpdate, AGameWithoutASourceHasNothingToUpdate)
{
    SourcesFolder folder;
    kw::Game game = folder.workspace->game(QStringLiteral("TEST49"));
    game.shortName = "NOSOURCE";
    EXPECT_TRUE(kw::workspace::SourcesUpdate::prepare(*folder.workspace, {game}).value().isEmpty());
    EXPECT_FALSE(kw::workspace::hasOfficialSource(*folder.workspace, game));
    // A source the settings file gives wrongly counts as one: updating says what is wrong with it.
    EXPECT_TRUE(kw::workspace::hasOfficialSource(*folder.workspace,
                                                 folder.workspace->game(QStringLiteral("TEST46"))));
}
