#pragma once

#include <cstdint>

namespace kw::metrics {

/// C(n, k), the number of k-element subsets of an n-element set; 0 when k < 0 or k > n.
/// Exact in 64 bits for every n up to 60, the largest pool, and for every n up to 90, the largest ball
/// count, with k or n - k at most 7.
constexpr std::int64_t binomial(int n, int k)
{
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    if (k > n - k) {
        k = n - k;
    }
    std::int64_t result = 1;
    // Each partial product is itself a binomial coefficient, so the division is always exact.
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

} // namespace kw::metrics
