#include "core/statistics/chisquare.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace kw::statistics {

ChiSquare countsChiSquare(std::span<const int> counts, int draws, int drawnPerDraw)
{
    const double n = static_cast<double>(counts.size());
    const double expected = static_cast<double>(draws) * drawnPerDraw / n;
    double sum = 0;
    for (const int count : counts) {
        const double difference = count - expected;
        sum += difference * difference / expected;
    }
    ChiSquare result;
    result.statistic = sum * (n - 1) / (n - drawnPerDraw);
    result.degreesOfFreedom = static_cast<int>(counts.size()) - 1;
    const boost::math::chi_squared_distribution<double> distribution(result.degreesOfFreedom);
    result.p = cdf(complement(distribution, result.statistic));
    return result;
}

} // namespace kw::statistics
