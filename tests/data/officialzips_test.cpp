/*
 * Checks that a zipped results file is recognised by the CSV file inside it and then read as that
 * format. Each row packs a stored sample under an operator's entry name, asks for the format, then
 * reads the same bytes with the shape of the game. A format that never comes zipped must go
 * undetected and be refused with a message.
 */
#include "../core/maintenance/officialfixtures.h"
#include "data/officialresults.h"
#include "ziparchive.h"

#include <gtest/gtest.h>

using kw::data::detectOfficialFormat;
using kw::data::readOfficialResults;
using kw::maintenance::OfficialFormat;

namespace {

QByteArray fixture(const std::string& name)
{
    return QByteArray::fromStdString(officialtest::fixture(name));
}

} // namespace

TEST(OfficialZips, AnArchiveIsTakenForTheFormatOfTheCsvFileInsideIt)
{
    const struct {
        const char* inside;
        const char* fixture;
        OfficialFormat format;
        // For example {5, 50, 0, 2, 12}: five main numbers up to 50, no bonus, two from a second
        // drum up to 12.
        kw::GameShape shape;
        std::size_t draws;
    } archives[] = {
        {"649.csv", "CA649.csv", OfficialFormat::Bclc, {6, 49, 1, 0, 0}, 39},
        {"LOTTOMAX.csv", "CALOTTOMAX.csv", OfficialFormat::LottoMax, {7, 50, 1, 0, 0}, 15},
        {"euromillions_202002.csv", "EUROMILLIONS_fdj.csv", OfficialFormat::Fdj, {5, 50, 0, 2, 12}, 39},
    };
    for (const auto& test : archives) {
        const QByteArray zip = kw::testing::zipArchiveOf({{test.inside, fixture(test.fixture)}});
        EXPECT_EQ(detectOfficialFormat(zip), test.format) << test.inside;
        const auto reading = readOfficialResults(test.format, zip, test.shape);
        // Stops the test here, because the next line dereferences the reading.
        ASSERT_TRUE(reading.ok()) << test.inside << ": " << reading.message();
        EXPECT_EQ(reading->draws.size(), test.draws) << test.inside;
    }
    // New York's files never come zipped: an archive of one is no results file.
    EXPECT_EQ(
        detectOfficialFormat(kw::testing::zipArchiveOf({{"powerball.csv", fixture("USPOWERBALL_ny.csv")}})),
        std::nullopt);
    EXPECT_EQ(
        readOfficialResults(OfficialFormat::Ny,
                            kw::testing::zipArchiveOf({{"powerball.csv", fixture("USPOWERBALL_ny.csv")}}),
                            {5, 69, 0, 1, 26})
            .message(),
        "this is a zip archive, and ny results never come zipped: unpack it and give the file inside");
}
