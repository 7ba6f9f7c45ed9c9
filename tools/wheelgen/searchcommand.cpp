#include "searchcommand.h"

#include "core/filtration/wheels/wheelcover.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/filtration/wheels/wheelsearch.h"
#include "core/filtration/wheels/wheeltable.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace kw::wheelgen {

namespace {

using filtration::WheelSearchMethod;

std::atomic<bool> g_stopRequested{false};

void requestStop(int)
{
    g_stopRequested = true;
}

struct SearchOptions {
    std::filesystem::path out;
    int from = 0; ///< 0 until given: the smallest pool of the wheel type
    int to = 0;   ///< 0 until given: the largest pool of the wheel type
    int ticketSize = 6;
    int guarantee = 5;
    std::uint64_t seed = 1;
    std::uint64_t steps = 100'000'000;
    double firstTemperature = filtration::WheelSearchParams{}.firstTemperature;
    double lastTemperature = filtration::WheelSearchParams{}.lastTemperature;
    std::uint64_t coolingSteps = filtration::WheelSearchParams{}.coolingSteps;
    std::uint64_t reheatSteps = 0;
    int cycleLength = 0; ///< the rotation of --method orbits
    int cycleCount = 0;
    int freeTickets = 0;
    double minutes = 0; ///< per pool size; 0 for no limit
    int jobs = 1;
    std::optional<WheelSearchMethod> method;
    bool replace = false;       ///< write even when the existing file is smaller
    bool resume = false;        ///< start from the existing file's wheel in place of a greedy covering
    std::filesystem::path keep; ///< a wheel file whose tickets the search keeps (annealing only)
};

std::optional<SearchOptions> parseOptions(const std::vector<std::string>& args)
{
    SearchOptions options;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& name = args[i];
            if (name == "--replace") {
                options.replace = true;
                continue;
            }
            if (name == "--resume") {
                options.resume = true;
                continue;
            }
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (name == "--out") {
                options.out = value;
            } else if (name == "--keep") {
                options.keep = value;
            } else if (name == "--from") {
                options.from = std::stoi(value);
            } else if (name == "--to") {
                options.to = std::stoi(value);
            } else if (name == "--guarantee") {
                options.guarantee = std::stoi(value);
            } else if (name == "--ticket-size") {
                options.ticketSize = std::stoi(value);
            } else if (name == "--seed") {
                options.seed = std::stoull(value);
            } else if (name == "--steps") {
                options.steps = std::stoull(value);
            } else if (name == "--temperatures") {
                const std::size_t comma = value.find(',');
                if (comma == std::string::npos) {
                    return std::nullopt;
                }
                options.firstTemperature = std::stod(value.substr(0, comma));
                options.lastTemperature = std::stod(value.substr(comma + 1));
            } else if (name == "--reheat-steps") {
                options.reheatSteps = std::stoull(value);
            } else if (name == "--rotation") {
                const std::size_t x = value.find('x');
                if (x == std::string::npos) {
                    return std::nullopt;
                }
                options.cycleLength = std::stoi(value.substr(0, x));
                options.cycleCount = std::stoi(value.substr(x + 1));
            } else if (name == "--free-tickets") {
                options.freeTickets = std::stoi(value);
            } else if (name == "--cooling-steps") {
                options.coolingSteps = std::stoull(value);
            } else if (name == "--minutes") {
                options.minutes = std::stod(value);
            } else if (name == "--jobs") {
                options.jobs = std::stoi(value);
            } else if (name == "--method" && value == "exchange") {
                options.method = WheelSearchMethod::Exchange;
            } else if (name == "--method" && value == "annealing") {
                options.method = WheelSearchMethod::Annealing;
            } else if (name == "--method" && value == "orbits") {
                options.method = WheelSearchMethod::Orbits;
            } else {
                return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!filtration::wheelTypeOf(options.ticketSize, options.guarantee)) {
        return std::nullopt;
    }
    options.from = options.from != 0 ? options.from : filtration::smallestWheelPool(options.ticketSize);
    options.to = options.to != 0 ? options.to : filtration::largestWheelPool(options.ticketSize);
    if (options.out.empty() || options.from < filtration::smallestWheelPool(options.ticketSize) ||
        options.to > filtration::largestWheelPool(options.ticketSize) || options.from > options.to ||
        options.jobs < 1 || (options.method == WheelSearchMethod::Orbits) != (options.cycleLength > 0)) {
        return std::nullopt;
    }
    return options;
}

/// The table name of a pool size for the wheel type of the options.
std::string tableNameOf(const SearchOptions& options, int poolSize)
{
    return filtration::wheelTableName(poolSize,
                                      filtration::wheelTypeOf(options.ticketSize, options.guarantee)->suffix);
}

/// The valid wheel already in the data file, if there is one.
std::optional<filtration::Wheel> existingWheel(const std::filesystem::path& path, int poolSize,
                                               const SearchOptions& options)
{
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    Expected<filtration::Wheel> read = filtration::readWheelFile(path, poolSize, options.ticketSize);
    if (!read) {
        return std::nullopt;
    }
    read->guarantee = options.guarantee;
    if (!filtration::checkWheelCover(*read).ok()) {
        return std::nullopt;
    }
    return *read;
}

struct Outcome {
    std::string line; ///< e.g. "3365 annealing greedy 18696 pruned 18692 final 18301 ..."
    bool ok = true;
};

Outcome searchOne(const SearchOptions& options, int poolSize)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::string name = tableNameOf(options, poolSize);
    const std::filesystem::path path = options.out / (name + ".txt");
    const std::optional<filtration::Wheel> existing = existingWheel(path, poolSize, options);
    filtration::WheelSearchParams params;
    if (options.resume && existing) {
        params.start = existing->tickets;
    }
    params.poolSize = poolSize;
    params.ticketSize = options.ticketSize;
    params.guarantee = options.guarantee;
    if (!options.keep.empty()) {
        // Positions of a smaller pool are positions of this one too.
        const Expected<filtration::Wheel> kept =
            filtration::readWheelFile(options.keep, poolSize, options.ticketSize);
        if (!kept) {
            return {name + " failed: " + kept.message(), false};
        }
        params.kept = kept->tickets;
    }
    params.method = options.method.value_or(
        filtration::defaultWheelSearchMethod(poolSize, options.guarantee, options.ticketSize));
    params.seed = options.seed;
    params.steps = options.steps;
    params.seconds = options.minutes * 60.0;
    params.firstTemperature = options.firstTemperature;
    params.lastTemperature = options.lastTemperature;
    params.coolingSteps = options.coolingSteps;
    params.reheatSteps = options.reheatSteps;
    params.cycleLength = options.cycleLength;
    params.cycleCount = options.cycleCount;
    params.freeTickets = options.freeTickets;
    params.progressInterval = std::uint64_t{1} << 16;
    params.progress = [](const filtration::WheelSearchProgress&) { return !g_stopRequested; };
    const filtration::WheelSearchResult result = filtration::searchWheel(params);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    const char* method = params.method == WheelSearchMethod::Exchange    ? " exchange"
                         : params.method == WheelSearchMethod::Annealing ? " annealing"
                                                                         : " orbits";
    std::string line = name + method + (params.start.empty() ? " greedy " : " resumed ") +
                       std::to_string(result.greedySize) + " pruned " + std::to_string(result.prunedSize) +
                       " final " + std::to_string(result.wheel.tickets.size()) + " steps " +
                       std::to_string(result.steps) + " last-better " +
                       std::to_string(result.lastImprovementStep) + " seconds " +
                       std::to_string(static_cast<long long>(seconds));

    const filtration::WheelCoverCheck check = filtration::checkWheelCover(result.wheel);
    if (!check.ok()) {
        return {line + " does not cover every draw, not written", false};
    }
    // Read again: another run may have written a smaller table in the meantime.
    const std::optional<filtration::Wheel> standing = existingWheel(path, poolSize, options);
    if (standing && standing->tickets.size() <= result.wheel.tickets.size() && !options.replace) {
        return {line + " kept existing " + std::to_string(standing->tickets.size())};
    }
    filtration::writeWheelFile(path, result.wheel);
    return {line + " written"};
}

} // namespace

int runSearchCommand(const std::vector<std::string>& args)
{
    const std::optional<SearchOptions> options = parseOptions(args);
    if (!options) {
        std::cerr << "kw_wheelgen search: bad options\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options->out, error);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    // The largest pools take longest, so they start first.
    std::atomic<int> next{options->to};
    std::mutex outputLock;
    bool failed = false;
    auto worker = [&] {
        for (int poolSize = next--; poolSize >= options->from; poolSize = next--) {
            Outcome outcome;
            try {
                outcome = searchOne(*options, poolSize);
            } catch (const std::exception& e) {
                outcome = {tableNameOf(*options, poolSize) + " failed: " + e.what(), false};
            }
            const std::lock_guard lock(outputLock);
            failed = failed || !outcome.ok;
            std::cout << outcome.line << std::endl;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < options->jobs; ++i) {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return failed ? 1 : 0;
}

} // namespace kw::wheelgen
