/*
 * Compares the cell texts and column widths of the table that lists draws, first for hand-made
 * draws with and without a shown bonus, then for three games with other shapes. Widths are mostly
 * compared with each other, so that a longer text must get a wider column.
 */
#include "core/maintenance/drawlisttable.h"

#include <gtest/gtest.h>

namespace {

// Each draw gets the same six numbers, so rows differ only by date, round and bonus.
kw::Draw draw(const char* date, int round, int bonus1, int bonus2)
{
    kw::Draw made;
    made.date = date;
    made.round = round;
    made.numbers = {1, 6, 12, 20, 31, 46};
    made.setBonus(0, bonus1);
    made.setBonus(1, bonus2);
    return made;
}

} // namespace

TEST(DrawListTable, ShowsTheBonusNumbersAndTheRoundsOfADateWithTwoDraws)
{
    const kw::DrawList draws = {draw("2026-10-14", 1, 7, 9), draw("2026-10-17", 1, 8, 10),
                                draw("2026-10-17", 2, 11, 13)};
    // Without a shape the numbers stand alone, though this draw holds the bonus numbers 7 and 9:
    // the shape decides what is shown, not the draw.
    const kw::views::ViewTable plain = kw::maintenance::drawListTable({draws.front()});
    EXPECT_EQ(plain.cell(0, 0).text, "2026-10-14");
    EXPECT_EQ(plain.cell(0, 1).text, "01,06,12,20,31,46");
    EXPECT_EQ(plain.column(0).width, 72);
    EXPECT_EQ(plain.column(1).width, 110);

    const kw::views::ViewTable rounds = kw::maintenance::drawListTable(draws, {6, 49, 2});
    EXPECT_EQ(rounds.cell(0, 0).text, "2026-10-14"); // a date of one draw keeps its plain date
    EXPECT_EQ(rounds.cell(1, 0).text, "2026-10-17 #1");
    EXPECT_EQ(rounds.cell(2, 0).text, "2026-10-17 #2");
    EXPECT_EQ(rounds.cell(2, 1).text, "01,06,12,20,31,46 + 11,13");
    EXPECT_GT(rounds.column(0).width, plain.column(0).width);
    EXPECT_GT(rounds.column(1).width, kw::maintenance::drawListTable(draws, {6, 49, 1}).column(1).width);
}

TEST(DrawListTable, ShowsTheBonusAndTheSecondDrumOfEveryShapeInAColumnWideEnough)
{
    kw::Draw superEnalotto{"2026-05-23", {5, 17, 33, 48, 71, 90}, {2}, {90}};
    kw::Draw lottoMax{"2026-02-20", {15, 16, 29, 31, 32, 45, 49}, {25}};
    kw::Draw euroMillions{"2026-05-19", {2, 12, 20, 38, 45}, {}, {2, 5}};
    const struct {
        kw::Draw draw;
        kw::GameShape shape;
        const char* text;
    } cases[] = {
        {superEnalotto, {6, 90, 1, 1, 90}, "05,17,33,48,71,90 + 02 + 90"},
        {lottoMax, {7, 50, 1}, "15,16,29,31,32,45,49 + 25"},
        {euroMillions, {5, 50, 0, 2, 12}, "02,12,20,38,45 + 02,05"},
    };
    // A table of no draws still has its columns, so the width for six plain numbers serves as the
    // lower bound.
    const int sixNumbers = kw::maintenance::drawListTable({}).column(1).width;
    for (const auto& test : cases) {
        const kw::views::ViewTable table = kw::maintenance::drawListTable({test.draw}, test.shape);
        EXPECT_EQ(table.cell(0, 1).text, test.text);
        EXPECT_GT(table.column(1).width, sixNumbers) << test.text;
    }
}
