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
