#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/model/failure.h"
#include "filtration/scratchfolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kw::filtration {
namespace {

using test::numberedRecords;
using test::ScratchFolder;

TEST(CombinationFileTest, WrittenRecordsReplaceTheFileAndReadBackInOrder)
{
    ScratchFolder folder;
    const auto target = folder.file("zhtemp.tmp");
    test::writeRecords(target, numberedRecords(5000));
    const std::vector<Combination> records = numberedRecords(1000);
    {
        CombinationWriter writer(target);
        for (const Combination& record : records) {
            writer.write(record);
        }
        writer.commit();
        EXPECT_EQ(writer.count(), 1000u);
    }
    EXPECT_EQ(std::filesystem::file_size(target), 6000u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"zhtemp.tmp"}) << "a file left beside";
    EXPECT_EQ(test::readRecords(target), records);

    CombinationReader reader(target, 60);
    EXPECT_EQ(reader.recordCount(), 1000u);
    std::vector<Combination> all(1200);
    all.resize(reader.read(all));
    EXPECT_EQ(all, records);
}

TEST(CombinationFileTest, AnUncommittedWriterLeavesThePreviousFileAsItWas)
{
    ScratchFolder folder;
    const auto target = folder.file("zhtemp.tmp");
    test::writeRecords(target, numberedRecords(3));
    const std::string before = test::fileBytes(target);
    {
        CombinationWriter writer(target);
        for (const Combination& record : numberedRecords(2'000'000)) {
            writer.write(record);
        }
    }
    EXPECT_EQ(test::fileBytes(target), before);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"zhtemp.tmp"}) << "a file left beside";
}

TEST(CombinationFileTest, AWriterThatCannotCreateItsFileThrows)
{
    ScratchFolder folder;
    EXPECT_THROW(CombinationWriter(folder.file("missing") / "zhtemp.tmp"), kw::Failure);
    EXPECT_THROW(CombinationReader(folder.file("absent.tmp"), 60), kw::Failure);
    EXPECT_EQ(CombinationReader::recordCountOf(folder.file("absent.tmp")), 0u);
}

TEST(CombinationFileTest, ATrailingPartialRecordRefusesTheFileThoughItsWholeRecordsAreCounted)
{
    ScratchFolder folder;
    const auto path = folder.file("short.tmp");
    test::writeRecords(path, numberedRecords(2));
    std::filesystem::resize_file(path, 15);
    EXPECT_THROW(CombinationReader(path, 60), RecordFileError);
    // The count a progress bar is sized by, before the file is opened.
    EXPECT_EQ(CombinationReader::recordCountOf(path), 2u);
}

struct PageCase {
    std::size_t records;
    std::uint64_t page;
    std::size_t expectedRows;
    std::size_t firstIndex;
};

class CombinationPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(CombinationPageTest, APageHoldsTheRecordsAtItsPositions)
{
    const PageCase c = GetParam();
    ScratchFolder folder;
    const auto path = folder.file("zhtemp.tmp");
    const std::vector<Combination> records = numberedRecords(c.records);
    test::writeRecords(path, records);

    const std::vector<Record> page = CombinationReader(path, 60).readPage(c.page, 200);
    ASSERT_EQ(page.size(), c.expectedRows);
    for (std::size_t row = 0; row < page.size(); ++row) {
        EXPECT_EQ(page[row], Record::of(records[c.firstIndex + row])) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CombinationPageTest,
                         ::testing::Values(PageCase{0, 1, 0, 0}, PageCase{200, 1, 200, 0},
                                           PageCase{201, 2, 1, 200}, PageCase{450, 3, 50, 400},
                                           PageCase{450, 2, 200, 200}, PageCase{450, 4, 0, 0}));

TEST(CombinationTextTest, ARecordShowsAsTwoDigitNumbers)
{
    const Combination record{3, 11, 17, 25, 38, 44};
    EXPECT_EQ(drawingsText(record), "  03 11 17 25 38 44");
    EXPECT_EQ(resultLineText(record), " 03 11 17 25 38 44");
}

struct ResultLineCase {
    const char* line;
    int ballCount;
    std::optional<Combination> expected;
};

class ResultLineTest : public ::testing::TestWithParam<ResultLineCase> {};

TEST_P(ResultLineTest, SixTwoDigitNumbersOfTheGameMakeARecord)
{
    const ResultLineCase c = GetParam();
    EXPECT_EQ(parseResultLine(c.line, c.ballCount), c.expected) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineTest,
    ::testing::Values(ResultLineCase{" 03 11 17 25 38 44", 49, Combination{3, 11, 17, 25, 38, 44}},
                      ResultLineCase{"01,07,12,30,41,49", 49, Combination{1, 7, 12, 30, 41, 49}},
                      ResultLineCase{"1 2 3 4 5 6", 49, std::nullopt},
                      ResultLineCase{" 01 02 03 04 05 50", 49, std::nullopt},
                      ResultLineCase{" 01 02 03 04 05 06 07", 49, std::nullopt}));

} // namespace
} // namespace kw::filtration
