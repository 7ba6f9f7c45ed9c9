// Speed of the draw metrics over every combination of 1..N, of building the count tables of six numbers
// of 1..N and of walking the AC span vectors of seven numbers of 1..90.
//
//   metrics_bench [ballCount]     (default 49)
//
// Each figure is the best of three runs; the checksums keep the compiler from dropping the work.

#include "core/metrics/acspantable.h"
#include "core/metrics/binomial.h"
#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/fastmetrics.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using kw::Combination;

// Hands the combinations of 1..N, in order, to `visit` in blocks of records, as the filter engine reads
// them from a combination file; a block stays in the cache, so the figures measure the metrics.
template <class Visit> void forEachBlock(int ballCount, Visit&& visit)
{
    constexpr std::size_t kBlock = 4096;
    std::vector<Combination> block;
    block.reserve(kBlock);
    Combination c{};
    for (c[0] = 1; c[0] <= ballCount - 5; ++c[0]) {
        for (c[1] = c[0] + 1; c[1] <= ballCount - 4; ++c[1]) {
            for (c[2] = c[1] + 1; c[2] <= ballCount - 3; ++c[2]) {
                for (c[3] = c[2] + 1; c[3] <= ballCount - 2; ++c[3]) {
                    for (c[4] = c[3] + 1; c[4] <= ballCount - 1; ++c[4]) {
                        for (c[5] = c[4] + 1; c[5] <= ballCount; ++c[5]) {
                            block.push_back(c);
                            if (block.size() == kBlock) {
                                visit(block);
                                block.clear();
                            }
                        }
                    }
                }
            }
        }
    }
    visit(block);
}

template <class PerRecord> std::uint64_t overAllRecords(int ballCount, PerRecord perRecord)
{
    std::uint64_t checksum = 0;
    forEachBlock(ballCount, [&](const std::vector<Combination>& block) {
        for (const Combination& c : block) {
            checksum += perRecord(c);
        }
    });
    return checksum;
}

struct Timing {
    double seconds = 0;
    std::uint64_t checksum = 0;
};

template <class Run> Timing bestOfThree(Run run)
{
    Timing best{1e30, 0};
    for (int k = 0; k < 3; ++k) {
        const auto start = Clock::now();
        const std::uint64_t checksum = run();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds < best.seconds) {
            best = {seconds, checksum};
        }
    }
    return best;
}

// What a filter run with all 28 metric rows switched on computes per record.
std::uint64_t filterMetrics(const kw::metrics::MetricsContext& context, const Combination& c)
{
    namespace f = kw::metrics::fast;
    const f::Probe p = f::probe(context, c);
    std::uint64_t s = 0;
    s += f::maxNumber(p) + f::minNumber(p) + f::oddCount(p) + f::bigCount(p) + f::primeCount(p);
    s += f::sum(p) + f::sumUnits(p) + f::remainderSum10(p) + f::maxSpan(p);
    s += f::type0Count(p) + f::type1Count(p) + f::type2Count(p);
    s += f::largeBandCount(p) + f::middleBandCount(p) + f::smallBandCount(p);
    s += f::remainderSum3(p) + f::remainderSum4(p) + f::remainderSum5(p) + f::remainderSum6(p);
    s += f::average(p) + f::acValue(p) + f::serialCount(p) + f::serialGroupCount(p);
    s += f::sameUnitsCount(p) + f::sameUnitsGroupCount(p);
    s += f::maxAdjacentSpan(p) + f::minAdjacentSpan(p) + f::adjacentSpanCount(p);
    return s;
}

std::uint64_t fullMetrics(const kw::metrics::DrawMetrics& m)
{
    std::uint64_t s = 0;
    s += m.sum + m.oddCount + m.oddSum + m.bigCount + m.bigSum + m.primeCount + m.maxSpan + m.acValue;
    s += m.maxAdjacentSpan + m.minAdjacentSpan + m.adjacentSpanCount + m.serialCount + m.serialGroupCount;
    s += m.sameUnitsCount + m.sameUnitsGroupCount + m.type0Count + m.type1Count + m.type0Sum + m.type1Sum;
    s += m.smallBandCount + m.middleBandCount + m.smallBandSum + m.largeBandSum;
    s += m.remainderSum3 + m.remainderSum4 + m.remainderSum5 + m.remainderSum6 + m.remainderSum10;
    s += m.average + m.sumUnits + m.numberUnits + m.averageResidue + m.adjacentSpans[2];
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const int ballCount = argc > 1 ? std::atoi(argv[1]) : 49;
    if (ballCount < kw::metrics::kMinBallCount || ballCount > kw::kMaxBallCount) {
        std::fprintf(stderr, "ball count must be %d..%d\n", kw::metrics::kMinBallCount, kw::kMaxBallCount);
        return 2;
    }
    const double combinations = static_cast<double>(kw::metrics::binomial(ballCount, 6));
    const kw::metrics::Boundaries bounds = kw::metrics::boundariesFor(ballCount);
    const kw::metrics::MetricsContext context(ballCount);

    const Timing walk = bestOfThree(
        [&] { return overAllRecords(ballCount, [](const Combination& c) { return c[0] ^ c[5]; }); });
    const Timing all = bestOfThree([&] {
        return overAllRecords(ballCount,
                              [&](const Combination& c) { return fullMetrics(computeMetrics(c, bounds)); });
    });
    const Timing filter = bestOfThree([&] {
        return overAllRecords(ballCount, [&](const Combination& c) { return filterMetrics(context, c); });
    });

    constexpr int kTableBuilds = 20;
    const Timing tables = bestOfThree([ballCount] {
        std::uint64_t s = 0;
        for (int k = 0; k < kTableBuilds; ++k) {
            const kw::metrics::CountTables built(ballCount);
            s += static_cast<std::uint64_t>(built.count(kw::metrics::CountMetric::AcValue, 8));
        }
        return s;
    });
    // The one table that walks sets: the AC value's span vectors of the largest shape.
    const Timing spans = bestOfThree([] {
        const kw::metrics::AcSpanTable walked(kw::kMaxMainCount, kw::kMaxDrumBallCount - 1);
        return static_cast<std::uint64_t>(walked.vectors(kw::kMaxDrumBallCount - 1, 12));
    });

    const auto perRecord = [&](const Timing& t) { return t.seconds * 1e9 / combinations; };
    std::printf("combinations of 1..%d: %.0f\n", ballCount, combinations);
    std::printf("blocks of records alone:       %7.2f ns per combination (%.3f s)\n", perRecord(walk),
                walk.seconds);
    std::printf("all metrics (computeMetrics):  %7.2f ns per combination (%.3f s)\n", perRecord(all),
                all.seconds);
    std::printf("28 filter metrics (fast path): %7.2f ns per combination (%.3f s)\n", perRecord(filter),
                filter.seconds);
    std::printf("count tables of 6 of %d:      %7.1f us per build (span vectors kept)\n", ballCount,
                tables.seconds * 1e6 / kTableBuilds);
    std::printf("AC span vectors of 7 of %d:    %7.3f s\n", kw::kMaxDrumBallCount, spans.seconds);
    std::printf(
        "checksums: %llu %llu %llu %llu %llu\n", static_cast<unsigned long long>(walk.checksum),
        static_cast<unsigned long long>(all.checksum), static_cast<unsigned long long>(filter.checksum),
        static_cast<unsigned long long>(tables.checksum), static_cast<unsigned long long>(spans.checksum));
    return 0;
}
