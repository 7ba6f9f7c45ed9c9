// Filter >> over every combination of a 60-number pool against `cp` of a file of the same size.
// Run: filter_bench [folder] (default: the system's temporary folder); `taskset -c 0,1 filter_bench`
// measures two cores.
//
// Two settings are timed. "Typical": every metric row on with the values that keep about half of
// all combinations, plus Adv Numbers, Number Units and the four Delete Past Num rows at their largest
// windows (150, 100, 40, 15), none of them with Wrong; most records are given up after a few rows.
// "Every row computed": the same rows all with Wrong ticked and the tolerance at 10, so that every
// row is computed for every record: the worst case.

#include "benchsupport.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/recordfilter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw::filtration;
using kw::Combination;
using kw::bench::Clock;
using kw::bench::median;
using kw::bench::secondsSince;

/// For each metric row the most frequent values that together hold about half of a sample.
FilterControls typicalControls(std::mt19937& random)
{
    const kw::metrics::MetricsContext context(60);
    std::vector<Combination> sample;
    for (int i = 0; i < 200000; ++i) {
        sample.push_back(kw::bench::randomCombination(random, 60));
    }
    FilterControls controls = defaultFilterControls();
    for (int metric = 0; metric < kFilterMetricCount; ++metric) {
        std::map<int, int> counts;
        for (const Combination& c : sample) {
            ++counts[filterMetricValue(static_cast<FilterMetric>(metric),
                                       kw::metrics::fast::probe(context, c))];
        }
        std::vector<std::pair<int, int>> byCount(counts.begin(), counts.end());
        std::sort(byCount.begin(), byCount.end(), [](auto a, auto b) { return a.second > b.second; });
        std::vector<int> values;
        int held = 0;
        for (const auto& [value, count] : byCount) {
            if (held >= static_cast<int>(sample.size()) / 2 && !values.empty()) {
                break;
            }
            values.push_back(value);
            held += count;
        }
        std::sort(values.begin(), values.end());
        std::string list;
        for (const int value : values) {
            list += (list.empty() ? "" : ",") + std::to_string(value);
        }
        const FilterRowInfo& row = rowOfMetric(static_cast<FilterMetric>(metric));
        controls[row.checkName()] = "True";
        controls[row.editName()] = list;
    }
    controls["chkSRedN"] = "True";
    controls["txtSRedN"] = "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20|1-4";
    controls["chkSRedW"] = "True";
    controls["txtSRedW"] = "1,3,5|0123;0,2|012;";
    for (const int match : {6, 5, 4, 3}) {
        const std::string mnemonic = "SHisR" + std::to_string(match);
        controls["chk" + mnemonic] = "True";
        controls["cmb" + mnemonic] = std::to_string(pastWindowEntries(match).size() - 1);
    }
    return controls;
}

FilterControls everyRowComputed(FilterControls controls)
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.hasWrongBox()) {
            controls[row.wrongName()] = "True";
        }
    }
    controls["txtSRedW"] = "1,3,5|0123-W;0,2|012-W;";
    controls["chkSTTWrong"] = "True";
    controls["txtSTTWrong"] = "10";
    return controls;
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) / "kw-filter-bench";
    fs::create_directories(folder);
    const fs::path source = folder / "all.tmp";
    const fs::path filtered = folder / "zhtemp.tmp";
    const fs::path copied = folder / "copy.tmp";
    constexpr int kRuns = 5;

    kw::bench::writeEveryCombinationOf60(source);

    std::mt19937 random(2026);
    std::vector<Combination> past;
    for (int i = 0; i < 150; ++i) {
        past.push_back(kw::bench::randomCombination(random, 60));
    }
    const FilterControls typical = typicalControls(random);
    const struct {
        const char* name;
        FilterControls controls;
    } settings[] = {{"typical", typical}, {"every row computed", everyRowComputed(typical)}};

    std::vector<std::vector<double>> filterTimes(std::size(settings));
    std::vector<std::uint64_t> kept(std::size(settings));
    std::vector<double> copyTimes;
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t s = 0; s < std::size(settings); ++s) {
            FilterParams params;
            params.settings = settingsFromControls(settings[s].controls);
            params.ballCount = 60;
            params.pastDraws = past;
            params.input = source;
            params.target = filtered;
            fs::remove(filtered);
            const auto start = Clock::now();
            const FilterResult result = filterCombinations(params);
            filterTimes[s].push_back(secondsSince(start));
            if (result.status != FilterStatus::Done) {
                std::fprintf(stderr, "filter failed: %s\n", result.message.c_str());
                return 1;
            }
            kept[s] = result.kept;
        }
        copyTimes.push_back(kw::bench::copySeconds(source, copied));
    }

    const double copy = median(copyTimes);
    std::printf("records:                 %llu (%llu bytes), %u threads\n",
                static_cast<unsigned long long>(kw::filtration::CombinationReader::recordCountOf(source)),
                static_cast<unsigned long long>(fs::file_size(source)), passThreads());
    std::printf("cp of the same size:     %.3f s (median of %d)\n", copy, kRuns);
    for (std::size_t s = 0; s < std::size(settings); ++s) {
        const double time = median(filterTimes[s]);
        std::printf("filter, %-18s %.3f s (median of %d), kept %llu, ratio to cp %.2f%s\n", settings[s].name,
                    time, kRuns, static_cast<unsigned long long>(kept[s]), time / copy,
                    s == 0 ? " (target <= 1.5)" : "");
    }
    fs::remove_all(folder);
    return 0;
}
