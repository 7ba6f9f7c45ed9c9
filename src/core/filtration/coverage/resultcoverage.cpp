#include "core/filtration/coverage/resultcoverage.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/coverage/ticketcoverage.h"
#include "core/model/failure.h"

#include <stdexcept>

namespace kw::filtration {

namespace {

constexpr std::size_t kBlockRecords = 1 << 16;
// Rough costs of marking one ticket and of walking one draw, which share the percent bar.
constexpr std::uint64_t kMarkCost = 4;
constexpr std::uint64_t kWalkCost = 1;

} // namespace

Expected<void> checkCoveragePool(const std::vector<int>& pool)
{
    if (static_cast<int>(pool.size()) < TicketCoverage::kMinPoolSize) {
        return Failure(std::string(kCoveragePoolMessage));
    }
    return {};
}

CoverageTable measureCoverage(const CoverageParams& params, const ProgressCallback& progress)
{
    checkCoveragePool(params.pool).value();
    TicketCoverage coverage(params.pool);
    // A pool and tickets of any game: every number of 1..60 may be in them.
    CombinationReader reader(params.combinations, kMaxBallCount);
    const std::uint64_t marking = reader.recordCount() * kMarkCost;
    ProgressMeter meter(progress, marking + coverage.drawCount() * kWalkCost);

    std::vector<Combination> block(kBlockRecords);
    std::uint64_t done = 0;
    for (std::size_t read = reader.read(block); read > 0; read = reader.read(block)) {
        coverage.mark(std::span<const Combination>(block.data(), read));
        done += read;
        meter.report(done * kMarkCost);
    }
    const CoverageTable table =
        coverage.count([&](std::uint64_t walked) { meter.report(marking + walked * kWalkCost); });
    // The walk skips what the marks decide at once.
    meter.report(marking + coverage.drawCount() * kWalkCost);
    return table;
}

} // namespace kw::filtration
