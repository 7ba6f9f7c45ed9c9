#include "../core/maintenance/officialfixtures.h"
#include "core/maintenance/official/caixareader.h"
#include "core/maintenance/official/lottoplreader.h"
#include "data/officialjson.h"
#include "data/officialresults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace kw::maintenance;
using kw::data::detectOfficialFormat;
using kw::data::parseOfficialJson;
using kw::data::readOfficialResults;
using officialtest::ExpectedDraw;

namespace {

QByteArray fixture(const std::string& name)
{
    return QByteArray::fromStdString(officialtest::fixture(name));
}

QByteArray replaced(QByteArray bytes, const char* before, const char* after)
{
    EXPECT_TRUE(bytes.contains(before)) << before;
    return bytes.replace(bytes.indexOf(before), static_cast<qsizetype>(qstrlen(before)), after);
}

const char kCloudflarePage[] = "<!DOCTYPE html><html lang=\"en-US\"><head><title>Just a moment...</title>"
                               "<meta http-equiv=\"refresh\" content=\"390\"></head><body><noscript>Enable "
                               "JavaScript and cookies to continue</noscript><script>window._cf_chl_opt={}"
                               "</script></body></html>";

struct FixtureCase {
    const char* file;
    OfficialFormat format;
    int ballCount;
    int bonusCount;
    std::size_t draws;
    std::size_t skipped;
    ExpectedDraw first;
    ExpectedDraw last;
};

const FixtureCase kFixtures[] = {
    // CAIXA: the numbers in the order drawn (`dezenasSorteadasOrdemSorteio`), not the ascending list.
    {"BRMEGASENA_api_3083.json",
     OfficialFormat::Caixa,
     60,
     0,
     1,
     0,
     {"2026-11-08", 1, {22, 37, 46, 29, 54, 25}, {}, 3083},
     {"2026-11-08", 1, {22, 37, 46, 29, 54, 25}, {}, 3083}},
    {"BRMEGASENA_api_3082.json",
     OfficialFormat::Caixa,
     60,
     0,
     1,
     0,
     {"2026-11-06", 1, {24, 38, 4, 16, 23, 44}, {}, 3082},
     {"2026-11-06", 1, {24, 38, 4, 16, 23, 44}, {}, 3082}},
    {"BRMEGASENA_api_2925.json",
     OfficialFormat::Caixa,
     60,
     0,
     1,
     0,
     {"2025-10-09", 1, {9, 7, 27, 24, 12, 13}, {}, 2925},
     {"2025-10-09", 1, {9, 7, 27, 24, 12, 13}, {}, 2925}},
    // Newest first; the 30 items of 2024 hold a LottoPlus result each, which is skipped.
    {"PLLOTTO_by-gametype.json",
     OfficialFormat::LottoPl,
     49,
     0,
     40,
     30,
     {"2024-10-01", 1, {3, 20, 44, 39, 45, 6}, {}, 7099},
     {"1957-01-27", 1, {45, 43, 39, 31, 12, 8}, {}, 1}},
    {"KRLOTTO645_selectPstLt645Info_all_excerpt.json",
     OfficialFormat::DhLottery,
     45,
     1,
     10,
     0,
     {"2002-12-07", 1, {10, 23, 29, 33, 37, 40}, {16}, 1},
     {"2026-01-24", 1, {6, 27, 30, 36, 38, 42}, {25}, 1208}},
};

class OfficialJsonFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(OfficialJsonFixture, ReadsEveryDrawInFileOrder)
{
    const FixtureCase& c = GetParam();
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(c.format, fixture(c.file), {6, c.ballCount, c.bonusCount});
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), c.draws);
    EXPECT_EQ(reading->skipped.size(), c.skipped);
    officialtest::expectDraw(reading->draws.front(), c.first, "first");
    officialtest::expectDraw(reading->draws.back(), c.last, "last");
}

INSTANTIATE_TEST_SUITE_P(Samples, OfficialJsonFixture, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& param) {
                             std::string name = param.param.file;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char ch) { return !std::isalnum(ch); }),
                                        name.end());
                             return name;
                         });

TEST(OfficialJson, CaixaPrizesAreKeptPerTier)
{
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(OfficialFormat::Caixa, fixture("BRMEGASENA_api_3083.json"), {6, 60, 0});
    ASSERT_TRUE(reading.ok()) << reading.message();
    const std::vector<PrizeTier>& prizes = reading->draws.front().prizes;
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[0].rank, 1);
    EXPECT_EQ(prizes[0].label, "6 acertos");
    EXPECT_EQ(prizes[0].mainMatched, 6);
    EXPECT_EQ(prizes[0].winners, 1);
    EXPECT_EQ(prizes[0].amountCents, 5952690372);
    EXPECT_EQ(prizes[2].mainMatched, 4);
    EXPECT_EQ(prizes[2].winners, 3117);
    EXPECT_EQ(prizes[2].amountCents, 64917);
}

TEST(OfficialJson, CaixaReadsAnArrayOfConcursos)
{
    const QByteArray array = "[" + fixture("BRMEGASENA_api_3082.json") + "," +
                             fixture("BRMEGASENA_api_3083.json") + "," + fixture("BRMEGASENA_api_2925.json") +
                             "]";
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(OfficialFormat::Caixa, array, {6, 60, 0});
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 3u);
    EXPECT_EQ(reading->draws[0].drawNumber, 3082);
    EXPECT_EQ(reading->draws[1].drawNumber, 3083);
    EXPECT_EQ(reading->draws[2].drawNumber, 2925);
    EXPECT_EQ(detectOfficialFormat(array), OfficialFormat::Caixa);
}

TEST(OfficialJson, CaixaConcursoGivesItsNeighbours)
{
    const kw::Expected<kw::JsonValue> parsed = parseOfficialJson(fixture("BRMEGASENA_api_3083.json"));
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    const std::optional<CaixaConcursoNumbers> numbers = caixaConcursoNumbers(*parsed);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(numbers->number, 3083);
    EXPECT_EQ(numbers->previous, 3082);
    EXPECT_EQ(numbers->next, 3084);
    EXPECT_FALSE(caixaConcursoNumbers(*parseOfficialJson("{\"message\": \"x\"}")).has_value());
}

TEST(OfficialJson, DhLotteryPrizesAreKeptPerRank)
{
    const kw::Expected<OfficialReading> reading = readOfficialResults(
        OfficialFormat::DhLottery, fixture("KRLOTTO645_selectPstLt645Info_all_excerpt.json"), {6, 45, 1});
    ASSERT_TRUE(reading.ok()) << reading.message();
    const std::vector<PrizeTier>& prizes = reading->draws.front().prizes;
    ASSERT_EQ(prizes.size(), 5u);
    EXPECT_EQ(prizes[1].rank, 2);
    EXPECT_EQ(prizes[1].mainMatched, 5);
    EXPECT_TRUE(prizes[1].bonusMatched);
    EXPECT_EQ(prizes[1].winners, 1);
    EXPECT_EQ(prizes[1].amountCents, 14393410000); // 143 934 100 won
    EXPECT_EQ(prizes[4].mainMatched, 3);
}

TEST(OfficialJson, LottoPlLottoPlusResultsAreSkipped)
{
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(OfficialFormat::LottoPl, fixture("PLLOTTO_by-gametype.json"), {6, 49, 0});
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_FALSE(reading->skipped.empty());
    EXPECT_EQ(reading->skipped[0].position, 1);
    EXPECT_EQ(reading->skipped[0].reason, "a \"LottoPlus\" result, no Lotto draw");
    // Item 1 holds Lotto [3,20,44,39,45,6] and LottoPlus [29,8,28,21,46,30]: only the first is read.
    EXPECT_EQ(reading->draws[0].numbers, (std::vector<int>{3, 20, 44, 39, 45, 6}));
}

TEST(OfficialJson, LottoPlDatesAreThePolishDrawDays)
{
    EXPECT_EQ(lottoPlDrawDate("2024-10-01T22:00:00Z"), "2024-10-01"); // a Tuesday
    EXPECT_EQ(lottoPlDrawDate("2021-01-30T21:50:00Z"), "2021-01-30"); // a Saturday, in winter
    EXPECT_EQ(lottoPlDrawDate("1957-01-27T00:00:00Z"), "1957-01-27"); // a Sunday
    EXPECT_EQ(lottoPlDrawDate("2024-10-01"), "2024-10-01");
    EXPECT_EQ(lottoPlDrawDate("2024-02-30T22:00:00Z"), "");
    EXPECT_EQ(lottoPlDrawDate("2024-10-01X"), "");
}

TEST(OfficialJson, LottoPlTwoDrawsOfOneDateAreRoundsByTheirDrawNumbers)
{
    // As the full file lists the two draws of 1981-05-10: the later draw first.
    const QByteArray json = R"({"totalRows":0,"items":[
        {"drawSystemId":1679,"drawDate":"1981-05-10T00:00:00Z","gameType":"Lotto","results":[
            {"drawDate":"1981-05-10T00:00:00Z","drawSystemId":1679,"gameType":"Lotto",
             "resultsJson":[49,31,24,18,16,15],"specialResults":[]}]},
        {"drawSystemId":1678,"drawDate":"1981-05-10T00:00:00Z","gameType":"Lotto","results":[
            {"drawDate":"1981-05-10T00:00:00Z","drawSystemId":1678,"gameType":"Lotto",
             "resultsJson":[45,42,27,14,9,7],"specialResults":[]}]},
        {"drawSystemId":1677,"drawDate":"1981-05-03T00:00:00Z","gameType":"Lotto","results":[
            {"drawDate":"1981-05-03T00:00:00Z","drawSystemId":1677,"gameType":"Lotto",
             "resultsJson":[38,29,19,17,15,9],"specialResults":[]}]}]})";
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(OfficialFormat::LottoPl, json, {6, 49, 0});
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 3u);
    officialtest::expectDraw(reading->draws[0], {"1981-05-10", 2, {49, 31, 24, 18, 16, 15}, {}, 1679},
                             "item 1");
    officialtest::expectDraw(reading->draws[1], {"1981-05-10", 1, {45, 42, 27, 14, 9, 7}, {}, 1678},
                             "item 2");
    officialtest::expectDraw(reading->draws[2], {"1981-05-03", 1, {38, 29, 19, 17, 15, 9}, {}, 1677},
                             "item 3");
}

struct BadItemCase {
    const char* name;
    const char* file;
    OfficialFormat format;
    int ballCount;
    int bonusCount;
    const char* before;
    const char* after;
    int item;
    const char* inMessage;
};

const BadItemCase kBadItems[] = {
    {"LottoPlFiveNumbers", "PLLOTTO_by-gametype.json", OfficialFormat::LottoPl, 49, 0,
     "\"resultsJson\":[23,47,8,26,25,12]", "\"resultsJson\":[23,47,8,26,25]", 2, "six numbers"},
    {"LottoPlNoSuchDay", "PLLOTTO_by-gametype.json", OfficialFormat::LottoPl, 49, 0,
     "{\"drawDate\":\"2024-09-26T22:00:00Z\",\"drawSystemId\":7097,\"gameType\":\"Lotto\"",
     "{\"drawDate\":\"2024-09-31T22:00:00Z\",\"drawSystemId\":7097,\"gameType\":\"Lotto\"", 3,
     "\"2024-09-31T22:00:00Z\""},
    {"LottoPlNumberAboveN", "PLLOTTO_by-gametype.json", OfficialFormat::LottoPl, 49, 0, "[1,29,41,2,19,33]",
     "[1,29,41,2,19,50]", 3, "within 1..49"},
    {"DhLotteryNoSuchDay", "KRLOTTO645_selectPstLt645Info_all_excerpt.json", OfficialFormat::DhLottery, 45, 1,
     "\"20021221\"", "\"20021232\"", 3, "\"20021232\""},
    {"DhLotteryBonusAboveN", "KRLOTTO645_selectPstLt645Info_all_excerpt.json", OfficialFormat::DhLottery, 45,
     1, "\"bnsWnNo\": 16,", "\"bnsWnNo\": 46,", 1, "bonus number 46"},
    {"CaixaNumberTwice", "BRMEGASENA_api_2925.json", OfficialFormat::Caixa, 60, 0, "\"12\",\n      \"13\"",
     "\"12\",\n      \"12\"", 1, "different numbers"},
    {"CaixaNoSuchDay", "BRMEGASENA_api_2925.json", OfficialFormat::Caixa, 60, 0, "\"09/10/2025\"",
     "\"31/09/2025\"", 1, "\"31/09/2025\""},
};

class OfficialJsonBadItem : public ::testing::TestWithParam<BadItemCase> {};

TEST_P(OfficialJsonBadItem, RefusesTheWholeFileNamingTheItem)
{
    const BadItemCase& c = GetParam();
    const QByteArray bytes = replaced(fixture(c.file), c.before, c.after);
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(c.format, bytes, {6, c.ballCount, c.bonusCount});
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.message().rfind("item " + std::to_string(c.item) + ": ", 0), 0u) << reading.message();
    EXPECT_NE(reading.message().find(c.inMessage), std::string::npos) << reading.message();
}

INSTANTIATE_TEST_SUITE_P(Edits, OfficialJsonBadItem, ::testing::ValuesIn(kBadItems),
                         [](const ::testing::TestParamInfo<BadItemCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(OfficialJson, AGameWithFewerNumbersRefusesTheDraw)
{
    // Mega-Sena 3083 holds 54.
    const kw::Expected<OfficialReading> reading =
        readOfficialResults(OfficialFormat::Caixa, fixture("BRMEGASENA_api_3083.json"), {6, 49, 0});
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.message(),
              "item 1: the main numbers 22 37 46 29 54 25 are not six distinct numbers within 1..49");
}

TEST(OfficialJson, AWebPageIsRefusedAsNoResults)
{
    for (OfficialFormat format :
         {OfficialFormat::Caixa, OfficialFormat::LottoPl, OfficialFormat::DhLottery}) {
        const kw::Expected<OfficialReading> reading =
            readOfficialResults(format, kCloudflarePage, {6, 60, 0});
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(reading.message().rfind("the site answered a Cloudflare check page, not results", 0), 0u)
            << reading.message();
    }
    EXPECT_EQ(parseOfficialJson(fixture("BRMEGASENA_legacy_D_MEGA.HTM")).message(),
              "the site answered a page, not results");
}

TEST(OfficialJson, TextThatIsNoJsonIsRefused)
{
    const kw::Expected<kw::JsonValue> broken = parseOfficialJson("{\"numero\": 3083, \"listaDezenas\": [");
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.message().rfind("the results are no JSON: ", 0), 0u) << broken.message();
    EXPECT_FALSE(readOfficialResults(OfficialFormat::Caixa, "not json at all", {6, 60, 0}).ok());
}

TEST(OfficialJson, JsonOfAnotherShapeIsRefusedSaying)
{
    const kw::Expected<OfficialReading> caixa =
        readOfficialResults(OfficialFormat::Caixa, "{\"message\":\"Concurso inexistente\"}", {6, 60, 0});
    EXPECT_EQ(caixa.message(), "these are not CAIXA results: the answer holds no concurso but the message "
                               "\"Concurso inexistente\"");
    EXPECT_FALSE(
        readOfficialResults(OfficialFormat::LottoPl, fixture("BRMEGASENA_api_2925.json"), {6, 49, 0}).ok());
    const kw::Expected<OfficialReading> korean =
        readOfficialResults(OfficialFormat::DhLottery,
                            "{\"resultCode\":\"E\",\"resultMessage\":\"busy\",\"data\":null}", {6, 45, 1});
    EXPECT_EQ(korean.message(),
              "these are not dhlottery results: expected `data` with a `list` of draws; the site "
              "says \"busy\"");
}

TEST(OfficialJson, TheTreeHoldsEveryKindOfValue)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(R"({"a":null,"b":true,"c":2.5,"d":"text","e":[1,"x"],"f":{"g":false}})");
    const kw::JsonValue tree = kw::data::jsonValueFrom(document.object());
    ASSERT_TRUE(tree.isObject());
    EXPECT_TRUE(tree.member("a")->isNull());
    EXPECT_TRUE(tree.member("b")->toBool());
    EXPECT_EQ(tree.member("c")->toNumber(), 2.5);
    EXPECT_EQ(tree.member("d")->toString(), "text");
    ASSERT_EQ(tree.member("e")->items().size(), 2u);
    EXPECT_EQ(tree.member("e")->items()[1].toString(), "x");
    EXPECT_TRUE(tree.member("f")->member("g")->isBool());
    EXPECT_EQ(tree.member("missing"), nullptr);
    EXPECT_EQ(tree.member("d")->member("x"), nullptr);
}

struct DetectionCase {
    const char* file;
    std::optional<OfficialFormat> format;
};

const DetectionCase kDetections[] = {
    {"CA649.csv", OfficialFormat::Bclc},
    {"UKLOTTO.csv", OfficialFormat::Uk},
    {"UKLOTTO_2019_raffles.csv", OfficialFormat::Uk},
    {"UKLOTTO_2026.csv", OfficialFormat::Uk},
    {"AUSATLOTTO.csv", OfficialFormat::Tatts},
    {"TXLOTTO.csv", OfficialFormat::Texas},
    {"BRMEGASENA_api_2925.json", OfficialFormat::Caixa},
    {"BRMEGASENA_api_3082.json", OfficialFormat::Caixa},
    {"BRMEGASENA_api_3083.json", OfficialFormat::Caixa},
    {"PLLOTTO_by-gametype.json", OfficialFormat::LottoPl},
    {"KRLOTTO645_selectPstLt645Info_all_excerpt.json", OfficialFormat::DhLottery},
    {"BRMEGASENA_legacy_D_MEGA.HTM", OfficialFormat::CaixaPage},
    {"BRMEGASENA.xlsx", OfficialFormat::CaixaWorkbook},
};

TEST(OfficialJson, EveryFixtureIsRecognisedByItsContent)
{
    for (const DetectionCase& c : kDetections) {
        EXPECT_EQ(detectOfficialFormat(fixture(c.file)), c.format) << c.file;
    }
}

TEST(OfficialJson, OtherContentIsNoFormat)
{
    EXPECT_EQ(detectOfficialFormat(kCloudflarePage), std::nullopt);
    EXPECT_EQ(detectOfficialFormat("Lorem ipsum dolor sit amet,\nconsectetur adipiscing elit.\n"),
              std::nullopt);
    EXPECT_EQ(detectOfficialFormat("{\"name\":\"value\"}"), std::nullopt);
    EXPECT_EQ(detectOfficialFormat("[1,2,3]"), std::nullopt);
    EXPECT_EQ(detectOfficialFormat("{broken"), std::nullopt);
    EXPECT_EQ(detectOfficialFormat(QByteArray()), std::nullopt);
    // A damaged zip archive is no format's, and is refused for what it is.
    const QByteArray damaged("PK\x03\x04\x14\x00", 6);
    EXPECT_EQ(detectOfficialFormat(damaged), std::nullopt);
    EXPECT_EQ(kw::data::OfficialResults(damaged).otherKindProblem().rfind("the zip archive is damaged (", 0),
              0u);
}

} // namespace
