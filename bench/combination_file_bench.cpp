// Writing every combination of a 60-number pool against `cp` of a file of the same size, and showing
// the last page of that file. Run: combination_file_bench [folder] (default: the system's temporary folder).

#include "benchsupport.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/resultpaging.h"
#include "core/filtration/selection/generation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw::filtration;
using kw::bench::Clock;
using kw::bench::median;
using kw::bench::secondsSince;

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder =
        (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) / "kw-combination-bench";
    fs::create_directories(folder);
    const fs::path written = folder / "zhtemp.tmp";
    const fs::path copied = folder / "copy.tmp";
    constexpr int kRuns = 5;

    GenerationParams params;
    params.mode = SelectionMode::All;
    params.ballCount = 60;
    params.pool.resize(60);
    std::iota(params.pool.begin(), params.pool.end(), 1);
    params.target = written;

    std::vector<double> writeTimes;
    std::vector<double> replaceTimes;
    std::vector<double> copyTimes;
    std::uint64_t count = 0;
    for (int run = 0; run < kRuns; ++run) {
        fs::remove(written);
        const auto start = Clock::now();
        const kw::Expected<std::uint64_t> generated =
            kw::attempt([&] { return generateCombinations(params); });
        writeTimes.push_back(secondsSince(start));
        if (!generated) {
            std::fprintf(stderr, "generation failed: %s\n", generated.message().c_str());
            return 1;
        }
        count = *generated;

        // What Select >> does from the second time on: the new result replaces the previous one.
        const auto replaceStart = Clock::now();
        if (!kw::attempt([&] { return generateCombinations(params); })) {
            std::fprintf(stderr, "generation over the previous result failed\n");
            return 1;
        }
        replaceTimes.push_back(secondsSince(replaceStart));

        copyTimes.push_back(kw::bench::copySeconds(written, copied));
    }

    std::vector<double> pageTimes;
    const std::uint64_t lastPage = ResultPaging::pageCountFor(count);
    std::size_t rows = 0;
    for (int run = 0; run < 20; ++run) {
        const auto start = Clock::now();
        CombinationReader reader(written, 60);
        const std::vector<Record> page = reader.readPage(lastPage, ResultPaging::kPageSize);
        std::vector<std::string> cells;
        cells.reserve(page.size());
        for (const Record& record : page) {
            cells.push_back(drawingsText(record));
        }
        pageTimes.push_back(secondsSince(start));
        rows = cells.size();
    }

    const double write = median(writeTimes);
    const double replace = median(replaceTimes);
    const double copy = median(copyTimes);
    const double pageMs = median(pageTimes) * 1000.0;
    std::printf("records written:        %llu (%llu bytes)\n", static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(fs::file_size(written)));
    std::printf("write all combinations: %.3f s (median of %d, new file)\n", write, kRuns);
    std::printf("  replacing a result:   %.3f s (median of %d)\n", replace, kRuns);
    std::printf("cp of the same size:    %.3f s (median of %d, new file)\n", copy, kRuns);
    std::printf("write / cp ratio:       %.2f (target <= 1.5)\n", write / copy);
    std::printf("  replacing / cp ratio: %.2f\n", replace / copy);
    std::printf("last page %llu (%zu rows): %.3f ms (median of 20)\n",
                static_cast<unsigned long long>(lastPage), rows, pageMs);
    std::printf("last page / 20 ms:      %.4f (target < 1)\n", pageMs / 20.0);

    fs::remove_all(folder);
    return 0;
}
