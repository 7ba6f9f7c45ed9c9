#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/selection/randompool.h"
#include "core/filtration/selection/selectionfile.h"
#include "core/filtration/wheels/wheeltable.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

TEST(SelectionFileTest, WritesThreeCrLfLines)
{
    EXPECT_EQ(SelectionFile::text(49, {3, 7, 11}), "Kestrelwing\r\n49\r\nR:030711\r\n");
}

struct SelectionCase {
    const char* text;
    int ballCount;
    bool ok;
    std::vector<int> pool;
    int pairs;
    const char* refusal = "";
};

class SelectionFileReadTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionFileReadTest, ReadsPairsUpToTheFirstThatIsNoNumberOfTheGame)
{
    const SelectionCase c = GetParam();
    const Expected<SelectionFile::Reading> reading = SelectionFile::read(c.text, c.ballCount);
    EXPECT_EQ(reading.ok(), c.ok);
    EXPECT_EQ(reading.message(), c.refusal);
    if (reading) {
        EXPECT_EQ(reading->pool, c.pool);
        EXPECT_EQ(reading->pairsTaken, c.pairs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SelectionFileReadTest,
    ::testing::Values(
        SelectionCase{"Kestrelwing\r\n49\r\nR:03071119253005\r\n", 49, true, {3, 5, 7, 11, 19, 25, 30}, 7},
        SelectionCase{"Kestrelwing\r\n49\r\nR:0307111925305", 49, true, {3, 7, 11, 19, 25, 30}, 6},
        SelectionCase{"Kestrelwing\r\n28\r\nR:0307111925305", 28, true, {3, 7, 11, 19, 25}, 5},
        SelectionCase{"Kestrelwing\n49\nR:01x2", 49, true, {1}, 1},
        SelectionCase{"Kestrelwing\r\n49\r\nR:030711\r\n",
                      42,
                      false,
                      {},
                      0,
                      "This file was saved for a game of numbers 1..49, and the current game draws from "
                      "1..42: open a file saved for this game."},
        SelectionCase{"Kestrelwing",
                      49,
                      false,
                      {},
                      0,
                      "This file names no game on its second line: it is no selection or filter file of "
                      "this program."}));

TEST(ResultTextFileTest, ARoundTripKeepsTheRecordsAndTheirOrder)
{
    test::ScratchFolder folder;
    const std::vector<Combination> records{{3, 11, 17, 25, 38, 44}, {1, 2, 3, 4, 5, 6}};
    test::writeRecords(folder.file("in.tmp"), records);
    EXPECT_EQ(ResultTextFile::write(folder.file("in.tmp"), folder.file("result.txt")), 2u);
    EXPECT_EQ(test::fileBytes(folder.file("result.txt")), " 03 11 17 25 38 44\r\n 01 02 03 04 05 06\r\n");

    const Expected<std::uint64_t> count =
        ResultTextFile::read(folder.file("result.txt"), 49, folder.file("out.tmp"));
    ASSERT_TRUE(count) << count.message();
    EXPECT_EQ(*count, 2u);
    EXPECT_EQ(test::readRecords(folder.file("out.tmp")), records);
}

TEST(ResultTextFileTest, ABadLineRefusesTheWholeFile)
{
    test::ScratchFolder folder;
    std::ofstream(folder.file("result.txt"), std::ios::binary) << " 01 02 03 04 05 06\r\n 1 2 3 4 5 6\r\n";
    const Expected<std::uint64_t> count =
        ResultTextFile::read(folder.file("result.txt"), 49, folder.file("out.tmp"));
    EXPECT_FALSE(count);
    EXPECT_EQ(count.message(), kNotResultFileMessage);
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.tmp")));
}

TEST(RandomPoolTest, MakesDistinctAscendingNumbersOfTheGame)
{
    RandomEngine engine = clockSeededEngine();
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> pool = randomPool(49, 12, engine);
        ASSERT_EQ(pool.size(), 12u);
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
        EXPECT_EQ(std::adjacent_find(pool.begin(), pool.end()), pool.end());
        EXPECT_GE(pool.front(), 1);
        EXPECT_LE(pool.back(), 49);
    }
    const std::vector<int> all = randomPool(25, 30, engine);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.back(), 25);
}

TEST(WheelTableTest, NamesHoldOnlyTheSizeAndATwoDigitSuffix)
{
    EXPECT_EQ(wheelTableName(7, kFiveInSixSuffix), "0765");
    EXPECT_EQ(wheelTableName(12, "65"), "1265");
    EXPECT_EQ(wheelTableName(33, "65"), "3365");
    EXPECT_EQ(wheelTableName(6, "65"), "");
    EXPECT_EQ(wheelTableName(34, "65"), "");
    EXPECT_EQ(wheelTableName(12, "6;"), "");
    EXPECT_EQ(wheelTableName(12, "655"), "");
}

TEST(WheelTableTest, ItemsAreSixDistinctPositionsOfThePool)
{
    EXPECT_EQ(parseWheelItem("010203040512", 12), (Combination{1, 2, 3, 4, 5, 12}));
    EXPECT_EQ(parseWheelItem("120102030405", 12), (Combination{1, 2, 3, 4, 5, 12}));
    EXPECT_FALSE(parseWheelItem("010203040513", 12));
    EXPECT_FALSE(parseWheelItem("000102030405", 12));
    EXPECT_FALSE(parseWheelItem("0102030405", 12));
    EXPECT_FALSE(parseWheelItem("01020304050607", 12));
    EXPECT_FALSE(parseWheelItem("010203040101", 12));
}

} // namespace
} // namespace kw::filtration
