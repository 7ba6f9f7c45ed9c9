#include "core/filtration/check/ticketcheck.h"
#include "core/filtration/combinations/combinationimport.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/combinations/recordcheck.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/selection/generation.h"
#include "cpu/bothpaths.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace kw::filtration {
namespace {

using test::numberedRecords;
using test::ScratchFolder;

/// The rule read plainly, to hold the block check against: sorted, six different numbers, 1..largest.
bool plainlyValid(const Combination& record, int largest)
{
    const std::set<int> distinct(record.begin(), record.end());
    return std::is_sorted(record.begin(), record.end()) && distinct.size() == record.size() &&
           record.front() >= 1 && record.back() <= largest;
}

TEST(RecordCheckTest, TheBlockCheckFindsTheFirstBadRecordOfAnyBlock)
{
    // The vector path of the processor and the portable one alike.
    cpu::test::onBothPaths([] {
        std::mt19937 random(2027);
        // Lengths around the vector steps of 8 and 16 records and a whole pipeline block.
        const std::size_t lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 33, 100, 65536};
        for (const int largest : {6, 49, 60}) {
            for (const std::size_t length : lengths) {
                const int trials = length > 1000 ? 6 : 40;
                for (int trial = 0; trial < trials; ++trial) {
                    std::vector<Combination> records = numberedRecords(length, largest);
                    records.resize(length, Combination{1, 2, 3, 4, 5, 6});
                    // None, one or two bytes anywhere set to anything; some damage leaves a record valid.
                    const int damages = length == 0 ? 0 : trial % 3;
                    for (int d = 0; d < damages; ++d) {
                        const std::size_t at =
                            std::uniform_int_distribution<std::size_t>(0, length - 1)(random);
                        const std::size_t place = std::uniform_int_distribution<std::size_t>(0, 5)(random);
                        records[at][place] =
                            static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
                    }
                    const auto expected = static_cast<std::size_t>(
                        std::find_if(records.begin(), records.end(),
                                     [largest](const Combination& r) { return !plainlyValid(r, largest); }) -
                        records.begin());
                    ASSERT_EQ(firstInvalidRecord(records, largest), expected)
                        << "largest " << largest << ", " << length << " records, trial " << trial;
                }
            }
        }
    });
}

TEST(RecordCheckTest, EveryCombinationOfTheGameIsValidAndNoneOfASmallerOne)
{
    const std::vector<Combination> all = numberedRecords(1000, 12); // all C(12,6) = 924
    ASSERT_EQ(all.size(), 924u);
    EXPECT_EQ(firstInvalidRecord(all, 12), all.size());
    // The first combination holding 12: 1 2 3 4 5 12.
    EXPECT_EQ(firstInvalidRecord(all, 11), 6u);
}

std::string bytesOf(const std::vector<Combination>& records)
{
    std::string bytes;
    for (const Combination& record : records) {
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

/// The records of a game of 49 numbers with one of them replaced by `bad` at a 1-based position.
std::string withBadRecord(std::size_t count, std::size_t position, const Combination& bad)
{
    std::vector<Combination> records = numberedRecords(count, 49);
    records[position - 1] = bad;
    return bytesOf(records);
}

struct DamagedFile {
    const char* name;
    std::string bytes;
    int ballCount;
    std::uint64_t record; ///< 1-based; 0 for a size that is no whole number of records
    const char* fault;    ///< the message after "<path>: "
};

void PrintTo(const DamagedFile& file, std::ostream* out)
{
    *out << file.name;
}

const DamagedFile kDamagedFiles[] = {
    {"ThirteenBytes", bytesOf(numberedRecords(2, 49)) + '\x07', 49, 0,
     "its size of 13 bytes is not a whole number of 6-byte records"},
    {"AZero", withBadRecord(5, 3, {0, 2, 3, 4, 5, 6}), 49, 3,
     "record 3 is not six distinct ascending numbers in 1..49"},
    {"SixtyOneWhereNoGameIsInvolved", withBadRecord(5, 2, {1, 2, 3, 4, 5, 61}), 0, 2,
     "record 2 is not six distinct ascending numbers in 1..60"},
    {"NPlusOne", withBadRecord(5, 4, {1, 2, 3, 4, 5, 50}), 49, 4,
     "record 4 is not six distinct ascending numbers in 1..49"},
    {"Descending", withBadRecord(5, 1, {6, 5, 4, 3, 2, 1}), 49, 1,
     "record 1 is not six distinct ascending numbers in 1..49"},
    {"ARepeatedNumber", withBadRecord(5, 5, {1, 2, 3, 3, 4, 5}), 49, 5,
     "record 5 is not six distinct ascending numbers in 1..49"},
    {"BytesThatAreNoNumbers", std::string("\xff\x00\xc8\x03\x03\x01", 6), 49, 1,
     "record 1 is not six distinct ascending numbers in 1..49"},
    // In the fourth of five blocks of the pipeline, and a second bad record in the fifth that a
    // thread may well come upon first: the first in the file is the one reported.
    {"DeepInAFileOfSeveralBlocks",
     [] {
         std::string bytes = withBadRecord(300'000, 200'001, {7, 8, 9, 10, 11, 50});
         bytes[6 * 290'000] = 0;
         return bytes;
     }(),
     49, 200'001, "record 200001 is not six distinct ascending numbers in 1..49"},
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override { std::ofstream(m_path, std::ios::binary) << GetParam().bytes; }

    /// Expects `read` to throw the error of the file's first damage.
    void expectRefusal(const std::function<void()>& read, const char* how) const
    {
        try {
            read();
            ADD_FAILURE() << how << " took the file";
        } catch (const RecordFileError& error) {
            EXPECT_EQ(error.what(), m_path.string() + ": " + GetParam().fault) << how;
            EXPECT_EQ(error.record(), GetParam().record) << how;
        }
    }

    ScratchFolder m_folder;
    std::filesystem::path m_path = m_folder.file("bad.bin");
};

TEST_P(DamagedFileTest, EveryReaderRefusesItAtItsFirstBadRecord)
{
    const int ballCount = GetParam().ballCount;
    expectRefusal(
        [&] {
            CombinationReader reader(m_path, ballCount);
            std::vector<Combination> block(1000);
            while (reader.read(block) > 0) {
            }
        },
        "the reader");
    expectRefusal([&] { checkCombinationFile(m_path, ballCount); }, "the file check");
    for (const unsigned threads : {1U, 8U}) {
        std::uint64_t consumed = 0;
        expectRefusal(
            [&] {
                OrderedBlocks<int>::run(
                    m_path, ballCount, threads, [](std::span<const Combination>, int&) {},
                    [&consumed](int&, std::span<const Combination> block) { consumed += block.size(); });
            },
            threads == 1 ? "the pass on one thread" : "the pass on eight threads");
        // Every block before the bad record's, and none after it, was consumed.
        const std::uint64_t before = GetParam().record == 0
                                         ? 0
                                         : (GetParam().record - 1) / OrderedBlocks<int>::kBlockRecords *
                                               OrderedBlocks<int>::kBlockRecords;
        EXPECT_EQ(consumed, before) << threads << " threads";
    }
    expectRefusal(
        [&] {
            checkTickets(m_path, ballCount, {{"2024-01-03", {1, 2, 3, 4, 5, 6}}}, {}, 8);
        },
        "the ticket check");
}

TEST_P(DamagedFileTest, FilterAndImportFailAndLeaveTheirTargetAsItWas)
{
    const std::string previous = bytesOf(numberedRecords(10, 49));
    const std::filesystem::path target = m_folder.file("zhtemp.tmp");
    std::ofstream(target, std::ios::binary) << previous;

    FilterParams params;
    params.ballCount = largestRecordNumber(GetParam().ballCount);
    params.input = m_path;
    params.target = target;
    params.threads = 8;
    expectRefusal([&] { filterCombinations(params); }, "the filter");

    expectRefusal([&] { importCombinationFile(m_path, GetParam().ballCount, target); }, "the import");
    EXPECT_EQ(test::fileBytes(target), previous);
    // Nothing left beside: the input and the target only.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& file) { return file.param.name; });

/// The readers of any game's tickets (coverage, the text of a result, sampling the current result)
/// refuse what no game holds.
TEST(DamagedFileTest, WhatNoGameHoldsIsRefusedWhereAnyGameIsRead)
{
    const ScratchFolder folder;
    const std::filesystem::path input = folder.file("bad.bin");
    std::ofstream(input, std::ios::binary) << withBadRecord(20, 9, {1, 2, 3, 4, 5, 61});
    const std::string fault = input.string() + ": record 9 is not six distinct ascending numbers in 1..60";
    std::vector<int> pool(10);
    std::iota(pool.begin(), pool.end(), 1);

    try {
        measureCoverage({pool, input});
        ADD_FAILURE() << "coverage took the file";
    } catch (const RecordFileError& error) {
        EXPECT_EQ(error.what(), fault);
    }
    try {
        ResultTextFile::write(input, folder.file("result.txt"));
        ADD_FAILURE() << "the text of the result took the file";
    } catch (const RecordFileError& error) {
        EXPECT_EQ(error.what(), fault);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("result.txt")));

    GenerationParams params;
    params.mode = SelectionMode::RandomDraws;
    params.ballCount = 49;
    params.inResults = true;
    params.shownCount = 20;
    params.drawCount = 20;
    params.currentResult = input;
    params.target = folder.file("zhtemp.tmp");
    try {
        generateCombinations(params);
        ADD_FAILURE() << "the sample took the file";
    } catch (const RecordFileError& error) {
        EXPECT_EQ(error.what(), fault);
    }
    EXPECT_FALSE(std::filesystem::exists(params.target));
}

TEST(CombinationImportTest, AGoodFileIsCopiedByteForByteAndCounted)
{
    const ScratchFolder folder;
    const std::string bytes = bytesOf(numberedRecords(70'000, 49));
    std::ofstream(folder.file("in.bin"), std::ios::binary) << bytes;
    std::vector<int> percents;
    EXPECT_EQ(checkCombinationFile(folder.file("in.bin"), 49), 70'000u);
    EXPECT_EQ(importCombinationFile(folder.file("in.bin"), 49, folder.file("zhtemp.tmp"),
                                    [&](int percent) { percents.push_back(percent); }),
              70'000u);
    EXPECT_EQ(test::fileBytes(folder.file("zhtemp.tmp")), bytes);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), kLastWorkPercent);
}

} // namespace
} // namespace kw::filtration
