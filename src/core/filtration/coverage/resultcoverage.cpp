/*
 * Measures how well the tickets in a combination file cover a pool, in two phases that share one
 * progress bar. The file is streamed in blocks and each ticket is marked in a TicketCoverage; then
 * one walk over the draws turns the marks into the table. Counting has to come last, since it
 * reads the marks of all tickets.
 */
#include "core/filtration/coverage/resultcoverage.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/coverage/ticketcoverage.h"
#include "core/model/failure.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kw::filtration {

namespace {

constexpr std::size_t kBlockRecords = 1 << 16;
// Rough costs of marking one ticket and of walking one draw, which share the percent bar.
constexpr std::uint64_t kMarkCost = 4;
constexpr std::uint64_t kWalkCost = 1;

} // namespace

std::string coveragePoolMessage(int mainCount)
{
    return "Please select at least " + std::to_string(std::max(mainCount, TicketCoverage::kMinPoolSize)) +
           " numbers for the wheel coverage.";
}

Expected<void> checkCoveragePool(const std::vector<int>& pool, int mainCount)
{
    if (static_cast<int>(pool.size()) < std::max(mainCount, TicketCoverage::kMinPoolSize)) {
        return Failure(coveragePoolMessage(mainCount));
    }
    return {};
}

CoverageTable measureCoverage(const CoverageParams& params, const ProgressCallback& progress)
{
    const RecordLayout& layout = params.tickets;
    // value() throws the Failure of a refused pool, so nothing is allocated or read for it.
    checkCoveragePool(params.pool, layout.mainCount).value();
    TicketCoverage coverage(params.pool, layout.mainCount, layout.mainLargest);
    CombinationReader reader(params.combinations, layout);
    const std::uint64_t marking = reader.recordCount() * kMarkCost;
    // With 10 tickets and a pool of 8 for six numbers (28 draws) the total is 10 * 4 + 28 = 68,
    // and marking ends at 40.
    ProgressMeter meter(progress, marking + coverage.drawCount() * kWalkCost);

    const std::size_t size = layout.size();
    const auto mainCount = static_cast<std::size_t>(layout.mainCount);
    std::vector<std::uint8_t> block(kBlockRecords * size);
    std::uint64_t done = 0;
    for (std::size_t read = reader.readBytes(block.data(), kBlockRecords); read > 0;
         read = reader.readBytes(block.data(), kBlockRecords)) {
        for (std::size_t i = 0; i < read; ++i) {
            // Records lie size bytes apart, but only the leading mainCount bytes are passed on, so
            // anything a layout stores after the main numbers does not count as a match.
            coverage.mark(std::span<const std::uint8_t>(block.data() + i * size, mainCount));
        }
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
