#include "core/statistics/binomialtest.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>

namespace kw::statistics {

namespace {

using Binomial = boost::math::binomial_distribution<double>;

/// The last i of lo..hi with P(X = i) <= limit, where P rises from lo to hi; lo - 1 when there is none.
int lastAtMost(const Binomial& binomial, int lo, int hi, double limit)
{
    int found = lo - 1;
    while (lo <= hi) {
        const int middle = lo + (hi - lo) / 2;
        if (pdf(binomial, middle) <= limit) {
            found = middle;
            lo = middle + 1;
        } else {
            hi = middle - 1;
        }
    }
    return found;
}

/// The first i of lo..hi with P(X = i) <= limit, where P falls from lo to hi; hi + 1 when there is none.
int firstAtMost(const Binomial& binomial, int lo, int hi, double limit)
{
    int found = hi + 1;
    while (lo <= hi) {
        const int middle = lo + (hi - lo) / 2;
        if (pdf(binomial, middle) <= limit) {
            found = middle;
            hi = middle - 1;
        } else {
            lo = middle + 1;
        }
    }
    return found;
}

} // namespace

double binomialTestP(int count, int trials, double chance)
{
    const Binomial binomial(trials, chance);
    const double limit = pdf(binomial, count) * (1 + 1e-7);
    // P(X = i) rises up to the mode and falls after it, so the terms at most the limit are those of a
    // lower tail 0..low and of an upper tail high..trials: two values of Boost's distribution function.
    int mode = std::min(trials, static_cast<int>(std::floor((trials + 1) * chance)));
    // (trials + 1) x chance is rounded; the neighbours show which side of a near tie the top lies.
    while (mode > 0 && pdf(binomial, mode - 1) > pdf(binomial, mode)) {
        --mode;
    }
    while (mode < trials && pdf(binomial, mode + 1) > pdf(binomial, mode)) {
        ++mode;
    }
    const int low = lastAtMost(binomial, 0, mode, limit);
    const int high = firstAtMost(binomial, mode, trials, limit);
    if (high <= low + 1) {
        return 1; // every term
    }
    const double lowerTail = low < 0 ? 0 : cdf(binomial, low);
    const double upperTail = high > trials ? 0 : cdf(complement(binomial, high - 1));
    return std::min(1.0, lowerTail + upperTail);
}

} // namespace kw::statistics
