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

/// One pick of the second pool: its s numbers, ascending.
using SecondPick = std::array<std::uint8_t, kMaxSecondCount>;

/// Every s-number set of the second pool in lexicographic order; without a second drum one empty set,
/// so that every main combination is written once.
std::vector<SecondPick> secondPicks(const SecondDrumSelection& second)
{
    std::vector<SecondPick> picks;
    if (second.count == 0) {
        picks.push_back({});
        return picks;
    }
    const std::vector<int>& pool = second.pool;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (second.count == 1) {
            picks.push_back({static_cast<std::uint8_t>(pool[i]), 0});
            continue;
        }
        for (std::size_t j = i + 1; j < pool.size(); ++j) {
            picks.push_back({static_cast<std::uint8_t>(pool[i]), static_cast<std::uint8_t>(pool[j])});
        }
    }
    return picks;
}

/// Writes the main combinations of a selection, each of Main numbers, with the picks of the second
/// pool (Second numbers each) joined to them as the selection's mode says.
template <int Main, int Second> class RecordJoiner {
public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Main + Second);

    RecordJoiner(CombinationWriter& writer, const SecondDrumSelection& second)
        : m_writer(writer), m_picks(secondPicks(second)), m_mode(second.mode), m_engine(clockSeededEngine()),
          m_choose(0, m_picks.size() - 1)
    {
    }

    std::size_t pickCount() const { return m_picks.size(); }

    /// Writes the records of one main combination: its numbers from `numbers` on.
    void add(const std::uint8_t* numbers)
    {
        if (Second == 0 || m_mode == SecondDrumMode::Every) {
            for (const SecondPick& pick : m_picks) {
                write(numbers, pick);
            }
            return;
        }
        write(numbers, m_picks[nextPick()]);
    }

    /// The pick of the next main combination in Cycle and Random.
    std::size_t nextPick()
    {
        if (m_mode == SecondDrumMode::Random) {
            return m_choose(m_engine);
        }
        const std::size_t pick = m_cycle;
        m_cycle = m_cycle + 1 == m_picks.size() ? 0 : m_cycle + 1;
        return pick;
    }

    SecondDrumMode mode() const { return m_mode; }
    const SecondPick& pick(std::size_t index) const { return m_picks[index]; }

private:
    void write(const std::uint8_t* numbers, const SecondPick& pick)
    {
        std::array<std::uint8_t, kSize> record;
        std::copy_n(numbers, Main, record.begin());
        std::copy_n(pick.begin(), Second, record.begin() + Main);
        m_writer.writeBytes(record.data());
    }

    CombinationWriter& m_writer;
    std::vector<SecondPick> m_picks;
    SecondDrumMode m_mode;
    std::size_t m_cycle = 0;
    RandomEngine m_engine;
    std::uniform_int_distribution<std::size_t> m_choose;
};

/// Every combination of the pool, written a run of last numbers at a time straight into the writer's
/// block: the one mode that can produce hundreds of millions of records, so it gets its own loop. A
/// record's main numbers are stored with one eight-byte write, the second drum's pick after them.
template <int Main, int Second>
void writeEnumeration(const GenerationParams& params, RecordJoiner<Main, Second>& joiner,
                      CombinationWriter& writer, const ProgressCallback& progress)
{
    static_assert(std::endian::native == std::endian::little, "records are stored as little-endian words");
    constexpr std::size_t kSize = static_cast<std::size_t>(Main + Second);
    const SubsetEnumerator<Main> combinations(params.pool);
    ProgressMeter meter(progress, combinations.count());
    // Each pool number placed as the last main number of a record.
    std::array<std::uint64_t, SubsetEnumerator<Main>::kMaxPool> last{};
    for (std::size_t i = 0; i < combinations.poolSize(); ++i) {
        last[i] = static_cast<std::uint64_t>(combinations.number(i)) << (8 * (Main - 1));
    }
    const bool every = Second == 0 || joiner.mode() == SecondDrumMode::Every;
    const std::size_t perCombination = every ? joiner.pickCount() : 1;
    std::uint64_t enumerated = 0;
    combinations.forEachRun([&](const auto& head, std::size_t begin, std::size_t end) {
        std::uint64_t fixed = 0; // the Main - 1 fixed numbers
        std::memcpy(&fixed, head.data(), Main - 1);
        const std::size_t run = end - begin;
        std::uint8_t* out = writer.claim(run * perCombination);
        const std::uint64_t* lastNumber = last.data() + begin;
        for (std::size_t j = 0; j < run; ++j) {
            const std::uint64_t record = fixed | lastNumber[j];
            if constexpr (Second == 0) {
                std::memcpy(out, &record, sizeof record);
                out += kSize;
            } else if (every) {
                for (std::size_t p = 0; p < perCombination; ++p) {
                    std::memcpy(out, &record, sizeof record);
                    std::memcpy(out + Main, joiner.pick(p).data(), Second);
                    out += kSize;
                }
            } else {
                std::memcpy(out, &record, sizeof record);
                std::memcpy(out + Main, joiner.pick(joiner.nextPick()).data(), Second);
                out += kSize;
            }
        }
        writer.release(run * perCombination);
        enumerated += run;
        meter.report(enumerated);
    });
}

template <int Main, int Second>
void writeGolden(const GenerationParams& params, RecordJoiner<Main, Second>& joiner,
                 const ProgressCallback& progress)
{
    const GoldenCondition& condition = params.golden;
    const SubsetEnumerator<Main> combinations(params.pool);
    ProgressMeter meter(progress, combinations.count());
    combinations.forEach(
        [&](const auto& c) {
            if (condition.matches(c)) {
                joiner.add(c.data());
            }
        },
        [&meter](std::uint64_t enumerated) { meter.report(enumerated); });
}

template <int Main, int Second>
void writeWheel(const GenerationParams& params, RecordJoiner<Main, Second>& joiner,
                const ProgressCallback& progress)
{
    const int k = static_cast<int>(params.pool.size());
    ProgressMeter meter(progress, params.wheelItems.size());
    std::uint64_t done = 0;
    for (const std::string& item : params.wheelItems) {
        const std::optional<WheelTicket> positions = parseWheelItem(item, k, Main);
        if (!positions) {
            throw Failure("The wheel table holds an invalid row: " + item);
        }
        std::array<std::uint8_t, Main> record{};
        for (std::size_t e = 0; e < record.size(); ++e) {
            record[e] = static_cast<std::uint8_t>(params.pool[(*positions)[e] - 1u]);
        }
        joiner.add(record.data());
        meter.report(++done);
    }
}

/// Main numbers drawn uniformly from 1..ballCount, ascending.
template <int Main> std::array<std::uint8_t, Main> uniformCombination(int ballCount, RandomEngine& engine)
{
    std::array<std::uint8_t, kMaxDrumBallCount> field{};
    std::iota(field.begin(), field.begin() + ballCount, std::uint8_t{1});
    std::array<std::uint8_t, Main> drawn{};
    for (int j = 0; j < Main; ++j) {
        const int last = ballCount - 1 - j;
        std::uniform_int_distribution<int> pick(0, last);
        const int at = pick(engine);
        drawn[static_cast<std::size_t>(j)] = field[static_cast<std::size_t>(at)];
        field[static_cast<std::size_t>(at)] = field[static_cast<std::size_t>(last)];
    }
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

template <int Main, int Second>
void writeRandomDraws(const GenerationParams& params, RecordJoiner<Main, Second>& joiner,
                      const ProgressCallback& progress)
{
    if (params.ballCount < minBallCount(Main) || params.ballCount > kMaxDrumBallCount) {
        throw Failure("The game's ball count is out of range.");
    }
    RandomEngine engine = clockSeededEngine();
    const auto m = static_cast<std::uint64_t>(std::max(params.drawCount, 0));
    ProgressMeter meter(progress, m);
    for (std::uint64_t i = 1; i <= m; ++i) {
        joiner.add(uniformCombination<Main>(params.ballCount, engine).data());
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
    // The current result may be one of another game of the same layout, since it stays on show across
    // a game switch.
    const RecordLayout layout = params.layout().ofAnyGame();
    CombinationReader source(params.currentResult, layout);
    const auto m = static_cast<std::uint64_t>(std::max(params.drawCount, 0));
    const std::uint64_t total = source.recordCount();
    if (m > total) {
        throw Failure(WindowText(kResultTooSmallText));
    }
    RandomEngine engine = clockSeededEngine();
    const std::vector<std::uint64_t> positions = distinctPositions(m, total, engine);

    // Positions are read block by block, so a dense sample streams and a sparse one seeks.
    constexpr std::uint64_t kBlockRecords = 4096;
    const std::size_t size = layout.size();
    std::vector<std::uint8_t> block(kBlockRecords * size);
    std::uint64_t blockStart = 0;
    std::uint64_t blockLength = 0;
    ProgressMeter meter(progress, m);
    std::uint64_t done = 0;
    for (const std::uint64_t position : positions) {
        if (position < blockStart || position >= blockStart + blockLength) {
            blockStart = position - position % kBlockRecords;
            source.seek(blockStart);
            blockLength = source.readBytes(block.data(), kBlockRecords);
            if (position >= blockStart + blockLength) {
                throw Failure("The current result ended early: " + params.currentResult.string());
            }
        }
        writer.writeBytes(block.data() + static_cast<std::size_t>(position - blockStart) * size);
        meter.report(++done);
    }
}

template <int Main, int Second>
void writeRecords(const GenerationParams& params, CombinationWriter& writer, const ProgressCallback& progress)
{
    RecordJoiner<Main, Second> joiner(writer, params.second);
    switch (params.mode) {
    case SelectionMode::All:
    case SelectionMode::Random:
        writeEnumeration(params, joiner, writer, progress);
        break;
    case SelectionMode::GoldenNum:
        if (params.golden.empty()) {
            writeEnumeration(params, joiner, writer, progress);
        } else {
            writeGolden(params, joiner, progress);
        }
        break;
    case SelectionMode::RandomDraws:
        if (params.inResults) {
            writeSample(params, writer, progress);
        } else {
            writeRandomDraws(params, joiner, progress);
        }
        break;
    case SelectionMode::Wheel:
        writeWheel(params, joiner, progress);
        break;
    }
}

/// Whether the numbers are ascending and distinct, each 1..limit.
bool isAscendingWithin(const std::vector<int>& numbers, int limit)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        if (number < 1 || number > limit || (i > 0 && number <= numbers[i - 1])) {
            return false;
        }
    }
    return true;
}

bool poolIsValid(const GenerationParams& params)
{
    const int limit = params.ballCount > 0 ? std::min(params.ballCount, kMaxDrumBallCount) : kMaxBallCount;
    return isAscendingWithin(params.pool, limit);
}

} // namespace

WindowText poolTooSmallText(int mainCount)
{
    return {KW_TRANSLATE_NOOP("Selection", "The count of selected numbers shouldn't be less than %1. "),
            {std::to_string(mainCount + 1)}};
}

WindowText wheelPoolText(int mainCount)
{
    return {KW_TRANSLATE_NOOP("Selection", "Please select %1-%2 numbers when using a wheel."),
            {std::to_string(smallestWheelPool(mainCount)), std::to_string(largestWheelPool(mainCount))}};
}

std::string wheelPoolMessage(int mainCount)
{
    return wheelPoolText(mainCount).english();
}

std::string poolTooSmallMessage(int mainCount)
{
    return poolTooSmallText(mainCount).english();
}

WindowText secondPoolTooSmallText(int secondCount)
{
    return {KW_TRANSLATE_NOOP("Selection",
                              "The count of selected numbers of the second drum shouldn't be less than %1."),
            {std::to_string(secondCount)}};
}

RecordLayout GenerationParams::layout() const
{
    return {mainCount, ballCount, second.count, second.count > 0 ? second.ballCount : 0};
}

Expected<void> checkSelection(const GenerationParams& params)
{
    const int k = static_cast<int>(params.pool.size());
    if (k < params.mainCount + 1 && params.mode != SelectionMode::RandomDraws) {
        return Failure(poolTooSmallText(params.mainCount));
    }
    if (params.inResults && params.drawCount >= 0 &&
        static_cast<std::uint64_t>(params.drawCount) > params.shownCount) {
        return Failure(WindowText(kResultTooSmallText));
    }
    if (params.mode == SelectionMode::Wheel &&
        (k < smallestWheelPool(params.mainCount) || k > largestWheelPool(params.mainCount))) {
        return Failure(wheelPoolText(params.mainCount));
    }
    if (!poolIsValid(params)) {
        return Failure("The pool must hold distinct ascending numbers of the game.");
    }
    const SecondDrumSelection& second = params.second;
    if (second.count > 0 && !params.inResults) {
        if (static_cast<int>(second.pool.size()) < second.count) {
            return Failure(secondPoolTooSmallText(second.count));
        }
        if (!isAscendingWithin(second.pool, second.ballCount)) {
            return Failure("The second pool must hold distinct ascending numbers of the second drum.");
        }
    }
    return {};
}

std::uint64_t generateCombinations(const GenerationParams& params, const ProgressCallback& progress)
{
    const RecordLayout layout = params.layout();
    CombinationWriter writer(params.target, layout.size());
    withRecordCounts(layout,
                     [&]<int Main, int Second>() { writeRecords<Main, Second>(params, writer, progress); });
    writer.commit();
    return writer.count();
}

} // namespace kw::filtration
