/*
 * Tests the checks on a draw typed in by hand, in three forms: one line of text, separate boxes,
 * and bonus fields alone. Each check reports a single problem, so the order in which it looks
 * decides which message the user sees first. Several cases therefore hold two faults at once and
 * pin down which of them wins. When there is no problem, the result also carries the parsed
 * numbers.
 */
#include "core/maintenance/drawentry.h"

#include <gtest/gtest.h>

using kw::maintenance::checkDrawEntry;
using kw::maintenance::EntryProblem;

// The text must be exactly 17 characters, six groups of two digits and five commas. The length is
// checked first, then whether the date is taken, then the groups and numbers.
TEST(DrawEntry, ChecksInTheOrderTheEditorReports)
{
    struct Case {
        const char* text;
        int ballCount;
        bool dateTaken;
        EntryProblem problem;
    };
    // "1,6,12,20,31,46" has only 15 characters, so it is a wrong length and not a wrong draw. The
    // text with 9 in place of each comma has the right 17 and gets as far as the check of the
    // separators.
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

TEST(DrawEntry, BoxesAreCheckedEmptyFirstThenTheDateThenEachDrumInItsOwnRange)
{
    using kw::maintenance::BoxedNumbers;
    using kw::maintenance::checkBoxedEntry;
    // Boxes are given as main, bonus and second-drum numbers, with 0 for an empty box. Unlike the
    // single line of text, they may be typed in any order.
    const kw::GameShape euroMillions{5, 50, 0, 2, 12};
    const kw::GameShape ozLotto{7, 47, 3, 0, 0};
    // With 51 and 13 both out of range the main numbers are reported first. Bonus boxes are judged
    // from the left: {48, 0, 0} is a wrong bonus, since 48 is above 47, and the empty boxes after
    // it are not reached.
    const struct {
        kw::GameShape shape;
        BoxedNumbers typed;
        bool dateTaken;
        EntryProblem problem;
    } cases[] = {
        {euroMillions, {{50, 6, 11, 25, 28}, {}, {12, 3}}, false, EntryProblem::None},
        {euroMillions, {{50, 6, 11, 25, 0}, {}, {12, 3}}, true, EntryProblem::Empty},
        {euroMillions, {{50, 6, 11, 25, 28}, {}, {12, 0}}, false, EntryProblem::Empty},
        {euroMillions, {{50, 6, 11, 25, 28}, {}, {12, 3}}, true, EntryProblem::DateTaken},
        {euroMillions, {{51, 6, 11, 25, 28}, {}, {13, 3}}, false, EntryProblem::WrongMainNumbers},
        {euroMillions, {{6, 6, 11, 25, 28}, {}, {12, 3}}, false, EntryProblem::WrongMainNumbers},
        {euroMillions, {{50, 6, 11, 25, 28}, {}, {13, 3}}, false, EntryProblem::WrongSecondNumbers},
        {euroMillions, {{50, 6, 11, 25, 28}, {}, {3, 3}}, false, EntryProblem::WrongSecondNumbers},
        // Every same-drum bonus number the game draws is required, as in a six-number game; each must be
        // another ball of the drum.
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {5, 1, 40}, {}}, false, EntryProblem::None},
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {5, 0, 40}, {}}, false, EntryProblem::BonusMissing},
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {5, 5, 40}, {}}, false, EntryProblem::WrongBonus},
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {47, 1, 3}, {}}, false, EntryProblem::WrongBonus},
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {48, 1, 3}, {}}, false, EntryProblem::WrongBonus},
        {ozLotto, {{2, 9, 14, 21, 30, 38, 47}, {48, 0, 0}, {}}, false, EntryProblem::WrongBonus},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(checkBoxedEntry(test.typed, test.shape, test.dateTaken).problem, test.problem)
            << test.typed.main.front() << " " << test.typed.second.size();
    }
    // The main and second-drum numbers come back sorted, whatever order they were typed in.
    const kw::Draw stars = checkBoxedEntry({{50, 6, 11, 25, 28}, {}, {12, 3}}, euroMillions, false).draw;
    EXPECT_EQ(stars.numbers, (kw::MainNumbers{6, 11, 25, 28, 50}));
    EXPECT_EQ(stars.second, (kw::SecondNumbers{3, 12}));
    // Bonus numbers keep the order they were typed in, {5, 1, 40}, because their position tells
    // them apart.
    EXPECT_EQ(checkBoxedEntry({{2, 9, 14, 21, 30, 38, 47}, {5, 1, 40}, {}}, ozLotto, false).draw.bonus,
              (kw::BonusNumbers{5, 1, 40}));
}

TEST(DrawEntry, TheBonusNumbersTheGameDrawsAreRequired)
{
    // The six main numbers are handed over because a bonus number must differ from each of them:
    // "12" is within 1..49 but already drawn.
    const kw::Combination numbers{1, 6, 12, 20, 31, 46};
    struct Case {
        std::vector<std::string> typed;
        int bonusCount;
        EntryProblem problem;
        std::array<int, 2> bonus;
    };
    // A field that was not given and an empty one both count as missing. "7" is as good as "07"
    // here, while the line of main numbers insists on two digits.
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
        // The numbers handed back are compared only on success, so these cases promise nothing
        // about what bonus holds after a problem.
        if (c.problem == EntryProblem::None) {
            EXPECT_EQ(bonus, c.bonus);
        }
    }
}
