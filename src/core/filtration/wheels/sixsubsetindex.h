#pragma once

#include <array>
#include <cstdint>

namespace kw::filtration {

/// Numbers the six-element subsets of the positions 1..k from 0 to C(k,6) - 1 (colexicographic
/// order), so that wheel checks and wheel searches can keep one counter per subset in a flat array.
/// A subset's ball is the subset itself and the 6(k-6) subsets sharing exactly five positions with
/// it: the draws a ticket wins five or six of.
class SixSubsetIndex {
public:
    /// Ascending positions 1..k.
    using Subset = std::array<std::uint8_t, 6>;

    static constexpr int kMinPoolSize = 6;
    /// Subsets are also handled as bit masks of 64 bits.
    static constexpr int kMaxPoolSize = 64;

    explicit SixSubsetIndex(int poolSize);

    int poolSize() const { return m_poolSize; }
    std::uint32_t count() const { return m_count; }
    int ballSize() const { return 1 + 6 * (m_poolSize - 6); }

    /// The subset must hold ascending positions within 1..k.
    std::uint32_t rank(const Subset& subset) const;
    Subset unrank(std::uint32_t rank) const;
    /// Bit p-1 set for every position p.
    static std::uint64_t mask(const Subset& subset);

    /// For two subsets as masks: at most `misses` positions of a are missing from b (one for a in the
    /// ball of b). Cheaper than counting bits on machines built without a population count instruction.
    template <int misses> static bool missesAtMost(std::uint64_t a, std::uint64_t b)
    {
        std::uint64_t apart = a & ~b;
        for (int i = 0; i < misses; ++i) {
            apart &= apart - 1;
        }
        return apart == 0;
    }

    /// Calls visit(rank, mask) for every subset of the ball of `subset`, the subset itself first.
    template <class Visit> void forEachInBall(const Subset& subset, Visit&& visit) const;

private:
    std::uint32_t binomial(int n, int j) const { return m_binomial[n][j]; }

    int m_poolSize = 0;
    std::uint32_t m_count = 0;
    std::array<std::array<std::uint32_t, 8>, kMaxPoolSize + 1> m_binomial{}; ///< C(n, j), j up to 7
};

template <class Visit> void SixSubsetIndex::forEachInBall(const Subset& subset, Visit&& visit) const
{
    std::array<int, 6> at{};
    std::uint64_t bits = 0;
    std::uint32_t self = 0;
    for (int i = 0; i < 6; ++i) {
        at[i] = subset[i] - 1;
        bits |= std::uint64_t{1} << at[i];
        self += binomial(at[i], i + 1);
    }
    visit(self, bits);

    for (int out = 0; out < 6; ++out) {
        // The neighbour keeps five positions and takes one new position y; its rank splits into the
        // kept positions below y, y itself and the kept positions above y (shifted up by one place).
        std::array<int, 5> kept{};
        for (int i = 0, j = 0; i < 6; ++i) {
            if (i != out) {
                kept[j++] = at[i];
            }
        }
        std::array<std::uint32_t, 6> below{};
        std::array<std::uint32_t, 6> above{};
        for (int q = 0; q < 5; ++q) {
            below[q + 1] = below[q] + binomial(kept[q], q + 1);
        }
        for (int q = 4; q >= 0; --q) {
            above[q] = above[q + 1] + binomial(kept[q], q + 2);
        }
        const std::uint64_t keptBits = bits & ~(std::uint64_t{1} << at[out]);
        int q = 0;
        for (int y = 0; y < m_poolSize; ++y) {
            if (q < 5 && kept[q] == y) {
                ++q;
                continue;
            }
            if (y == at[out]) {
                continue;
            }
            visit(below[q] + binomial(y, q + 1) + above[q], keptBits | (std::uint64_t{1} << y));
        }
    }
}

} // namespace kw::filtration
