#include "core/filtration/design/universecoverage.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/record.h"
#include "core/filtration/design/subsetmasks.h"
#include "core/model/failure.h"

#include <bit>
#include <stdexcept>

namespace kw::filtration {

namespace {

std::size_t slotOf(int size)
{
    return static_cast<std::size_t>(size - UniverseCoverage::kSmallestMatch);
}

} // namespace

UniverseCoverage::UniverseCoverage(DrawUniverse universe) : m_universe(std::move(universe))
{
    checkDrawUniverse(m_universe).value();
    const int n = static_cast<int>(m_universe.pool.size());
    for (int size = kSmallestMatch; size <= m_universe.mainCount; ++size) {
        m_marked[slotOf(size)].assign(subsetmasks::binomial(n, size) / 64 + 1, 0);
    }
}

void UniverseCoverage::mark(const MainNumbers& ticket)
{
    const std::uint64_t positions = m_universe.positionsOf(ticket);
    for (int size = kSmallestMatch; size <= std::min(std::popcount(positions), m_universe.mainCount);
         ++size) {
        std::vector<std::uint64_t>& bits = m_marked[slotOf(size)];
        subsetmasks::forEachChoice(positions, size, 0, [&bits](std::uint64_t subset) {
            const std::uint32_t rank = subsetmasks::rank(subset);
            bits[rank >> 6] |= std::uint64_t{1} << (rank & 63);
        });
    }
}

void UniverseCoverage::mark(std::span<const MainNumbers> tickets)
{
    for (const MainNumbers& ticket : tickets) {
        mark(ticket);
    }
}

bool UniverseCoverage::holdsMarked(std::uint64_t draw, int size) const
{
    const std::vector<std::uint64_t>& bits = m_marked[slotOf(size)];
    bool found = false;
    subsetmasks::forEachChoice(draw, size, 0, [&](std::uint64_t subset) {
        const std::uint32_t rank = subsetmasks::rank(subset);
        found = found || ((bits[rank >> 6] >> (rank & 63)) & 1U) != 0;
    });
    return found;
}

int UniverseCoverage::bestMatch(std::uint64_t draw) const
{
    for (int size = m_universe.mainCount; size >= kSmallestMatch; --size) {
        if (holdsMarked(draw, size)) {
            return size;
        }
    }
    return 0;
}

CoverageTable UniverseCoverage::count() const
{
    CoverageTable table;
    table.mainCount = m_universe.mainCount;
    forEachUniverseDraw(m_universe, [&](const MainNumbers&, std::uint64_t draw) {
        ++table.draws;
        const int best = bestMatch(draw);
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            table.covered[row] += best >= table.match(row) ? 1 : 0;
        }
    });
    return table;
}

std::uint64_t UniverseCoverage::forEachUncovered(int match,
                                                 const std::function<void(const MainNumbers&)>& visit) const
{
    if (match < kSmallestMatch || match > m_universe.mainCount) {
        throw Failure("a match of 3 to " + std::to_string(m_universe.mainCount) + " numbers is needed");
    }
    std::uint64_t uncovered = 0;
    forEachUniverseDraw(m_universe, [&](const MainNumbers& numbers, std::uint64_t draw) {
        if (!holdsMarked(draw, match)) {
            ++uncovered;
            if (visit) {
                visit(numbers);
            }
        }
    });
    return uncovered;
}

void markResult(UniverseCoverage& coverage, const std::filesystem::path& combinations,
                const RecordLayout& layout)
{
    constexpr std::size_t kBlockRecords = 1 << 16;
    CombinationReader reader(combinations, layout);
    std::vector<std::uint8_t> block(kBlockRecords * layout.size());
    for (std::size_t read = reader.readBytes(block.data(), kBlockRecords); read > 0;
         read = reader.readBytes(block.data(), kBlockRecords)) {
        for (std::size_t i = 0; i < read; ++i) {
            coverage.mark(Record::load(block.data() + i * layout.size(), layout).numbers);
        }
    }
}

} // namespace kw::filtration
