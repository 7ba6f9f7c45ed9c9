#include "core/filtration/wheels/wheelcover.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/filtration/wheels/wheeltable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {
namespace {

struct Table {
    WheelType type;
    int poolSize = 0;
};

std::vector<Table> everyTable()
{
    std::vector<Table> tables;
    for (const WheelType& type : kWheelTypes) {
        for (int poolSize = smallestWheelPool(type.ticketSize); poolSize <= largestWheelPool(type.ticketSize);
             ++poolSize) {
            tables.push_back({type, poolSize});
        }
    }
    return tables;
}

class CommittedWheelTable : public ::testing::TestWithParam<Table> {};

// The tables the wheel database is built from: each must be well formed and keep its promise for
// every draw that lies in the pool.
TEST_P(CommittedWheelTable, KeepsItsPromise)
{
    const Table table = GetParam();
    const std::string name = wheelTableName(table.poolSize, table.type.suffix);
    const std::filesystem::path path =
        std::filesystem::path(KW_SOURCE_DIR) / "data" / "wheels" / (name + ".txt");
    Expected<Wheel> read = readWheelFile(path, table.poolSize, table.type.ticketSize);
    ASSERT_TRUE(read) << read.message();
    read->guarantee = table.type.guarantee;
    EXPECT_EQ(read->ticketSize, table.type.ticketSize);

    const WheelCoverCheck check = checkWheelCover(*read);
    EXPECT_TRUE(check.fault.empty()) << check.fault;
    EXPECT_EQ(check.uncoveredCount, 0U)
        << name << ": first uncovered draw "
        << (check.firstUncovered ? formatWheelItem(*check.firstUncovered) : "");
}

INSTANTIATE_TEST_SUITE_P(EveryType, CommittedWheelTable, ::testing::ValuesIn(everyTable()),
                         [](const ::testing::TestParamInfo<Table>& param) {
                             return wheelTableName(param.param.poolSize, param.param.type.suffix);
                         });

TEST(WheelTypes, SuffixesAndGuaranteesNameTheSameTypes)
{
    for (const WheelType& type : kWheelTypes) {
        EXPECT_EQ(wheelTypeOfSuffix(type.suffix)->guarantee, type.guarantee);
        EXPECT_EQ(wheelTypeOf(type.ticketSize, type.guarantee)->suffix, type.suffix);
        // The suffix is the ticket size, then the guarantee.
        EXPECT_EQ(type.suffix, std::to_string(type.ticketSize) + std::to_string(type.guarantee));
    }
    EXPECT_EQ(wheelTypeOfSuffix("64")->caption, "4 In 6");
    EXPECT_EQ(wheelTypeOfSuffix("53")->caption, "3 In 5");
    EXPECT_EQ(wheelTypeOfSuffix("76")->caption, "6 In 7");
    EXPECT_FALSE(wheelTypeOfSuffix("66"));
    EXPECT_FALSE(wheelTypeOfSuffix("55"));
    EXPECT_FALSE(wheelTypeOfSuffix("6"));
    EXPECT_FALSE(wheelTypeOf(6, 6));
    EXPECT_FALSE(wheelTypeOf(5, 5));
    EXPECT_FALSE(wheelTypeOf(7, 3));
}

TEST(WheelTypes, EachTicketSizeOffersItsOwnTypesInOrder)
{
    EXPECT_EQ(wheelSuffixesOf(6), (std::vector<std::string_view>{"65", "64", "63"}));
    EXPECT_EQ(wheelSuffixesOf(5), (std::vector<std::string_view>{"54", "53"}));
    EXPECT_EQ(wheelSuffixesOf(7), (std::vector<std::string_view>{"76", "75", "74"}));
    EXPECT_TRUE(wheelSuffixesOf(4).empty());
    for (const int k : {5, 6, 7}) {
        for (const WheelType& type : wheelTypesOf(k)) {
            EXPECT_EQ(type.ticketSize, k);
            EXPECT_EQ(type.guarantee, type.suffix[1] - '0');
        }
    }

    // Six-number tables for pools of 7 to 33, the others for pools of k + 1 to 30.
    EXPECT_EQ(wheelTableName(6, "54"), "0654");
    EXPECT_EQ(wheelTableName(5, "54"), "");
    EXPECT_EQ(wheelTableName(30, "53"), "3053");
    EXPECT_EQ(wheelTableName(31, "53"), "");
    EXPECT_EQ(wheelTableName(8, "76"), "0876");
    EXPECT_EQ(wheelTableName(7, "74"), "");
    EXPECT_EQ(wheelTableName(31, "75"), "");
    EXPECT_EQ(wheelTableName(33, "63"), "3363");
    EXPECT_EQ(wheelTableName(12, "66"), "");
}

TEST(WheelTypes, ItemsHoldTwoDigitsForEachNumberOfATicket)
{
    EXPECT_EQ(parseWheelItem("0105030402", 6, 5), (WheelTicket{1, 2, 3, 4, 5}));
    EXPECT_EQ(parseWheelItem("01020304050607", 8, 7), (WheelTicket{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(parseWheelItem("010203040506", 8, 7));
    EXPECT_FALSE(parseWheelItem("01020304050607", 8, 5));
    EXPECT_FALSE(parseWheelItem("0102030409", 8, 5));
    EXPECT_FALSE(parseWheelItem("01020304050601", 8, 7));
    EXPECT_FALSE(parseWheelItem("01020304", 8, 4));
}

} // namespace
} // namespace kw::filtration
