// Select >> and Filter >> over every main combination of the games of other shapes, against `cp` of a
// file of the same size: all C(69, 5) = 11,238,513 Powerball combinations (each with its Powerball,
// the picks of 1..26 in turn: records of 6 bytes), all C(50, 7) = 99,884,400 Lotto Max combinations
// (7 bytes, 699 MB) and all C(90, 6) = 622,614,630 SuperEnalotto combinations (6 bytes, 3.7 GB),
// each written and filtered as a stream, never held in memory.
//
// Run: shape_filter_bench [folder] (default: the system's temporary folder) times each game in
// turn, as filter_bench does: medians of runs in turn, each a whole pass that replaces the result
// of the one before, with the ratio to cp. The largest game needs twice its 3.7 GB free in the folder.
//
// shape_filter_bench --pass typical|every GAME INPUT OUTPUT runs one filter pass of a game
// (powerball, lottomax or superenalotto) over INPUT, written first when it does not exist, and
// shape_filter_bench --select GAME OUTPUT one generation of all its combinations: for timing whole
// processes from outside against `cp INPUT OUTPUT`. The typical setting is kept beside the input as
// INPUT.typical.sfl once made.
//
// The settings are those of filter_bench for the game's shape: "typical", every metric row on with
// the values that hold about half of the combinations, Adv Numbers, Number Units, the four Delete Past
// Num rows at their largest windows and, for Powerball, the Second Drum row with half of its numbers;
// "every row computed", the same with every Wrong box ticked and the tolerance at 10.

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filtershape.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/filtration/selection/generation.h"
#include "filterpasses.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw::filtration;
using kw::GameShape;
using kw::MainNumbers;
using kw::bench::Clock;
using kw::bench::everyRowComputed;
using kw::bench::median;
using kw::bench::nanosecondsPerRecord;
using kw::bench::Pass;
using kw::bench::secondsSince;

struct BenchGame {
    const char* name;
    GameShape shape;
};

constexpr BenchGame kGames[] = {
    {"powerball", {5, 69, 0, 1, 26}},
    {"lottomax", {7, 50, 1, 0, 0}},
    {"superenalotto", {6, 90, 0, 0, 0}},
};

const BenchGame* gameNamed(const std::string& name)
{
    for (const BenchGame& game : kGames) {
        if (name == game.name) {
            return &game;
        }
    }
    return nullptr;
}

RecordLayout layoutOf(const GameShape& shape)
{
    return RecordLayout::of(shape);
}

MainNumbers randomMain(std::mt19937& random, const GameShape& shape)
{
    std::vector<std::uint8_t> balls(static_cast<std::size_t>(shape.ballCount));
    std::iota(balls.begin(), balls.end(), std::uint8_t{1});
    std::shuffle(balls.begin(), balls.end(), random);
    std::sort(balls.begin(), balls.begin() + shape.mainCount);
    MainNumbers numbers;
    for (int i = 0; i < shape.mainCount; ++i) {
        numbers.push_back(balls[static_cast<std::size_t>(i)]);
    }
    return numbers;
}

/// For each metric row the values of the game's shape that hold about half of a sample.
FilterOptions typicalOptions(std::mt19937& random, const GameShape& shape)
{
    std::vector<MainNumbers> sample;
    for (int i = 0; i < 200000; ++i) {
        sample.push_back(randomMain(random, shape));
    }
    FilterOptions options;
    withMainFilterShape(shape.mainCount, shape.ballCount, [&]<class Shape>() {
        using Probe = typename Shape::Probe;
        const kw::metrics::MetricsContext context(shape.ballCount, Probe::kLanes);
        for (int metric = 0; metric < kFilterMetricCount; ++metric) {
            std::vector<std::size_t> counts(1000);
            for (const MainNumbers& numbers : sample) {
                const Probe p = kw::metrics::fast::probeOf<Probe>(context, numbers.begin());
                ++counts[static_cast<std::size_t>(
                    kw::metrics::fast::kFilterMetricFunctions<Probe>[static_cast<std::size_t>(metric)](p))];
            }
            options[rowOfMetric(static_cast<FilterMetric>(metric))] = {
                .on = true, .text = kw::bench::halfOfTheSample(counts, sample.size())};
        }
    });
    kw::bench::addTypicalOtherRows(options);
    if (shape.hasSecondDrum()) {
        std::string half;
        for (int n = 1; n <= shape.secondBallCount; n += 2) {
            half += (half.empty() ? "" : ",") + std::to_string(n);
        }
        options.secondDrum = {.on = true, .text = half};
    }
    return options;
}

/// The newest draws of the benchmark's game, newest first.
std::vector<MainNumbers> pastDraws(std::mt19937& random, const GameShape& shape)
{
    std::vector<MainNumbers> past;
    for (int i = 0; i < 150; ++i) {
        past.push_back(randomMain(random, shape));
    }
    return past;
}

/// Writes every main combination of the game as Select >> does (the second drum's picks in turn);
/// returns the seconds it took, exits the benchmark when it fails.
double selectAll(const GameShape& shape, const fs::path& target)
{
    GenerationParams params;
    params.mode = SelectionMode::All;
    params.ballCount = shape.ballCount;
    params.mainCount = shape.mainCount;
    params.pool.resize(static_cast<std::size_t>(shape.ballCount));
    std::iota(params.pool.begin(), params.pool.end(), 1);
    if (shape.hasSecondDrum()) {
        params.second = {shape.secondCount, shape.secondBallCount, {}, SecondDrumMode::Cycle};
        params.second.pool.resize(static_cast<std::size_t>(shape.secondBallCount));
        std::iota(params.second.pool.begin(), params.second.pool.end(), 1);
    }
    params.target = target;
    const auto start = Clock::now();
    if (const kw::Expected<std::uint64_t> written = kw::attempt([&] { return generateCombinations(params); });
        !written) {
        std::fprintf(stderr, "generation failed: %s\n", written.message().c_str());
        std::exit(1);
    }
    return secondsSince(start);
}

/// One filter pass; exits the benchmark when it fails.
Pass filterOnce(const GameShape& shape, const FilterOptions& options, const std::vector<MainNumbers>& past,
                const fs::path& input, const fs::path& target)
{
    FilterParams params;
    params.settings = filterSettingsOf(options).value();
    params.ballCount = shape.ballCount;
    params.mainCount = shape.mainCount;
    params.second = shape.second();
    params.pastDraws = past;
    params.input = input;
    params.target = target;
    return kw::bench::filterOnce(params);
}

/// shape_filter_bench --pass typical|every GAME INPUT OUTPUT
int onePass(const std::string& setting, const BenchGame& game, const fs::path& input, const fs::path& target)
{
    if (setting != "typical" && setting != "every") {
        std::fprintf(stderr, "the setting is typical or every\n");
        return 2;
    }
    if (!fs::exists(input)) {
        selectAll(game.shape, input);
    }
    std::mt19937 random(2026);
    const std::vector<MainNumbers> past = pastDraws(random, game.shape);
    const FilterOptions typical = kw::bench::typicalOptionsKeptBeside(
        game.shape, input, [&] { return typicalOptions(random, game.shape); });
    const Pass pass = filterOnce(game.shape, setting == "typical" ? typical : everyRowComputed(typical), past,
                                 input, target);
    std::printf("%s filter, %s: %.3f s, %.1f ns per record (processor), kept %llu of %llu, %u threads\n",
                game.name, setting.c_str(), pass.seconds, nanosecondsPerRecord(pass.cpuSeconds, pass.read),
                static_cast<unsigned long long>(pass.kept), static_cast<unsigned long long>(pass.read),
                passThreads());
    return 0;
}

/// Times one game in turn with cp, as filter_bench does.
void timeGame(const BenchGame& game, const fs::path& folder)
{
    constexpr int kRuns = 5;
    const fs::path source = folder / (std::string(game.name) + ".tmp");
    const fs::path selected = folder / "selected.tmp";
    const fs::path filtered = folder / "zhtemp.tmp";
    const fs::path copied = folder / "copy.tmp";
    selectAll(game.shape, source);

    std::mt19937 random(2026);
    const std::vector<MainNumbers> past = pastDraws(random, game.shape);
    const FilterOptions typical = typicalOptions(random, game.shape);
    const struct {
        const char* name;
        FilterOptions options;
    } settings[] = {{"typical", typical}, {"every row computed", everyRowComputed(typical)}};

    std::vector<std::vector<double>> filterTimes(std::size(settings));
    std::vector<std::vector<double>> filterCpu(std::size(settings));
    std::vector<std::uint64_t> kept(std::size(settings));
    std::vector<double> selectTimes;
    std::vector<double> copyTimes;
    // A round not counted first; each later pass replaces the result of the one before.
    for (int run = -1; run < kRuns; ++run) {
        const double select = selectAll(game.shape, selected);
        for (std::size_t s = 0; s < std::size(settings); ++s) {
            const Pass pass = filterOnce(game.shape, settings[s].options, past, source, filtered);
            if (run >= 0) {
                filterTimes[s].push_back(pass.seconds);
                filterCpu[s].push_back(nanosecondsPerRecord(pass.cpuSeconds, pass.read));
                kept[s] = pass.kept;
            }
        }
        const double copy = kw::bench::copySeconds(source, copied);
        if (run >= 0) {
            selectTimes.push_back(select);
            copyTimes.push_back(copy);
        }
    }
    fs::remove(selected);
    fs::remove(filtered);
    fs::remove(copied);

    const double copy = median(copyTimes);
    std::printf("%s %s: %llu records (%llu bytes), %u threads\n", game.name, shapeText(game.shape).c_str(),
                static_cast<unsigned long long>(
                    CombinationReader::recordCountOf(source, layoutOf(game.shape).size())),
                static_cast<unsigned long long>(fs::file_size(source)), passThreads());
    std::printf("  cp of the same size:     %.3f s (median of %d)\n", copy, kRuns);
    std::printf("  select, every one:       %.3f s, ratio to cp %.2f\n", median(selectTimes),
                median(selectTimes) / copy);
    for (std::size_t s = 0; s < std::size(settings); ++s) {
        const double time = median(filterTimes[s]);
        std::printf("  filter, %-18s %.3f s, %.1f ns per record (processor) (medians of %d), kept %llu, "
                    "ratio to cp %.2f\n",
                    settings[s].name, time, median(filterCpu[s]), kRuns,
                    static_cast<unsigned long long>(kept[s]), time / copy);
    }
    fs::remove(source);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--pass") == 0) {
        const BenchGame* game = argc == 6 ? gameNamed(argv[3]) : nullptr;
        if (game == nullptr) {
            std::fprintf(stderr,
                         "usage: shape_filter_bench --pass typical|every powerball|lottomax|superenalotto "
                         "INPUT OUTPUT\n");
            return 2;
        }
        return onePass(argv[2], *game, argv[4], argv[5]);
    }
    if (argc > 1 && std::strcmp(argv[1], "--select") == 0) {
        const BenchGame* game = argc == 4 ? gameNamed(argv[2]) : nullptr;
        if (game == nullptr) {
            std::fprintf(stderr,
                         "usage: shape_filter_bench --select powerball|lottomax|superenalotto OUTPUT\n");
            return 2;
        }
        std::printf("%s select: %.3f s\n", game->name, selectAll(game->shape, argv[3]));
        return 0;
    }
    const fs::path folder =
        (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) / "kw-shape-filter-bench";
    fs::create_directories(folder);
    for (const BenchGame& game : kGames) {
        timeGame(game, folder);
    }
    fs::remove_all(folder);
    return 0;
}
