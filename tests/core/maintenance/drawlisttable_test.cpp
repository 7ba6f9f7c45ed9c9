#include "core/maintenance/drawlisttable.h"

#include <gtest/gtest.h>

namespace {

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
    const kw::views::ViewTable plain = kw::maintenance::drawListTable({draws.front()});
    EXPECT_EQ(plain.cell(0, 0).text, "2026-10-14");
    EXPECT_EQ(plain.cell(0, 1).text, "01,06,12,20,31,46");
    EXPECT_EQ(plain.column(0).width, 72);
    EXPECT_EQ(plain.column(1).width, 110);

    const kw::views::ViewTable rounds = kw::maintenance::drawListTable(draws, 2);
    EXPECT_EQ(rounds.cell(0, 0).text, "2026-10-14"); // a date of one draw keeps its plain date
    EXPECT_EQ(rounds.cell(1, 0).text, "2026-10-17 #1");
    EXPECT_EQ(rounds.cell(2, 0).text, "2026-10-17 #2");
    EXPECT_EQ(rounds.cell(2, 1).text, "01,06,12,20,31,46 + 11,13");
    EXPECT_GT(rounds.column(0).width, plain.column(0).width);
    EXPECT_GT(rounds.column(1).width, kw::maintenance::drawListTable(draws, 1).column(1).width);
}
