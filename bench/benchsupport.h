#pragma once

// What the benchmarks share: clocks and medians, random draws from a fixed seed, the file of every
// combination of 60 numbers, and the `cp` baseline.

#include "core/filtration/selection/generation.h"
#include "core/model/draw.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace kw::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The processor seconds (user and system) this process and its finished threads have used so far.
inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Six distinct numbers of 1..ballCount, ascending.
inline Combination randomCombination(std::mt19937& engine, int ballCount)
{
    std::vector<std::uint8_t> balls(static_cast<std::size_t>(ballCount));
    std::iota(balls.begin(), balls.end(), std::uint8_t{1});
    std::shuffle(balls.begin(), balls.end(), engine);
    Combination numbers{};
    std::copy_n(balls.begin(), 6, numbers.begin());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

/// `count` draws of random numbers from a fixed seed, so every run times the same draws.
inline DrawList randomDraws(int count, int ballCount, unsigned seed = 20060101)
{
    std::mt19937 engine(seed);
    DrawList draws(static_cast<std::size_t>(count));
    for (Draw& draw : draws) {
        draw.date = "2006-01-01";
        draw.numbers = randomCombination(engine, ballCount);
    }
    return draws;
}

/// A game's shape as the benchmarks name it.
struct BenchShape {
    const char* name;
    GameShape shape;
};

/// The shapes the views are timed on: the six of 49 of today and the largest of each kind.
inline constexpr BenchShape kViewShapes[] = {
    {"6/49", {6, 49}},
    {"5/69 + 1/26", {5, 69, 0, 1, 26}},
    {"5/50 + 2/12", {5, 50, 0, 2, 12}},
    {"7/50 + 1", {7, 50, 1, 0, 0}},
    {"6/90 + 1 + 1/90", {6, 90, 1, 1, 90}},
};

/// `count` draws of a game of the shape from a fixed seed: its main numbers ascending, its bonus
/// numbers from the numbers left, its second drum's ascending.
inline DrawList randomDraws(int count, const GameShape& shape, unsigned seed = 20060101)
{
    std::mt19937 engine(seed);
    DrawList draws(static_cast<std::size_t>(count));
    std::vector<std::uint8_t> balls(static_cast<std::size_t>(shape.ballCount));
    std::vector<std::uint8_t> second(static_cast<std::size_t>(shape.secondBallCount));
    for (Draw& draw : draws) {
        draw.date = "2006-01-01";
        std::iota(balls.begin(), balls.end(), std::uint8_t{1});
        std::shuffle(balls.begin(), balls.end(), engine);
        std::sort(balls.begin(), balls.begin() + shape.mainCount);
        for (int i = 0; i < shape.mainCount + shape.bonusCount; ++i) {
            if (i < shape.mainCount) {
                draw.numbers.push_back(balls[static_cast<std::size_t>(i)]);
            } else {
                draw.bonus.push_back(balls[static_cast<std::size_t>(i)]);
            }
        }
        std::iota(second.begin(), second.end(), std::uint8_t{1});
        std::shuffle(second.begin(), second.end(), engine);
        std::sort(second.begin(), second.begin() + shape.secondCount);
        for (int i = 0; i < shape.secondCount; ++i) {
            draw.second.push_back(second[static_cast<std::size_t>(i)]);
        }
    }
    return draws;
}

/// The median in milliseconds of `runs` runs of work, which returns how much it made; nothing made
/// is reported, since the figure would then mean nothing.
template <typename Work> double medianMilliseconds(int runs, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const std::size_t made = work();
        times.push_back(secondsSince(start) * 1000.0);
        if (made == 0) {
            std::puts("nothing built");
        }
    }
    return median(times);
}

/// Writes all 50,063,860 combinations of 1..60 to `target` as Select >> does; exits the benchmark
/// when that fails.
inline void writeEveryCombinationOf60(const std::filesystem::path& target)
{
    filtration::GenerationParams generation;
    generation.mode = filtration::SelectionMode::All;
    generation.ballCount = 60;
    generation.pool.resize(60);
    std::iota(generation.pool.begin(), generation.pool.end(), 1);
    generation.target = target;
    if (const Expected<std::uint64_t> written =
            attempt([&] { return filtration::generateCombinations(generation); });
        !written) {
        std::fprintf(stderr, "generation failed: %s\n", written.message().c_str());
        std::exit(1);
    }
}

/// The seconds `cp FROM TO` takes; exits the benchmark when cp fails. A copy left by the run before
/// is replaced, as cp run after run replaces it: a benchmark that times its own output the same
/// way compares like with like.
inline double copySeconds(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const std::string command = "cp '" + from.string() + "' '" + to.string() + "'";
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
    return secondsSince(start);
}

} // namespace kw::bench
