#include "core/filtration/wheels/wheelcover.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/filtration/wheels/wheeltable.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

class CommittedWheelTable : public ::testing::TestWithParam<int> {};

// The tables the wheel database is built from: each must be well formed and win five numbers of
// every draw that lies in the pool.
TEST_P(CommittedWheelTable, KeepsTheFiveIfSixPromise)
{
    const int poolSize = GetParam();
    const std::string name = wheelTableName(poolSize, kFiveInSixSuffix);
    const std::filesystem::path path =
        std::filesystem::path(KW_SOURCE_DIR) / "data" / "wheels" / (name + ".txt");
    const WheelFileRead read = readWheelFile(path, poolSize);
    ASSERT_TRUE(read.ok()) << read.error;

    const WheelCoverCheck check = checkWheelCover(read.wheel);
    EXPECT_TRUE(check.fault.empty()) << check.fault;
    EXPECT_EQ(check.uncoveredCount, 0U)
        << name << ": first uncovered draw "
        << (check.firstUncovered ? formatWheelItem(*check.firstUncovered) : "");
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, CommittedWheelTable, ::testing::Range(kWheelMinPool, kWheelMaxPool + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return wheelTableName(param.param, kFiveInSixSuffix);
                         });

} // namespace
} // namespace kw::filtration
