#include "core/maintenance/drawentry.h"

#include <gtest/gtest.h>

using kw::maintenance::checkDrawEntry;
using kw::maintenance::EntryProblem;

TEST(DrawEntry, ChecksInTheOrderTheEditorReports)
{
    struct Case {
        const char* text;
        int ballCount;
        bool dateTaken;
        EntryProblem problem;
    };
    const Case cases[] = {
        {"01,06,12,20,31,46", 46, false, EntryProblem::None},
        {"01,06,12,20,31,46", 45, false, EntryProblem::WrongDraw}, // above N
        {"06,01,12,20,31,46", 46, false, EntryProblem::WrongDraw}, // not ascending
        {"01,06,06,20,31,46", 46, false, EntryProblem::WrongDraw}, // repeated
        {"00,06,12,20,31,46", 46, false, EntryProblem::WrongDraw}, // no ball 0
        {"01,06,12,20,31,4,", 46, false, EntryProblem::WrongDraw}, // a group of one digit
        {"01906912920931946", 46, false, EntryProblem::WrongDraw}, // no commas between the groups
        {"1,6,12,20,31,46", 46, false, EntryProblem::WrongLength}, // no leading zeros
        {"", 46, false, EntryProblem::Empty},
        {"06,01,12,20,31,46", 46, true, EntryProblem::DateTaken}, // the date before the numbers
        {"1,6,12,20,31,46", 46, true, EntryProblem::WrongLength}, // the length before the date
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkDrawEntry(c.text, c.ballCount, c.dateTaken).problem, c.problem) << c.text;
    }
    EXPECT_EQ(checkDrawEntry("01,06,12,20,31,46", 46, false).numbers,
              (kw::Combination{1, 6, 12, 20, 31, 46}));
}

TEST(DrawEntry, TheBonusNumbersTheGameDrawsAreRequired)
{
    const kw::Combination numbers{1, 6, 12, 20, 31, 46};
    struct Case {
        std::vector<std::string> typed;
        int bonusCount;
        EntryProblem problem;
        std::array<int, 2> bonus;
    };
    const Case cases[] = {
        {{}, 0, EntryProblem::None, {0, 0}},             // a game without bonus balls
        {{"07"}, 1, EntryProblem::None, {7, 0}},         //
        {{"7"}, 1, EntryProblem::None, {7, 0}},          // one digit will do
        {{}, 1, EntryProblem::BonusMissing, {}},         //
        {{""}, 1, EntryProblem::BonusMissing, {}},       //
        {{"07"}, 2, EntryProblem::BonusMissing, {}},     // the second one too
        {{"12"}, 1, EntryProblem::WrongBonus, {}},       // one of the six
        {{"50"}, 1, EntryProblem::WrongBonus, {}},       // above N
        {{"00"}, 1, EntryProblem::WrongBonus, {}},       // no ball 0
        {{"07", "07"}, 2, EntryProblem::WrongBonus, {}}, // twice
        {{"07", "09"}, 2, EntryProblem::None, {7, 9}},
    };
    for (const Case& c : cases) {
        std::array<int, 2> bonus{};
        EXPECT_EQ(kw::maintenance::checkBonusEntry(c.typed, 49, c.bonusCount, numbers, bonus), c.problem)
            << c.typed.size() << " for " << c.bonusCount;
        if (c.problem == EntryProblem::None) {
            EXPECT_EQ(bonus, c.bonus);
        }
    }
}
