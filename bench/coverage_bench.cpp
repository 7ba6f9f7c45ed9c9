// The wheel coverage of large results: every combination of a 60-number pool (beside `cp` of a file of
// the same size), a million random tickets and a hundred random tickets on 60 numbers, and twenty
// thousand on 33. Run: coverage_bench [folder] (default: the system's temporary folder).

#include "benchsupport.h"
#include "core/filtration/coverage/resultcoverage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw::filtration;

std::vector<int> poolUpTo(int k)
{
    std::vector<int> pool(static_cast<std::size_t>(k));
    std::iota(pool.begin(), pool.end(), 1);
    return pool;
}

void writeRandomTickets(const fs::path& path, std::size_t count, int ballCount)
{
    std::mt19937 engine(20240101);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < count; ++i) {
        const kw::Combination ticket = kw::bench::randomCombination(engine, ballCount);
        out.write(reinterpret_cast<const char*>(ticket.data()), static_cast<std::streamsize>(ticket.size()));
    }
}

/// The median milliseconds of measuring the coverage of `file` on the pool.
double coverageMilliseconds(const std::vector<int>& pool, const fs::path& file, int runs)
{
    return kw::bench::medianMilliseconds(runs, [&] {
        const CoverageTable table = measureCoverage({pool, file});
        return static_cast<std::size_t>(table.draws);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) / "kw-coverage-bench";
    fs::create_directories(folder);
    constexpr int kRuns = 3;

    const fs::path all = folder / "all.tmp";
    kw::bench::writeEveryCombinationOf60(all);
    std::vector<double> copies;
    for (int run = 0; run < kRuns; ++run) {
        copies.push_back(kw::bench::copySeconds(all, folder / "copy.tmp"));
    }
    const double copy = kw::bench::median(copies) * 1000.0;
    const double dense = coverageMilliseconds(poolUpTo(60), all, kRuns);
    std::printf("all 50,063,860 tickets, pool of 60: %.0f ms (cp %.0f ms, ratio %.2f)\n", dense, copy,
                dense / copy);
    fs::remove(all);
    fs::remove(folder / "copy.tmp");

    struct Case {
        const char* name;
        std::size_t tickets;
        int poolSize;
    };
    for (const Case& c : {Case{"1,000,000 random tickets, pool of 60", 1'000'000, 60},
                          Case{"100 random tickets, pool of 60", 100, 60},
                          Case{"20,000 random tickets, pool of 33", 20'000, 33}}) {
        const fs::path file = folder / "random.tmp";
        writeRandomTickets(file, c.tickets, c.poolSize);
        std::printf("%s: %.0f ms\n", c.name, coverageMilliseconds(poolUpTo(c.poolSize), file, kRuns));
        fs::remove(file);
    }
    fs::remove(folder);
    return 0;
}
