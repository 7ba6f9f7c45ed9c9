// Filter >> over every combination of a 60-number pool against `cp` of a file of the same size.
// Run: filter_bench [folder] (default: the system's temporary folder); `taskset -c 0,1 filter_bench`
// measures two cores. Each setting is reported as its median time, its median processor time (user
// and system, all threads) per record, and the ratio of its time to that of cp. Each pass replaces
// the result of the pass before, as each cp replaces the copy before it (a first round is not
// counted).
//
// filter_bench --pass typical|every INPUT OUTPUT runs one pass of one setting over INPUT (written
// first when it does not exist) and prints its figures: for timing whole processes from outside,
// against `cp INPUT OUTPUT` (e.g. `/usr/bin/time -v`). The typical setting is made on the first such
// run and kept beside the input as INPUT.typical.sfl, so that later runs spend next to nothing on it.
//
// Two settings are timed. "Typical": every metric row on with the values that keep about half of
// all combinations, plus Adv Numbers, Number Units and the four Delete Past Num rows at their largest
// windows (150, 100, 40, 15), none of them with Wrong; most records are given up after a few rows.
// "Every row computed": the same rows all with Wrong ticked and the tolerance at 10, so that every
// row is computed for every record: the worst case.

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/recordfilter.h"
#include "filterpasses.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw::filtration;
using kw::Combination;
using kw::bench::everyRowComputed;
using kw::bench::median;
using kw::bench::nanosecondsPerRecord;
using kw::bench::Pass;

/// For each metric row the most frequent values that together hold about half of a sample.
FilterOptions typicalOptions(std::mt19937& random)
{
    const kw::metrics::MetricsContext context(60);
    std::vector<Combination> sample;
    for (int i = 0; i < 200000; ++i) {
        sample.push_back(kw::bench::randomCombination(random, 60));
    }
    FilterOptions options;
    for (int metric = 0; metric < kFilterMetricCount; ++metric) {
        std::vector<std::size_t> counts(512);
        for (const Combination& c : sample) {
            ++counts[static_cast<std::size_t>(
                filterMetricValue(static_cast<FilterMetric>(metric), kw::metrics::fast::probe(context, c)))];
        }
        options[rowOfMetric(static_cast<FilterMetric>(metric))] = {
            .on = true, .text = kw::bench::halfOfTheSample(counts, sample.size())};
    }
    kw::bench::addTypicalOtherRows(options);
    return options;
}

/// The newest draws of the benchmark's game, newest first.
std::vector<Combination> pastDraws(std::mt19937& random)
{
    std::vector<Combination> past;
    for (int i = 0; i < 150; ++i) {
        past.push_back(kw::bench::randomCombination(random, 60));
    }
    return past;
}

/// One filter pass; exits the benchmark when it fails.
Pass filterOnce(const FilterOptions& options, const std::vector<Combination>& past, const fs::path& input,
                const fs::path& target)
{
    FilterParams params;
    params.settings = filterSettingsOf(options).value();
    params.ballCount = 60;
    params.pastDraws = {past.begin(), past.end()};
    params.input = input;
    params.target = target;
    return kw::bench::filterOnce(params);
}

/// filter_bench --pass typical|every INPUT OUTPUT
int onePass(const std::string& setting, const fs::path& input, const fs::path& target)
{
    if (setting != "typical" && setting != "every") {
        std::fprintf(stderr, "the setting is typical or every\n");
        return 2;
    }
    if (!fs::exists(input)) {
        kw::bench::writeEveryCombinationOf60(input);
    }
    std::mt19937 random(2026);
    const std::vector<Combination> past = pastDraws(random);
    const FilterOptions typical = kw::bench::typicalOptionsKeptBeside(
        kw::GameShape{6, 60, 0, 0, 0}, input, [&random] { return typicalOptions(random); });
    const Pass pass =
        filterOnce(setting == "typical" ? typical : everyRowComputed(typical), past, input, target);
    std::printf("filter, %s: %.3f s, %.1f ns per record (processor), kept %llu of %llu, %u threads\n",
                setting.c_str(), pass.seconds, nanosecondsPerRecord(pass.cpuSeconds, pass.read),
                static_cast<unsigned long long>(pass.kept), static_cast<unsigned long long>(pass.read),
                passThreads());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--pass") == 0) {
        if (argc != 5) {
            std::fprintf(stderr, "usage: filter_bench --pass typical|every INPUT OUTPUT\n");
            return 2;
        }
        return onePass(argv[2], argv[3], argv[4]);
    }
    const fs::path folder = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) / "kw-filter-bench";
    fs::create_directories(folder);
    const fs::path source = folder / "all.tmp";
    const fs::path filtered = folder / "zhtemp.tmp";
    const fs::path copied = folder / "copy.tmp";
    constexpr int kRuns = 5;

    kw::bench::writeEveryCombinationOf60(source);

    std::mt19937 random(2026);
    const std::vector<Combination> past = pastDraws(random);
    const FilterOptions typical = typicalOptions(random);
    const struct {
        const char* name;
        FilterOptions options;
    } settings[] = {{"typical", typical}, {"every row computed", everyRowComputed(typical)}};

    std::vector<std::vector<double>> filterTimes(std::size(settings));
    std::vector<std::vector<double>> filterCpu(std::size(settings));
    std::vector<std::uint64_t> kept(std::size(settings));
    std::vector<double> copyTimes;
    // A round not counted first: each later pass replaces the result of the one before, as each cp
    // replaces the copy before it, and as filtering again replaces the result on show.
    for (int run = -1; run < kRuns; ++run) {
        for (std::size_t s = 0; s < std::size(settings); ++s) {
            const Pass pass = filterOnce(settings[s].options, past, source, filtered);
            if (run < 0) {
                continue;
            }
            filterTimes[s].push_back(pass.seconds);
            filterCpu[s].push_back(nanosecondsPerRecord(pass.cpuSeconds, pass.read));
            kept[s] = pass.kept;
        }
        const double copy = kw::bench::copySeconds(source, copied);
        if (run >= 0) {
            copyTimes.push_back(copy);
        }
    }

    const double copy = median(copyTimes);
    std::printf("records:                 %llu (%llu bytes), %u threads\n",
                static_cast<unsigned long long>(kw::filtration::CombinationReader::recordCountOf(source)),
                static_cast<unsigned long long>(fs::file_size(source)), passThreads());
    std::printf("cp of the same size:     %.3f s (median of %d)\n", copy, kRuns);
    for (std::size_t s = 0; s < std::size(settings); ++s) {
        const double time = median(filterTimes[s]);
        std::printf("filter, %-18s %.3f s, %.1f ns per record (processor) (medians of %d), kept %llu, "
                    "ratio to cp %.2f\n",
                    settings[s].name, time, median(filterCpu[s]), kRuns,
                    static_cast<unsigned long long>(kept[s]), time / copy);
    }
    fs::remove_all(folder);
    return 0;
}
