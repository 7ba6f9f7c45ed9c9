/*
 * Follows records with an optional second drum through their forms: fixed-size bytes in a record
 * file, lines of text, and rows of a page. Text is checked in both directions, first line by line,
 * then as whole files that must come back byte for byte. Record files are read by page and checked
 * as a whole, with wrong sizes and broken drum rules refused. At the end the block check for the
 * first bad record is compared, over valid and randomly damaged blocks, with a plain byte-by-byte
 * rule.
 */
#include "core/filtration/combinations/combinationimport.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/recordcheck.h"
#include "core/filtration/combinations/resultrow.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "cpu/bothpaths.h"
#include "filtration/scratchfolder.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace kw::filtration {
namespace {

// The four values are the count and largest number of the main drum, then the same for the second
// drum. A record takes one byte per number, so this layout has 5 + 1 = 6 bytes; zeros at the end
// mean there is no second drum.
constexpr RecordLayout kPowerball{5, 69, 1, 26};
constexpr RecordLayout kEuroMillions{5, 50, 2, 12};
constexpr RecordLayout kLottoMax{7, 50, 0, 0};
constexpr RecordLayout kSuperEnalotto{6, 90, 1, 90};

Record recordOf(MainNumbers numbers, SecondNumbers second = {})
{
    return {numbers, second};
}

void writeRecords(const std::filesystem::path& path, const RecordLayout& layout,
                  const std::vector<Record>& records)
{
    CombinationWriter writer(path, layout.size());
    for (const Record& record : records) {
        writer.write(record);
    }
    writer.commit();
}

TEST(ShapeResultText, ALineHoldsTheMainNumbersThenAPlusAndTheSecondDrum)
{
    // The result line starts with one space and the drawings text with two. A record without
    // second numbers ends after its main numbers, with no plus.
    EXPECT_EQ(resultLineText(recordOf({3, 11, 24, 40, 62}, {17})), " 03 11 24 40 62 + 17");
    EXPECT_EQ(drawingsText(recordOf({3, 11, 24, 40, 62}, {17})), "  03 11 24 40 62 + 17");
    EXPECT_EQ(resultLineText(recordOf({1, 9, 20, 33, 48}, {2, 11})), " 01 09 20 33 48 + 02 11");
    EXPECT_EQ(resultLineText(recordOf({1, 2, 3, 4, 5, 6, 50})), " 01 02 03 04 05 06 50");
}

TEST(ShapeResultText, ALineIsReadOnEachSideOfItsFirstPlus)
{
    // Numbers may come unordered, split by commas, and with no spaces around the plus; the record
    // is ascending either way. The drums are independent, so 90 can stand on both sides in the
    // last case. A second plus belongs to the right-hand side, which is then no longer a valid
    // list.
    const struct {
        const char* line;
        RecordLayout layout;
        std::optional<Record> record;
    } cases[] = {
        {" 03 11 24 40 62 + 17", kPowerball, recordOf({3, 11, 24, 40, 62}, {17})},
        {"62,40,24,11,03+17", kPowerball, recordOf({3, 11, 24, 40, 62}, {17})},
        // The second drum's numbers are a set: read ascending.
        {" 01 09 20 33 48 + 11 02", kEuroMillions, recordOf({1, 9, 20, 33, 48}, {2, 11})},
        // Without "+", too few or too many on a side, or a number beyond the drum: no record.
        {" 03 11 24 40 62 17", kPowerball, std::nullopt},
        {" 03 11 24 40 + 17", kPowerball, std::nullopt},
        {" 03 11 24 40 62 + 17 18", kPowerball, std::nullopt},
        {" 03 11 24 40 62 + 27", kPowerball, std::nullopt},
        {" 03 11 24 40 70 + 17", kPowerball, std::nullopt},
        {" 03 11 24 40 62 + 17 + 18", kPowerball, std::nullopt},
        {" 01 02 03 04 05 06 07", kLottoMax, recordOf({1, 2, 3, 4, 5, 6, 7})},
        {" 01 02 03 04 05 06", kLottoMax, std::nullopt},
        {" 01 02 03 04 05 90 + 90", kSuperEnalotto, recordOf({1, 2, 3, 4, 5, 90}, {90})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseResultLine(c.line, c.layout), c.record) << c.line;
    }
}

TEST(ShapeResultFiles, TextAndRecordsOfASecondDrumGameGoRoundTripInTheirOrder)
{
    test::ScratchFolder folder;
    const std::vector<Record> records{recordOf({3, 11, 24, 40, 62}, {17}), recordOf({1, 2, 3, 4, 5}, {26}),
                                      recordOf({65, 66, 67, 68, 69}, {1})};
    writeRecords(folder.file("in.tmp"), kPowerball, records);
    // Three records of 6 bytes with nothing between them: 03 0b 18 28 3e 11 is 3, 11, 24, 40, 62
    // and then 17 of the second drum.
    EXPECT_EQ(test::fileBytes(folder.file("in.tmp")),
              std::string("\x03\x0b\x18\x28\x3e\x11\x01\x02\x03\x04\x05\x1a\x41\x42\x43\x44\x45\x01", 18));
    EXPECT_EQ(ResultTextFile::write(folder.file("in.tmp"), kPowerball, folder.file("result.txt")), 3u);
    EXPECT_EQ(test::fileBytes(folder.file("result.txt")),
              " 03 11 24 40 62 + 17\r\n 01 02 03 04 05 + 26\r\n 65 66 67 68 69 + 01\r\n");
    const Expected<std::uint64_t> read =
        ResultTextFile::read(folder.file("result.txt"), kPowerball, folder.file("out.tmp"));
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(*read, 3u);
    // Comparing the bytes covers the order of the records as well as their numbers.
    EXPECT_EQ(test::fileBytes(folder.file("out.tmp")), test::fileBytes(folder.file("in.tmp")));

    // A line without "+" refuses the whole file and writes nothing.
    std::ofstream(folder.file("six.txt"), std::ios::binary)
        << " 03 11 24 40 62 + 17\r\n 01 02 03 04 05 06\r\n";
    // The first line is valid here, so the refusal has to come from the second, and the records
    // already understood must not leave a target file.
    const Expected<std::uint64_t> refused =
        ResultTextFile::read(folder.file("six.txt"), kPowerball, folder.file("refused.tmp"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.message(), kNotResultFileMessage);
    EXPECT_FALSE(std::filesystem::exists(folder.file("refused.tmp")));
}

TEST(ShapeResultFiles, APageIsReadBySeekingAndEveryRecordIsChecked)
{
    test::ScratchFolder folder;
    std::vector<Record> records;
    for (int i = 0; i < 450; ++i) {
        // The last number runs through 7..50 and then repeats, which keeps each record ascending
        // and lets neighbouring records be told apart.
        records.push_back(recordOf({1, 2, 3, 4, 5, 6, static_cast<std::uint8_t>(7 + i % 44)}));
    }
    writeRecords(folder.file("max.tmp"), kLottoMax, records);
    CombinationReader reader(folder.file("max.tmp"), kLottoMax);
    EXPECT_EQ(reader.recordCount(), 450u);
    // Pages count from 1, so page 3 of 200 starts at index 400 and holds the remaining 50 of the
    // 450 records.
    const std::vector<Record> page = reader.readPage(3, 200);
    ASSERT_EQ(page.size(), 50u);
    EXPECT_EQ(page.front(), records[400]);
    EXPECT_EQ(page.back(), records[449]);
    // Index 400 is row 401; its last number is 7 + 400 % 44 = 7 + 4 = 11.
    EXPECT_EQ((ResultRow{401, page.front()}.text(ResultColumn::Drawings)), "  01 02 03 04 05 06 11");
    EXPECT_EQ(checkCombinationFile(folder.file("max.tmp"), kLottoMax), 450u);

    // A file of records of another size, or a record whose drums break their rules, is refused.
    std::ofstream(folder.file("short.tmp"), std::ios::binary) << std::string(13, '\x01');
    // Thirteen bytes are one record of 7 and a remainder of 6; the constructor already refuses the
    // file, before a page is asked for.
    EXPECT_THROW(CombinationReader(folder.file("short.tmp"), kLottoMax), RecordFileError);
    const std::vector<Record> bad{recordOf({3, 11, 24, 40, 62}, {17}), recordOf({3, 11, 24, 40, 62}, {27})};
    writeRecords(folder.file("bad.tmp"), kPowerball, bad);
    // A try block is used in place of EXPECT_THROW because the record number and the text of the
    // error are checked too. The number counts from 1, so the second record is 2.
    try {
        checkCombinationFile(folder.file("bad.tmp"), kPowerball);
        ADD_FAILURE() << "the second record holds 27 of a drum of 26";
    } catch (const RecordFileError& error) {
        EXPECT_EQ(error.record(), 2u);
        EXPECT_NE(
            std::string(error.what())
                .find("record 2 is not five distinct ascending numbers in 1..69, then one number in 1..26"),
            std::string::npos)
            << error.what();
    }
}

/// The rule read plainly: each drum's numbers ascending, distinct, within its range.
bool plainlyValid(const std::uint8_t* bytes, const RecordLayout& layout)
{
    // With a count of 0 the loop reads nothing and the drum is valid, which is how layouts without
    // a second drum pass. The order test skips i = 0, since there is no number before it.
    const auto drumValid = [](const std::uint8_t* numbers, int count, int largest) {
        for (int i = 0; i < count; ++i) {
            if (numbers[i] < 1 || numbers[i] > largest || (i > 0 && numbers[i] <= numbers[i - 1])) {
                return false;
            }
        }
        return true;
    };
    // The second drum is judged on its own: its first number may be smaller than the last main
    // number.
    return drumValid(bytes, layout.mainCount, layout.mainLargest) &&
           drumValid(bytes + layout.mainCount, layout.secondCount, layout.secondLargest);
}

TEST(ShapeRecordCheck, TheBlockCheckFindsTheFirstBadRecordOfEveryLayout)
{
    cpu::test::onBothPaths([] {
        // Seeded inside the lambda, so each run of it works on the same blocks of bytes.
        std::mt19937 random(2031);
        const RecordLayout layouts[] = {kPowerball,
                                        kEuroMillions,
                                        kLottoMax,
                                        kSuperEnalotto,
                                        RecordLayout{5, 35, 0, 0},
                                        RecordLayout{7, 90, 2, 12}};
        for (const RecordLayout& layout : layouts) {
            const std::size_t size = layout.size();
            // Covers an empty block, a single record, the counts just around 32 and a long block
            // that is no multiple of 32.
            for (const std::size_t length : {0UL, 1UL, 31UL, 32UL, 33UL, 100UL, 4099UL}) {
                for (int trial = 0; trial < 30; ++trial) {
                    // Starts from valid records: the smallest main numbers and the largest second
                    // ones, such as 1..5 with 11, 12 for a second drum of 12.
                    std::vector<std::uint8_t> bytes;
                    for (std::size_t r = 0; r < length; ++r) {
                        for (int i = 0; i < layout.mainCount; ++i) {
                            bytes.push_back(static_cast<std::uint8_t>(1 + i));
                        }
                        for (int i = 0; i < layout.secondCount; ++i) {
                            bytes.push_back(
                                static_cast<std::uint8_t>(layout.secondLargest - layout.secondCount + 1 + i));
                        }
                    }
                    // Damages 0, 1 or 2 bytes depending on the trial. An empty block must be left
                    // out, because bytes.size() - 1 would wrap around to a huge index.
                    for (int d = length == 0 ? 0 : trial % 3; d > 0; --d) {
                        bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] =
                            static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
                    }
                    // A damaged byte can still be valid, such as 40 in place of the fifth main
                    // number 5, so the answer is counted by the plain rule. Here records count
                    // from 0, and a block without a bad record gives its length.
                    std::size_t expected = 0;
                    while (expected < length && plainlyValid(bytes.data() + expected * size, layout)) {
                        ++expected;
                    }
                    ASSERT_EQ(firstInvalidRecord(bytes.data(), length, layout), expected)
                        << layout.mainCount << "/" << layout.mainLargest << " + " << layout.secondCount
                        << ", " << length << " records, trial " << trial;
                }
            }
        }
    });
}

} // namespace
} // namespace kw::filtration
