#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/coverage/coveragetable.h"
#include "core/filtration/progress.h"
#include "core/model/expected.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

inline constexpr std::string_view kCoveragePoolMessage =
    "Please select at least 6 numbers for the wheel coverage.";

/// kCoveragePoolMessage for a game of k main numbers: a pool of at least k numbers.
std::string coveragePoolMessage(int mainCount);

/// What the coverage of a result is measured on.
struct CoverageParams {
    std::vector<int> pool;              ///< the pool list, ascending, at most 60 numbers of 1..N
    std::filesystem::path combinations; ///< a combination file: the tickets
    /// The tickets' records: six numbers of any game unless told otherwise; their main numbers count,
    /// and the pool lies within their main numbers' 1..N.
    RecordLayout tickets = RecordLayout::sixNumbers(0);
};

/// Refuses a pool whose coverage cannot be measured for a game of k main numbers: fewer than k
/// numbers (six, for a game of five).
Expected<void> checkCoveragePool(const std::vector<int>& pool, int mainCount = 6);

/// Reads the tickets of the combination file once, marking their main numbers, then counts the draws
/// of k numbers of the pool they match in k, k - 1 ... 3 numbers. Throws Failure for a pool that
/// checkCoveragePool refuses, Failure when the file cannot be read and RecordFileError when it
/// holds anything but records of the tickets' layout.
CoverageTable measureCoverage(const CoverageParams& params, const ProgressCallback& progress = {});

} // namespace kw::filtration
