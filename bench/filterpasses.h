#pragma once

// What the filter benchmarks share: the settings they time and one timed pass of the filter engine.

#include "benchsupport.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filteroptions.h"
#include "core/filtration/filters/filterrows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kw::bench {

/// The list of the values of a sample, most frequent first, that together hold about half of it:
/// a filter row that keeps about half of the combinations. values: the sample's count of each value.
inline std::string halfOfTheSample(const std::vector<std::size_t>& counts, std::size_t sampleSize)
{
    std::vector<std::pair<int, std::size_t>> byCount;
    for (std::size_t value = 0; value < counts.size(); ++value) {
        if (counts[value] > 0) {
            byCount.emplace_back(static_cast<int>(value), counts[value]);
        }
    }
    std::sort(byCount.begin(), byCount.end(), [](auto a, auto b) { return a.second > b.second; });
    std::vector<int> values;
    std::size_t held = 0;
    for (const auto& [value, count] : byCount) {
        if (held >= sampleSize / 2 && !values.empty()) {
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
    return list;
}

/// The rows of a typical setting beside the metric rows: Adv Numbers, Number Units and the four
/// Delete Past Num rows at their largest windows, none of them with Wrong.
inline void addTypicalOtherRows(filtration::FilterOptions& options)
{
    using filtration::findFilterRow;
    options[*findFilterRow("SRedN")] = {
        .on = true, .text = "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20|1-4"};
    options[*findFilterRow("SRedW")] = {.on = true, .text = "1,3,5|0123;0,2|012;"};
    for (const int match : {6, 5, 4, 3}) {
        filtration::FilterRowOptions& row = options[*findFilterRow("SHisR" + std::to_string(match))];
        row.on = true;
        row.window = filtration::pastWindowEntries(match).back();
    }
}

/// The typical setting of a game, read from a filter file beside the input, or made and written there
/// first: making it takes longer than the pass, which would otherwise weigh in the process's figures.
template <typename Make>
filtration::FilterOptions typicalOptionsKeptBeside(const GameShape& shape, const std::filesystem::path& input,
                                                   Make make)
{
    std::filesystem::path file = input;
    file += ".typical.sfl";
    if (std::ifstream in(file, std::ios::binary); in) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (Expected<filtration::FilterOptions> read =
                filtration::FilterFile::read(text, shape, filtration::FilterOptions())) {
            return *read;
        }
    }
    const filtration::FilterOptions options = make();
    std::ofstream(file, std::ios::binary) << filtration::FilterFile::text(shape, options);
    return options;
}

/// The rows of a typical setting, all with Wrong ticked and the tolerance at 10: every row is computed
/// for every record, the worst case.
inline filtration::FilterOptions everyRowComputed(filtration::FilterOptions options)
{
    for (const filtration::FilterRowInfo& row : filtration::filterRows()) {
        options[row].wrong = row.hasWrongBox();
    }
    options.secondDrum.wrong = true;
    options[*filtration::findFilterRow("SRedW")].text = "1,3,5|0123-W;0,2|012-W;";
    options.toleranceOn = true;
    options.tolerance = 10;
    return options;
}

struct Pass {
    double seconds = 0;
    double cpuSeconds = 0;
    std::uint64_t read = 0;
    std::uint64_t kept = 0;
};

/// One filter pass; exits the benchmark when it fails.
inline Pass filterOnce(const filtration::FilterParams& params)
{
    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    const Expected<filtration::FilterResult> result =
        attempt([&] { return filtration::filterCombinations(params); });
    if (!result) {
        std::fprintf(stderr, "filter failed: %s\n", result.message().c_str());
        std::exit(1);
    }
    return {secondsSince(start), cpuSeconds() - cpuStart, result->read, result->kept};
}

inline double nanosecondsPerRecord(double cpu, std::uint64_t records)
{
    return records == 0 ? 0.0 : cpu * 1e9 / static_cast<double>(records);
}

} // namespace kw::bench
