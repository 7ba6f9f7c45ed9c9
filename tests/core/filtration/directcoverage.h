#pragma once

#include "core/filtration/coverage/coveragetable.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace kw::filtration::test {

/// The coverage table counted the slow way: every k-number draw of the pool against every ticket, a
/// ticket's numbers in the pool counting.
template <typename Ticket>
CoverageTable directCoverage(const std::vector<int>& pool, int k, const std::vector<Ticket>& tickets)
{
    CoverageTable table;
    table.mainCount = k;
    std::vector<int> at(static_cast<std::size_t>(k));
    std::iota(at.begin(), at.end(), 0);
    const int p = static_cast<int>(pool.size());
    for (;;) {
        int best = 0;
        for (const Ticket& ticket : tickets) {
            int shared = 0;
            for (const int i : at) {
                shared +=
                    std::count(ticket.begin(), ticket.end(), pool[static_cast<std::size_t>(i)]) > 0 ? 1 : 0;
            }
            best = std::max(best, shared);
        }
        ++table.draws;
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            table.covered[row] += best >= table.match(row) ? 1 : 0;
        }
        int e = k - 1;
        while (e >= 0 && at[static_cast<std::size_t>(e)] == p - k + e) {
            --e;
        }
        if (e < 0) {
            return table;
        }
        ++at[static_cast<std::size_t>(e)];
        for (int f = e + 1; f < k; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

} // namespace kw::filtration::test
