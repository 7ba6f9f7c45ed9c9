#pragma once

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

/// What the coverage of a result is measured on.
struct CoverageParams {
    std::vector<int> pool;              ///< the pool list, ascending, each in 1..60
    std::filesystem::path combinations; ///< a combination file: the tickets
};

/// Refuses a pool whose coverage cannot be measured: fewer than six numbers.
Expected<void> checkCoveragePool(const std::vector<int>& pool);

/// Reads the tickets of the combination file once, marking them, then counts the draws of the pool
/// they match in 6, 5, 4 and 3 numbers. Throws Failure for a pool that checkCoveragePool
/// refuses, Failure when the file cannot be read and RecordFileError when it holds anything
/// but records of 1..60.
CoverageTable measureCoverage(const CoverageParams& params, const ProgressCallback& progress = {});

} // namespace kw::filtration
