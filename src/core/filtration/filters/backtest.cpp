#include "core/filtration/filters/backtest.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/filtration/filters/rowtests.h"
#include "core/metrics/binomial.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <thread>

namespace kw::filtration {

namespace {

std::vector<Combination> numbersOf(const DrawList& draws, std::size_t from)
{
    std::vector<Combination> numbers;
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

/// Every combination of 1..N whose two smallest numbers are a1 < a2.
template <typename Visit> void forEachWithPrefix(int ballCount, int a1, int a2, Visit&& visit)
{
    Combination c{static_cast<std::uint8_t>(a1), static_cast<std::uint8_t>(a2), 0, 0, 0, 0};
    for (int a3 = a2 + 1; a3 <= ballCount - 3; ++a3) {
        c[2] = static_cast<std::uint8_t>(a3);
        for (int a4 = a3 + 1; a4 <= ballCount - 2; ++a4) {
            c[3] = static_cast<std::uint8_t>(a4);
            for (int a5 = a4 + 1; a5 <= ballCount - 1; ++a5) {
                c[4] = static_cast<std::uint8_t>(a5);
                for (int a6 = a5 + 1; a6 <= ballCount; ++a6) {
                    c[5] = static_cast<std::uint8_t>(a6);
                    visit(c);
                }
            }
        }
    }
}

} // namespace

BacktestResult backtest(const BacktestParams& params, const ProgressCallback& progress)
{
    const int n = params.ballCount;
    BacktestResult result;
    result.totalCombinations = static_cast<std::uint64_t>(metrics::binomial(n, 6));
    result.draws = std::min<int>(std::max(params.last, 0), static_cast<int>(params.newestFirst.size()));

    // The draws, each judged with only the draws before it as the past.
    const RowTests names(params.settings, n, {});
    result.rows.resize(names.size());
    for (std::size_t r = 0; r < names.size(); ++r) {
        result.rows[r].checkName = names.checkName(r);
    }
    for (int i = 0; i < result.draws; ++i) {
        const std::vector<Combination> older = numbersOf(params.newestFirst, static_cast<std::size_t>(i) + 1);
        const Combination& drawn = params.newestFirst[static_cast<std::size_t>(i)].numbers;
        if (RecordFilter(params.settings, n, older).keeps(drawn)) {
            ++result.survived;
        }
        const std::uint64_t failed = RowTests(params.settings, n, older).failures(drawn);
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            result.rows[r].removedDraws += static_cast<int>((failed >> r) & 1U);
        }
    }

    // Every combination, with the newest draws as the past. The threads take the (a1, a2) prefixes
    // one after the other.
    const std::vector<Combination> today = numbersOf(params.newestFirst, 0);
    const RecordFilter filter(params.settings, n, today);
    const RowTests rows(params.settings, n, today);
    std::vector<std::pair<int, int>> prefixes;
    for (int a1 = 1; a1 <= n - 5; ++a1) {
        for (int a2 = a1 + 1; a2 <= n - 4; ++a2) {
            prefixes.emplace_back(a1, a2);
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> visited{0};
    std::mutex merge;
    Tally total;
    total.failed.assign(rows.size(), 0);
    ProgressMeter meter(progress, result.totalCombinations);
    // Only the calling thread reports, between its own prefixes, so progress has one sender.
    const auto work = [&](bool reports) {
        Tally tally;
        tally.failed.assign(rows.size(), 0);
        for (std::size_t p = next++; p < prefixes.size(); p = next++) {
            std::uint64_t count = 0;
            forEachWithPrefix(n, prefixes[p].first, prefixes[p].second, [&](const Combination& c) {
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

} // namespace kw::filtration
