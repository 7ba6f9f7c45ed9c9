#include "core/filtration/filters/backtest.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/filtration/filters/pastnumbers.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/filtration/filters/rowtests.h"
#include "core/metrics/binomial.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <thread>

namespace kw::filtration {

namespace {

/// The main numbers of the draws from one on.
std::vector<MainNumbers> numbersOf(const DrawList& draws, std::size_t from)
{
    std::vector<MainNumbers> numbers;
    for (std::size_t i = from; i < draws.size(); ++i) {
        numbers.push_back(draws[i].numbers);
    }
    return numbers;
}

/// What one thread counted over its share of all combinations.
struct Tally {
    std::uint64_t kept = 0;
    std::vector<std::uint64_t> failed; ///< by row
};

/// The combinations are shared among the threads in runs of this many, in the enumeration's order:
/// small enough that a small game still gives every thread some and the progress many steps.
constexpr std::uint64_t kShareRecords = 16 * 1024;

template <class Shape>
BacktestResult backtestOf(const BacktestParams& params, const ProgressCallback& progress)
{
    using Numbers = typename Shape::Numbers;
    const int n = params.ballCount;
    BacktestResult result;
    result.totalCombinations = static_cast<std::uint64_t>(metrics::binomial(n, Shape::kMain));
    result.draws = std::min<int>(std::max(params.last, 0), static_cast<int>(params.newestFirst.size()));
    const std::vector<Numbers> all = pastNumbersOf<Shape>(numbersOf(params.newestFirst, 0));

    // The draws, each judged with only the draws before it as the past.
    const RowTestsOf<Shape> names(params.settings, n, {});
    result.rows.resize(names.size());
    for (std::size_t r = 0; r < names.size(); ++r) {
        result.rows[r].checkName = names.checkName(r);
    }
    for (int i = 0; i < result.draws; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::span<const Numbers> older = std::span(all).subspan(at + 1);
        const Numbers& drawn = all[at];
        if (RecordFilterOf<Shape>(params.settings, n, older).keeps(drawn)) {
            ++result.survived;
        }
        const std::uint64_t failed = RowTestsOf<Shape>(params.settings, n, older).failures(drawn);
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            result.rows[r].removedDraws += static_cast<int>((failed >> r) & 1U);
        }
    }

    // Every combination, with the newest draws as the past. The threads take the shares one after the
    // other.
    const RecordFilterOf<Shape> filter(params.settings, n, all);
    const RowTestsOf<Shape> rows(params.settings, n, all);
    const SubsetEnumerator<Shape::kMain> combinations = SubsetEnumerator<Shape::kMain>::upTo(n);
    const std::uint64_t shares = (combinations.count() + kShareRecords - 1) / kShareRecords;
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> visited{0};
    std::mutex merge;
    Tally total;
    total.failed.assign(rows.size(), 0);
    ProgressMeter meter(progress, result.totalCombinations);
    // Only the calling thread reports, between its own shares, so progress has one sender.
    const auto work = [&](bool reports) {
        Tally tally;
        tally.failed.assign(rows.size(), 0);
        for (std::uint64_t share = next++; share < shares; share = next++) {
            std::uint64_t count = 0;
            combinations.forEach(share * kShareRecords, kShareRecords, [&](const Numbers& c) {
                tally.kept += filter.keeps(c) ? 1 : 0;
                for (std::uint64_t failed = rows.failures(c); failed != 0; failed &= failed - 1) {
                    ++tally.failed[static_cast<std::size_t>(std::countr_zero(failed))];
                }
                ++count;
            });
            visited += count;
            if (reports) {
                meter.report(visited);
            }
        }
        std::lock_guard lock(merge);
        total.kept += tally.kept;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            total.failed[r] += tally.failed[r];
        }
    };
    {
        std::vector<std::jthread> threads;
        const unsigned count = params.threads == 0 ? passThreads() : params.threads;
        for (unsigned t = 1; t < count; ++t) {
            threads.emplace_back(work, false);
        }
        work(true);
    }

    result.keptCombinations = total.kept;
    result.keptShare = result.totalCombinations == 0
                           ? 0
                           : static_cast<double>(total.kept) / static_cast<double>(result.totalCombinations);
    if (result.draws > 0 && result.keptShare > 0) {
        result.ratio = (static_cast<double>(result.survived) / result.draws) / result.keptShare;
    }
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        result.rows[r].removedCombinations = total.failed[r];
        result.rows[r].removedShare =
            result.totalCombinations == 0
                ? 0
                : static_cast<double>(total.failed[r]) / static_cast<double>(result.totalCombinations);
    }
    return result;
}

} // namespace

BacktestResult backtest(const BacktestParams& params, const ProgressCallback& progress)
{
    return withMainFilterShape(params.mainCount, params.ballCount,
                               [&]<class Shape>() { return backtestOf<Shape>(params, progress); });
}

} // namespace kw::filtration
