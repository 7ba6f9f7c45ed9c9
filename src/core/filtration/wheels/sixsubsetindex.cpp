#include "core/filtration/wheels/sixsubsetindex.h"

#include "core/metrics/binomial.h"
#include "core/model/failure.h"

#include <stdexcept>

namespace kw::filtration {

SixSubsetIndex::SixSubsetIndex(int poolSize, int guarantee) : m_poolSize(poolSize), m_guarantee(guarantee)
{
    if (poolSize < kMinPoolSize || poolSize > kMaxPoolSize) {
        throw Failure("pool size outside 6..64");
    }
    if (guarantee < kMinGuarantee || guarantee > kMaxGuarantee) {
        throw Failure("guarantee outside 3..5");
    }
    for (int n = 0; n <= kMaxPoolSize; ++n) {
        for (int j = 0; j < 8; ++j) {
            m_binomial[n][j] = static_cast<std::uint32_t>(metrics::binomial(n, j));
        }
    }
    m_count = m_binomial[poolSize][6];
    for (int shared = guarantee; shared <= 6; ++shared) {
        m_ballSize +=
            static_cast<int>(metrics::binomial(6, shared) * metrics::binomial(poolSize - 6, 6 - shared));
    }
    m_poolBits = poolSize == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << poolSize) - 1;
}

std::uint32_t SixSubsetIndex::rank(const Subset& subset) const
{
    std::uint32_t r = 0;
    for (int i = 0; i < 6; ++i) {
        r += binomial(subset[i] - 1, i + 1);
    }
    return r;
}

SixSubsetIndex::Subset SixSubsetIndex::unrank(std::uint32_t rank) const
{
    Subset subset{};
    int a = m_poolSize - 1;
    for (int i = 5; i >= 0; --i) {
        while (binomial(a, i + 1) > rank) {
            --a;
        }
        subset[i] = static_cast<std::uint8_t>(a + 1);
        rank -= binomial(a, i + 1);
        --a;
    }
    return subset;
}

std::uint64_t SixSubsetIndex::mask(const Subset& subset)
{
    std::uint64_t bits = 0;
    for (std::uint8_t p : subset) {
        bits |= std::uint64_t{1} << (p - 1);
    }
    return bits;
}

} // namespace kw::filtration
