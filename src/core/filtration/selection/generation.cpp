#include "core/filtration/selection/generation.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/filtration/selection/clockseededengine.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/filtration/wheels/wheeltable.h"
#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <unordered_set>

namespace kw::filtration {

namespace {

/// Every combination of the pool, written a run of sixth numbers at a time straight into the writer's
/// block: the one mode that can produce fifty million records, so it gets its own loop.
void writeEnumeration(const GenerationParams& params, CombinationWriter& writer,
                      const ProgressCallback& progress)
{
    static_assert(std::endian::native == std::endian::little, "records are stored as little-endian words");
    const SubsetEnumerator<6> combinations(params.pool);
    ProgressMeter meter(progress, combinations.count());
    // Each pool number placed as the sixth byte of a record.
    std::array<std::uint64_t, SubsetEnumerator<6>::kMaxPool> last{};
    for (std::size_t i = 0; i < combinations.poolSize(); ++i) {
        last[i] = static_cast<std::uint64_t>(combinations.number(i)) << 40;
    }
    std::uint64_t enumerated = 0;
    combinations.forEachRun([&](const Combination& head, std::size_t begin, std::size_t end) {
        std::uint64_t five = 0; // the five fixed numbers
        std::memcpy(&five, head.data(), 5);
        const std::size_t run = end - begin;
        std::uint8_t* out = writer.claim(run);
        const std::uint64_t* sixth = last.data() + begin;
        for (std::size_t j = 0; j < run; ++j) {
            const std::uint64_t record = five | sixth[j];
            std::memcpy(out, &record, sizeof record);
            out += kRecordSize;
        }
        writer.release(run);
        enumerated += run;
        meter.report(enumerated);
    });
}

void writeGolden(const GenerationParams& params, CombinationWriter& writer, const ProgressCallback& progress)
{
    const GoldenCondition& condition = params.golden;
    const SubsetEnumerator<6> combinations(params.pool);
    ProgressMeter meter(progress, combinations.count());
    combinations.forEach(
        [&](const Combination& c) {
            if (condition.matches(c)) {
                writer.write(c);
            }
        },
        [&meter](std::uint64_t enumerated) { meter.report(enumerated); });
}

void writeWheel(const GenerationParams& params, CombinationWriter& writer, const ProgressCallback& progress)
{
    const int k = static_cast<int>(params.pool.size());
    ProgressMeter meter(progress, params.wheelItems.size());
    std::uint64_t done = 0;
    for (const std::string& item : params.wheelItems) {
        const std::optional<WheelTicket> positions = parseWheelItem(item, k);
        if (!positions) {
            throw Failure("The wheel table holds an invalid row: " + item);
        }
        Combination record{};
        for (std::size_t e = 0; e < record.size(); ++e) {
            record[e] = static_cast<std::uint8_t>(params.pool[(*positions)[e] - 1u]);
        }
        writer.write(record);
        meter.report(++done);
    }
}

Combination uniformCombination(int ballCount, RandomEngine& engine)
{
    std::array<std::uint8_t, kMaxBallCount> field{};
    std::iota(field.begin(), field.begin() + ballCount, std::uint8_t{1});
    Combination drawn{};
    for (int j = 0; j < 6; ++j) {
        const int last = ballCount - 1 - j;
        std::uniform_int_distribution<int> pick(0, last);
        const int at = pick(engine);
        drawn[static_cast<std::size_t>(j)] = field[static_cast<std::size_t>(at)];
        field[static_cast<std::size_t>(at)] = field[static_cast<std::size_t>(last)];
    }
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

void writeRandomDraws(const GenerationParams& params, CombinationWriter& writer,
                      const ProgressCallback& progress)
{
    if (params.ballCount < 6 || params.ballCount > kMaxBallCount) {
        throw Failure("The game's ball count is out of range.");
    }
    RandomEngine engine = clockSeededEngine();
    const auto m = static_cast<std::uint64_t>(std::max(params.drawCount, 0));
    ProgressMeter meter(progress, m);
    for (std::uint64_t i = 1; i <= m; ++i) {
        writer.write(uniformCombination(params.ballCount, engine));
        meter.report(i);
    }
}

/// m distinct 0-based positions out of 0..total-1, each set equally likely, ascending (Floyd's method).
std::vector<std::uint64_t> distinctPositions(std::uint64_t m, std::uint64_t total, RandomEngine& engine)
{
    std::unordered_set<std::uint64_t> chosen;
    chosen.reserve(static_cast<std::size_t>(m));
    for (std::uint64_t j = total - m; j < total; ++j) {
        std::uniform_int_distribution<std::uint64_t> pick(0, j);
        const std::uint64_t candidate = pick(engine);
        if (!chosen.insert(candidate).second) {
            chosen.insert(j);
        }
    }
    std::vector<std::uint64_t> positions(chosen.begin(), chosen.end());
    std::sort(positions.begin(), positions.end());
    return positions;
}

void writeSample(const GenerationParams& params, CombinationWriter& writer, const ProgressCallback& progress)
{
    // The current result may be one of another game, since it stays on show across a game switch.
    CombinationReader source(params.currentResult, kMaxBallCount);
    const auto m = static_cast<std::uint64_t>(std::max(params.drawCount, 0));
    const std::uint64_t total = source.recordCount();
    if (m > total) {
        throw Failure(std::string(kResultTooSmallMessage));
    }
    RandomEngine engine = clockSeededEngine();
    const std::vector<std::uint64_t> positions = distinctPositions(m, total, engine);

    // Positions are read block by block, so a dense sample streams and a sparse one seeks.
    constexpr std::uint64_t kBlockRecords = 4096;
    std::vector<Combination> block(kBlockRecords);
    std::uint64_t blockStart = 0;
    std::uint64_t blockLength = 0;
    ProgressMeter meter(progress, m);
    std::uint64_t done = 0;
    for (const std::uint64_t position : positions) {
        if (position < blockStart || position >= blockStart + blockLength) {
            blockStart = position - position % kBlockRecords;
            source.seek(blockStart);
            blockLength = source.read(block);
            if (position >= blockStart + blockLength) {
                throw Failure("The current result ended early: " + params.currentResult.string());
            }
        }
        writer.write(block[static_cast<std::size_t>(position - blockStart)]);
        meter.report(++done);
    }
}

bool poolIsValid(const GenerationParams& params)
{
    const int limit = params.ballCount > 0 ? std::min(params.ballCount, kMaxBallCount) : kMaxBallCount;
    for (std::size_t i = 0; i < params.pool.size(); ++i) {
        const int number = params.pool[i];
        if (number < 1 || number > limit || (i > 0 && number <= params.pool[i - 1])) {
            return false;
        }
    }
    return true;
}

} // namespace

Expected<void> checkSelection(const GenerationParams& params)
{
    const int k = static_cast<int>(params.pool.size());
    if (k < 7 && params.mode != SelectionMode::RandomDraws) {
        return Failure(std::string(kPoolTooSmallMessage));
    }
    if (params.inResults && params.drawCount >= 0 &&
        static_cast<std::uint64_t>(params.drawCount) > params.shownCount) {
        return Failure(std::string(kResultTooSmallMessage));
    }
    if (params.mode == SelectionMode::Wheel && (k < kWheelMinPool || k > kWheelMaxPool)) {
        return Failure(std::string(kWheelPoolMessage));
    }
    if (!poolIsValid(params)) {
        return Failure("The pool must hold distinct ascending numbers of the game.");
    }
    return {};
}

std::uint64_t generateCombinations(const GenerationParams& params, const ProgressCallback& progress)
{
    CombinationWriter writer(params.target);
    switch (params.mode) {
    case SelectionMode::All:
    case SelectionMode::Random:
        writeEnumeration(params, writer, progress);
        break;
    case SelectionMode::GoldenNum:
        if (params.golden.empty()) {
            writeEnumeration(params, writer, progress);
        } else {
            writeGolden(params, writer, progress);
        }
        break;
    case SelectionMode::RandomDraws:
        if (params.inResults) {
            writeSample(params, writer, progress);
        } else {
            writeRandomDraws(params, writer, progress);
        }
        break;
    case SelectionMode::Wheel:
        writeWheel(params, writer, progress);
        break;
    }
    writer.commit();
    return writer.count();
}

} // namespace kw::filtration
