#include "core/filtration/wheels/subsetindex.h"

#include "core/metrics/binomial.h"
#include "core/model/failure.h"

#include <stdexcept>
#include <string>

namespace kw::filtration {

SubsetIndex::SubsetIndex(int subsetSize, int poolSize, int guarantee)
    : m_subsetSize(subsetSize), m_poolSize(poolSize), m_guarantee(guarantee)
{
    if (subsetSize < kMinSubsetSize || subsetSize > kMaxSubsetSize) {
        throw Failure("subset size outside 5..7");
    }
    if (poolSize < subsetSize || poolSize > kMaxPoolSize) {
        throw Failure("pool size outside " + std::to_string(subsetSize) + "..64");
    }
    if (guarantee < kMinGuarantee || guarantee >= subsetSize) {
        throw Failure("guarantee outside 2.." + std::to_string(subsetSize - 1));
    }
    for (int n = 0; n <= kMaxPoolSize; ++n) {
        for (int j = 0; j <= kMaxSubsetSize; ++j) {
            m_binomial[n][j] = static_cast<std::uint32_t>(metrics::binomial(n, j));
        }
    }
    m_count = m_binomial[poolSize][subsetSize];
    for (int shared = guarantee; shared <= subsetSize; ++shared) {
        m_ballSize += static_cast<int>(metrics::binomial(subsetSize, shared) *
                                       metrics::binomial(poolSize - subsetSize, subsetSize - shared));
    }
    m_poolBits = poolSize == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << poolSize) - 1;
}

std::uint32_t SubsetIndex::rank(const Subset& subset) const
{
    std::uint32_t r = 0;
    for (int i = 0; i < m_subsetSize; ++i) {
        r += binomial(subset[i] - 1, i + 1);
    }
    return r;
}

SubsetIndex::Subset SubsetIndex::unrank(std::uint32_t rank) const
{
    std::array<std::uint8_t, kMaxSubsetSize> positions{};
    int a = m_poolSize - 1;
    for (int i = m_subsetSize - 1; i >= 0; --i) {
        while (binomial(a, i + 1) > rank) {
            --a;
        }
        positions[i] = static_cast<std::uint8_t>(a + 1);
        rank -= binomial(a, i + 1);
        --a;
    }
    Subset subset;
    for (int i = 0; i < m_subsetSize; ++i) {
        subset.push_back(positions[i]);
    }
    return subset;
}

std::uint64_t SubsetIndex::mask(const Subset& subset)
{
    std::uint64_t bits = 0;
    for (std::uint8_t p : subset) {
        bits |= std::uint64_t{1} << (p - 1);
    }
    return bits;
}

} // namespace kw::filtration
