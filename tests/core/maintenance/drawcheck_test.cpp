#include "core/maintenance/drawcheck.h"

#include <gtest/gtest.h>

using kw::maintenance::DamagedDraw;
using kw::maintenance::StoredDrawRow;

namespace {

constexpr std::int64_t kNaN = StoredDrawRow::kNotANumber;

struct RowCase {
    const char* name;
    const char* date;
    std::array<std::int64_t, 6> numbers;
    std::array<std::int64_t, 2> bonus;
    int bonusCount;
    const char* problem; ///< empty for a sound row
};

class StoredDrawRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(StoredDrawRowTest, NamesWhatIsWrongWithARow)
{
    const RowCase& test = GetParam();
    const StoredDrawRow row{test.date, test.numbers, test.bonus};
    EXPECT_EQ(kw::maintenance::storedDrawProblem(row, kw::GameShape{6, 49, test.bonusCount}), test.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StoredDrawRowTest,
    ::testing::Values(
        RowCase{"Sound", "2024-11-09", {1, 2, 3, 4, 5, 49}, {7, 0}, 1, ""},
        RowCase{"SoundWithoutItsBonus", "2024-11-09", {1, 2, 3, 4, 5, 49}, {0, 0}, 2, ""},
        RowCase{"AboveN", "2024-11-09", {1, 2, 3, 4, 5, 99}, {}, 0, "main number 99 is outside 1..49"},
        RowCase{
            "FarAboveAByte", "2024-11-09", {1, 2, 3, 4, 5, 300}, {}, 0, "main number 300 is outside 1..49"},
        RowCase{"Negative", "2024-11-09", {-5, 2, 3, 4, 5, 6}, {}, 0, "main number -5 is outside 1..49"},
        RowCase{"Zero", "2024-11-09", {0, 2, 3, 4, 5, 6}, {}, 0, "main number 0 is outside 1..49"},
        RowCase{"Unsorted",
                "2024-11-09",
                {6, 5, 4, 3, 2, 1},
                {},
                0,
                "the main numbers are not distinct and ascending"},
        RowCase{"Repeated",
                "2024-11-09",
                {1, 2, 3, 3, 5, 6},
                {},
                0,
                "the main numbers are not distinct and ascending"},
        RowCase{"NoNumber",
                "2024-11-09",
                {kNaN, 2, 3, 4, 5, 6},
                {},
                0,
                "main number a value that is no whole number is outside 1..49"},
        RowCase{
            "BadDate", "2024-02-30", {1, 2, 3, 4, 5, 6}, {}, 0, "the date is not a date written yyyy-mm-dd"},
        RowCase{
            "BonusAboveN", "2024-11-09", {1, 2, 3, 4, 5, 6}, {77, 0}, 1, "bonus number 77 is outside 1..49"},
        RowCase{"SecondBonusNoNumber",
                "2024-11-09",
                {1, 2, 3, 4, 5, 6},
                {7, kNaN},
                2,
                "bonus number a value that is no whole number is outside 1..49"}),
    [](const ::testing::TestParamInfo<RowCase>& param) { return std::string(param.param.name); });

TEST(StoredDrawRowShapes, EachDrumIsCheckedAgainstItsOwnRange)
{
    const kw::GameShape powerball{5, 69, 0, 1, 26};
    const kw::GameShape euroMillions{5, 50, 0, 2, 12};
    const kw::GameShape lottoMax{7, 50, 1, 0, 0};
    const struct {
        kw::GameShape shape;
        StoredDrawRow row;
        const char* problem;
    } cases[] = {
        {powerball, {"2026-08-05", {3, 11, 24, 40, 69}, {}, {26}}, ""},
        {powerball, {"2026-08-05", {3, 11, 24, 40, 70}, {}, {26}}, "main number 70 is outside 1..69"},
        {powerball, {"2026-08-05", {3, 11, 24, 40, 62}, {}, {27}}, "second-drum number 27 is outside 1..26"},
        {powerball,
         {"2026-08-05", {3, 11, 24, 40, 62}, {}, {kNaN}},
         "second-drum number a value that is no whole number is outside 1..26"},
        {euroMillions, {"2026-05-19", {1, 2, 3, 4, 50}, {}, {3, 12}}, ""},
        {euroMillions,
         {"2026-05-19", {1, 2, 3, 4, 50}, {}, {12, 3}},
         "the second drum's numbers are not distinct and ascending"},
        {euroMillions,
         {"2026-05-19", {1, 2, 3, 4, 50}, {}, {7, 7}},
         "the second drum's numbers are not distinct and ascending"},
        {lottoMax, {"2026-02-20", {1, 4, 8, 18, 27, 42, 50}, {19}, {}}, ""},
        {lottoMax,
         {"2026-02-20", {1, 4, 8, 18, 27, 42, 42}, {19}, {}},
         "the main numbers are not distinct and ascending"},
        {lottoMax, {"2026-02-20", {1, 4, 8, 18, 27, 42, 50}, {51}, {}}, "bonus number 51 is outside 1..50"},
        {{6, 90, 1, 1, 90}, {"2026-05-23", {5, 17, 33, 48, 71, 90}, {2}, {90}}, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(kw::maintenance::storedDrawProblem(test.row, test.shape), test.problem) << test.row.date;
    }
}

TEST(GameProblem, RefusesEveryShapeNoGameCanHave)
{
    const struct {
        int mainCount;
        int balls;
        int bonus;
        const char* problem;
    } cases[] = {
        {6, 0, 0, "its BallCount 0 is outside 6..90"},
        {6, -1, 0, "its BallCount -1 is outside 6..90"},
        {6, 5, 0, "its BallCount 5 is outside 6..90"},
        {6, 99, 0, "its BallCount 99 is outside 6..90"},
        {6, 91, 0, "its BallCount 91 is outside 6..90"},
        {6, 49, 4, "its BounCount 4 is outside 0..3"},
        {6, 49, -1, "its BounCount -1 is outside 0..3"},
        {8, 49, 0, "its MainCount 8 is outside 5..7"},
        {6, 6, 0, ""},
        {6, 49, 3, ""},
        {6, 60, 2, ""},
        {6, 61, 0, ""},
        {6, 90, 1, ""},
        {5, 69, 0, ""},
        {7, 50, 3, ""},
    };
    kw::Game game;
    game.shortName = "G";
    for (const auto& test : cases) {
        game.mainCount = test.mainCount;
        game.ballCount = test.balls;
        game.bonusCount = test.bonus;
        EXPECT_EQ(kw::maintenance::gameProblem(game), test.problem)
            << test.mainCount << "/" << test.balls << "+" << test.bonus;
    }
}

TEST(DamagedDrawsWarning, NamesTheFirstFewOnOneLine)
{
    EXPECT_EQ(
        kw::maintenance::damagedDrawsWarning("CA649", {{"2024-11-09", "main number 99 is outside 1..49"}}),
        "CA649: 1 stored draw is damaged and left out: 2024-11-09 (main number 99 is outside 1..49)");
    const std::vector<DamagedDraw> many{{"2024-11-09", "a"},
                                        {std::string(1000, '\n'), "b"},
                                        {"2024-11-11", "c"},
                                        {"2024-11-12", "d"},
                                        {"2024-11-13", "e"}};
    const std::string warning = kw::maintenance::damagedDrawsWarning("CA649", many);
    EXPECT_EQ(warning.find('\n'), std::string::npos);
    EXPECT_LT(warning.size(), 300u);
    EXPECT_NE(warning.find("5 stored draws are damaged"), std::string::npos);
    EXPECT_NE(warning.find("; and 2 more"), std::string::npos);
}

} // namespace
