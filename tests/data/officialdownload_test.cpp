#include "../core/maintenance/officialfixtures.h"
#include "data/officialdownload.h"
#include "data/officialresults.h"
#include "data/webfetch.h"
#include "data/zipentry.h"
#include "resultsserver.h"
#include "testdatabase.h"
#include "ziparchive.h"

#include <QDate>
#include <atomic>
#include <gtest/gtest.h>

using kw::data::fetchWebPage;
using kw::data::WebFetchLimits;
using kw::maintenance::OfficialFormat;
using kw::testing::ResultsServer;

namespace {

QByteArray fixture(const std::string& name)
{
    return QByteArray::fromStdString(officialtest::fixture(name));
}

std::vector<std::string> datesOf(const kw::maintenance::OfficialReading& reading)
{
    std::vector<std::string> dates;
    for (const auto& draw : reading.draws) {
        dates.push_back(draw.date);
    }
    return dates;
}

} // namespace

TEST(OfficialZip, BclcsArchiveIsReadAsTheCsvInsideIt)
{
    const QByteArray csv = fixture("CA649.csv");
    const auto fromZip = kw::data::readOfficialResults(
        OfficialFormat::Bclc, kw::testing::zipArchiveOf({{"649.csv", csv}}), {6, 49, 1});
    ASSERT_TRUE(fromZip.ok()) << fromZip.message();
    EXPECT_EQ(datesOf(*fromZip),
              datesOf(*kw::data::readOfficialResults(OfficialFormat::Bclc, csv, {6, 49, 1})));
    EXPECT_EQ(kw::data::detectOfficialFormat(kw::testing::zipArchiveOf({{"649.csv", csv}})),
              OfficialFormat::Bclc);

    struct Refused {
        const char* name;
        QByteArray archive;
        OfficialFormat format;
        const char* error;
    };
    const QByteArray whole = kw::testing::zipArchiveOf({{"649.csv", csv}});
    const Refused refused[] = {
        {"no CSV inside", kw::testing::zipArchiveOf({{"readme.txt", "hello"}}), OfficialFormat::Bclc,
         "holds no .csv file"},
        {"two CSV files", kw::testing::zipArchiveOf({{"649.csv", csv}, {"old.csv", csv}}),
         OfficialFormat::Bclc, "more than one"},
        {"cut short", whole.left(whole.size() - 30), OfficialFormat::Bclc, "damaged"},
        {"another format", whole, OfficialFormat::Uk, "zip archive"},
    };
    for (const Refused& c : refused) {
        const auto reading = kw::data::readOfficialResults(c.format, c.archive, {6, 49, 1});
        EXPECT_FALSE(reading.ok()) << c.name;
        EXPECT_NE(reading.message().find(c.error), std::string::npos) << c.name << ": " << reading.message();
    }
}

TEST(WebFetch, AnswersRedirectsAndTheirLimits)
{
    ResultsServer server;
    server.answer(QStringLiteral("/649.csv"), "results");
    server.redirect(QStringLiteral("/moved"), server.url(QStringLiteral("/649.csv")));
    server.redirect(QStringLiteral("/loop"), server.url(QStringLiteral("/loop")));
    server.answer(QStringLiteral("/slow"), "late", 3000);
    server.answer(QStringLiteral("/big"), QByteArray(5000, 'x'));

    kw::Expected<QByteArray> page = fetchWebPage(QUrl(server.url(QStringLiteral("/moved"))));
    ASSERT_TRUE(page.ok()) << page.message();
    EXPECT_EQ(*page, "results");
    EXPECT_TRUE(server.userAgent().startsWith("Kestrelwing/")) << server.userAgent().toStdString();

    struct Failing {
        const char* path;
        WebFetchLimits limits;
        const char* error;
    };
    const Failing failing[] = {
        {"/loop", {}, "redirected the request more than 3 times"},
        {"/slow", {1, 0, 3}, "no answer from 127.0.0.1 within 1 seconds"},
        {"/big", {60, 1000, 3}, "answered more than"},
        {"/gone", {}, "answered 404"},
    };
    for (const Failing& c : failing) {
        page = fetchWebPage(QUrl(server.url(QString::fromLatin1(c.path))), c.limits);
        EXPECT_FALSE(page.ok()) << c.path;
        EXPECT_NE(page.message().find(c.error), std::string::npos) << c.path << ": " << page.message();
    }
    // Plain http is for this machine only; anything else must be https.
    EXPECT_FALSE(fetchWebPage(QUrl(QStringLiteral("http://www.example.org/649.zip"))).ok());
    EXPECT_TRUE(kw::data::checkWebAddress(QUrl(QStringLiteral("https://www.example.org/649.zip"))).ok());
    EXPECT_FALSE(fetchWebPage(QUrl(server.url(QStringLiteral("/slow"))), {}, [] { return false; }).ok());
}

TEST(CaixaService, AsksForTheNewestConcursoThenEachMissingOne)
{
    ResultsServer server;
    server.answer(QStringLiteral("/megasena"), fixture("BRMEGASENA_api_3083.json"));
    server.answer(QStringLiteral("/megasena/3082"), fixture("BRMEGASENA_api_3082.json"));
    server.answer(QStringLiteral("/megasena/3081"), "<!DOCTYPE html><html><body>Maintenance</body></html>");
    const kw::Game game = kw::testing::makeGame(9, "BRMEGASENA", "Mega-Sena", 60);
    const kw::data::OfficialSource source{OfficialFormat::Caixa, server.url(QStringLiteral("/megasena"))};

    // The newest stored draw is 3082's: the walk stops there, having seen that it agrees.
    auto reading = kw::data::downloadOfficialResults(source, game, QStringLiteral("2026-11-06"), {});
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(datesOf(reading->reading), (std::vector<std::string>{"2026-11-08", "2026-11-06"}));
    EXPECT_EQ(server.requests(), (QStringList{"/megasena", "/megasena/3082"}));

    // Further back the site answers a page: nothing at all is read.
    reading = kw::data::downloadOfficialResults(source, game, QStringLiteral("2026-10-01"), {});
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.message(), "concurso 3081: the site answered a page, not results");

    // A page at the address itself.
    server.answer(QStringLiteral("/megasena"), "<html><body>Service unavailable</body></html>");
    reading = kw::data::downloadOfficialResults(source, game, QStringLiteral("2026-11-06"), {});
    EXPECT_EQ(reading.message(), "the site answered a page, not results");
}

namespace {

const QDate kFirstConcurso(2026, 1, 1);

/// CAIXA's answer for concurso `number`, held `number - 1` days after the first.
QByteArray concursoOf(int number)
{
    return QStringLiteral(
               "{\"numero\":%1,\"dataApuracao\":\"%2\",\"listaDezenas\":[\"04\",\"08\",\"15\",\"16\","
               "\"23\",\"42\"]}")
        .arg(number)
        .arg(kFirstConcurso.addDays(number - 1).toString(QStringLiteral("dd/MM/yyyy")))
        .toUtf8();
}

std::string concursoDate(int number)
{
    return kFirstConcurso.addDays(number - 1).toString(Qt::ISODate).toStdString();
}

/// A stand-in for CAIXA's service holding concursos 1..newest, each answered after `delayMs`.
void serveConcursos(ResultsServer& server, int newest, int delayMs)
{
    server.answer(QStringLiteral("/megasena"), concursoOf(newest), delayMs);
    for (int number = 1; number < newest; ++number) {
        server.answer(QStringLiteral("/megasena/%1").arg(number), concursoOf(number), delayMs);
    }
}

const kw::Game kMegaSena = kw::testing::makeGame(9, "BRMEGASENA", "Mega-Sena", 60);

} // namespace

// The walk finds the newest stored concurso in steps back that double and then halve, and reads every
// concurso after it oldest first.
TEST(CaixaService, FindsTheNewestStoredConcursoAndReadsEachOneAfterIt)
{
    ResultsServer server;
    serveConcursos(server, 40, 0);
    const kw::data::OfficialSource source{OfficialFormat::Caixa, server.url(QStringLiteral("/megasena"))};
    const auto download =
        kw::data::downloadOfficialResults(source, kMegaSena, QString::fromStdString(concursoDate(10)), {});
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_EQ(download->end, kw::data::WalkEnd::Complete);
    std::vector<std::string> expected;
    for (int number = 40; number >= 10; --number) {
        expected.push_back(concursoDate(number));
    }
    EXPECT_EQ(datesOf(download->reading), expected);
    // Each concurso is asked for once.
    QStringList asked = server.requests();
    asked.removeDuplicates();
    EXPECT_EQ(asked.size(), server.requests().size());
    EXPECT_LT(server.requests().size(), 40);
}

// Stopped, or out of time, the walk ends with the concursos it read after the stored ones, without a
// gap, and says how many newer ones it left.
TEST(CaixaService, AWalkEndedEarlyKeepsWhatItReadWithoutAGap)
{
    ResultsServer server;
    serveConcursos(server, 40, 0);
    // Concurso 25 is slow: the window's Stop comes while it is asked for.
    server.answer(QStringLiteral("/megasena/25"), concursoOf(25), 2000);
    const kw::data::OfficialSource source{OfficialFormat::Caixa, server.url(QStringLiteral("/megasena"))};
    std::atomic<bool> stop{false};
    const kw::data::DownloadProgress progress = [&](int) {
        stop = stop || server.requests().contains(QStringLiteral("/megasena/25"));
        return true;
    };
    const QString stored = QString::fromStdString(concursoDate(10));
    auto download =
        kw::data::downloadOfficialResults(source, kMegaSena, stored, {}, progress, {.stop = &stop});
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_EQ(download->end, kw::data::WalkEnd::Stopped);
    EXPECT_EQ(download->unread, 16); // 25 to 40
    std::vector<std::string> expected;
    for (int number = 24; number >= 10; --number) {
        expected.push_back(concursoDate(number));
    }
    EXPECT_EQ(datesOf(download->reading), expected);

    // Out of time while it still looks for the newest stored concurso: nothing is read.
    ResultsServer slow;
    serveConcursos(slow, 40, 400);
    const kw::data::OfficialSource slowSource{OfficialFormat::Caixa, slow.url(QStringLiteral("/megasena"))};
    download = kw::data::downloadOfficialResults(slowSource, kMegaSena, stored, {}, {}, {.seconds = 1});
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_EQ(download->end, kw::data::WalkEnd::OutOfTime);
    EXPECT_TRUE(download->reading.draws.empty());
    EXPECT_EQ(download->unread, 0);
    EXPECT_LT(slow.requests().size(), 40);
}

// A redirect is held to the rule of the address it starts from: plain http only to this machine.
TEST(WebFetch, ARedirectIsHeldToTheRulesOfItsStart)
{
    ResultsServer server;
    server.answer(QStringLiteral("/good"), "results");
    QString elsewhere = server.url(QStringLiteral("/good"));
    elsewhere.replace(QStringLiteral("127.0.0.1"), QStringLiteral("0.0.0.0"));
    server.redirect(QStringLiteral("/r"), elsewhere);
    server.redirect(QStringLiteral("/twice"), server.url(QStringLiteral("/r")));
    EXPECT_FALSE(fetchWebPage(QUrl(elsewhere)).ok());
    for (const char* path : {"/r", "/twice"}) {
        const kw::Expected<QByteArray> page = fetchWebPage(QUrl(server.url(QString::fromLatin1(path))));
        EXPECT_EQ(page.message(), "127.0.0.1 redirected the request elsewhere: " + elsewhere.toStdString() +
                                      " is not an https address; results are fetched over https only")
            << path;
    }
    EXPECT_FALSE(server.requests().contains(QStringLiteral("/good")));
}
