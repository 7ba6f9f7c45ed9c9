#include "../core/maintenance/officialfixtures.h"
#include "data/officialdownload.h"
#include "data/officialresults.h"
#include "data/webfetch.h"
#include "data/zipentry.h"
#include "resultsserver.h"
#include "testdatabase.h"
#include "ziparchive.h"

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
    EXPECT_EQ(datesOf(*reading), (std::vector<std::string>{"2026-11-08", "2026-11-06"}));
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
