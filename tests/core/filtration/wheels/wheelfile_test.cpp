#include "core/filtration/wheels/wheelfile.h"
#include "filtration/scratchfolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(WheelFile, WrittenTablesReadBackRowForRow)
{
    const test::ScratchFolder folder;
    const Wheel wheel{12, {{1, 2, 3, 4, 5, 6}, {3, 5, 7, 9, 11, 12}, {2, 4, 6, 8, 10, 12}}};
    writeWheelFile(folder.file("1265.txt"), wheel);
    EXPECT_EQ(test::fileBytes(folder.file("1265.txt")), "010203040506\n030507091112\n020406081012\n");

    const Expected<Wheel> read = readWheelFile(folder.file("1265.txt"), 12);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(read->poolSize, 12);
    EXPECT_EQ(read->tickets, wheel.tickets);

    writeText(folder.file("crlf.txt"), "010203040506\r\n020406081012\r\n");
    EXPECT_TRUE(readWheelFile(folder.file("crlf.txt"), 12));
}

TEST(WheelFile, MalformedRowsAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"010203040506\n01020304050\n", ":2:"},                // eleven digits
        {"010203040506\n0102030405067\n", ":2:"},              // thirteen digits
        {"0102030405x6\n", ":1:"},                             // not a digit
        {"010203040506\n020103040506\n", ":2:"},               // not ascending
        {"010203040513\n", ":1:"},                             // beyond the pool of 12
        {"000203040506\n", ":1:"},                             // position 0
        {"010203040506\n\n", ":2:"},                           // empty line
        {"010203040506\n020406081012\n010203040506\n", ":3:"}, // repeated row
    };
    const test::ScratchFolder folder;
    for (const Case& c : cases) {
        writeText(folder.file("bad.txt"), c.text);
        const Expected<Wheel> read = readWheelFile(folder.file("bad.txt"), 12);
        EXPECT_FALSE(read) << c.text;
        EXPECT_NE(read.message().find(c.where), std::string::npos) << read.message();
    }
    writeText(folder.file("empty.txt"), "");
    EXPECT_FALSE(readWheelFile(folder.file("empty.txt"), 12));
    EXPECT_FALSE(readWheelFile(folder.file("missing.txt"), 12));
}

TEST(WheelFile, TicketsOfFiveAndSevenNumbersTakeTwoDigitsEach)
{
    const test::ScratchFolder folder;
    const Wheel seven{9, {{1, 2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 9}}, 6, 7};
    writeWheelFile(folder.file("0976.txt"), seven);
    EXPECT_EQ(test::fileBytes(folder.file("0976.txt")), "01020304050607\n03040506070809\n");
    const Expected<Wheel> read = readWheelFile(folder.file("0976.txt"), 9, 7);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(read->tickets, seven.tickets);
    EXPECT_EQ(read->ticketSize, 7);

    // The same rows are no wheel of five numbers, and six-number rows none of seven.
    const Expected<Wheel> asFive = readWheelFile(folder.file("0976.txt"), 9, 5);
    ASSERT_FALSE(asFive);
    EXPECT_NE(asFive.message().find(":1: not five ascending two-digit positions 01..9"), std::string::npos)
        << asFive.message();
    writeText(folder.file("six.txt"), "010203040506\n");
    EXPECT_FALSE(readWheelFile(folder.file("six.txt"), 9, 7));
    writeText(folder.file("five.txt"), "0102030405\n0203040506\n");
    EXPECT_TRUE(readWheelFile(folder.file("five.txt"), 6, 5));
}

} // namespace
} // namespace kw::filtration
