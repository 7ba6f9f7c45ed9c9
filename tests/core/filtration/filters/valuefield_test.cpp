#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valuefield.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

TEST(ValueListRanges, ARangeNamesEveryValueFromItsFirstToItsLast)
{
    const ValueSet values = parseValueList("1,3,5-7,120-122");
    EXPECT_EQ(values.count(), 8u);
    for (const int v : {1, 3, 5, 6, 7, 120, 121, 122}) {
        EXPECT_TRUE(values[static_cast<std::size_t>(v)]) << v;
    }
    EXPECT_EQ(parseValueList("4-4").count(), 1u);
    // What the tooltip writes reads back as the list it came from.
    EXPECT_EQ(parseValueList(compactValueList("0,1,2,4,5,7,8,9")), parseValueList("0,1,2,4,5,7,8,9"));
    // A range that runs backwards or is not made of plain numbers names nothing; its neighbours stay.
    for (const char* nothing : {"180-120", "05-07", "5-", "-5", "1-2-3", " 1-2", "1 -2"}) {
        EXPECT_TRUE(parseValueList(nothing).none()) << nothing;
    }
    EXPECT_EQ(parseValueList("2,180-120,9"), parseValueList("2,9"));
}

struct FieldCase {
    const char* mnemonic;
    const char* text;
    const char* refusal; ///< empty when the field is read
};

class ValueFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ValueFieldTest, AFieldIsReadOrRefusedNamingWhatToWrite)
{
    const FieldCase c = GetParam();
    const Expected<void> checked = checkValueField(*findFilterRow(c.mnemonic), c.text, 49);
    if (std::string_view(c.refusal).empty()) {
        EXPECT_TRUE(checked) << checked.message();
    } else {
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.message(), c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ValueFieldTest,
    ::testing::Values(
        FieldCase{"SSum", "120-180", ""}, FieldCase{"SSum", "21,120-180,279", ""}, FieldCase{"SJSS", "", ""},
        FieldCase{"SJSS", "1,3,5-6", ""}, FieldCase{"SJSS", "2,3,", ""}, FieldCase{"SJSS", "0-6", ""},
        // Serial Num Count never has 1, but it is one of the row's values, as the dialog shows it.
        FieldCase{"SLianHS", "1", ""},
        FieldCase{"SSum", "120180", "Sum takes 21-279 in this game: 120180 is not one of them."},
        FieldCase{"SJSS", "7", "Odd Count takes 0-6 in this game: 7 is not one of them."},
        FieldCase{"SSum", "250-300", "Sum takes 21-279 in this game: 250-300 goes beyond them."},
        FieldCase{"SSum", "180-120", "Sum: the range 180-120 runs backwards; write 120-180."},
        FieldCase{"SJSS", "02", "Odd Count: write 2, not 02."},
        FieldCase{"SJSS", "00", "Odd Count: write 0, not 00."},
        FieldCase{"SSum", "120-",
                  "Sum: \"120-\" cannot be read. Write values and ranges joined by commas, such as 2,3 or "
                  "1,3,5-7."},
        FieldCase{"SAC", "3, 4",
                  "AC Value: \" 4\" cannot be read. Write values and ranges joined by commas, such as 2,3 or "
                  "1,3,5-7."},
        FieldCase{
            "SAC", "7\xe9",
            "AC Value: \"7\xe9\" cannot be read. Write values and ranges joined by commas, such as 2,3 or "
            "1,3,5-7."}));

TEST(ValueFieldTest, WithoutAGameOnlyTheFormIsChecked)
{
    EXPECT_TRUE(checkValueField(*findFilterRow("SJSS"), "7,300", 0));
    EXPECT_FALSE(checkValueField(*findFilterRow("SJSS"), "x", 0));
    // The values follow the game: 55 is a number of a game of 59, not of one of 49.
    EXPECT_TRUE(checkValueField(*findFilterRow("SZDM"), "50-59", 59));
    EXPECT_FALSE(checkValueField(*findFilterRow("SZDM"), "50-59", 49));
}

} // namespace
} // namespace kw::filtration
