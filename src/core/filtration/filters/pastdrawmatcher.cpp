#include "core/filtration/filters/pastdrawmatcher.h"

#include <algorithm>

namespace kw::filtration {

template <int Count>
PastDrawMatcherOf<Count>::PastDrawMatcherOf(std::span<const Numbers> newestFirst,
                                            const std::array<int, 4>& windows)
{
    const int draws = std::min<int>(static_cast<int>(newestFirst.size()), kMaxDraws);
    int longest = 0;
    for (const int window : windows) {
        longest = std::max(longest, std::min(window, draws));
    }
    m_words = (longest + 63) / 64;
    for (int j = 0; j < draws; ++j) {
        const std::uint64_t bit = std::uint64_t{1} << (j % 64);
        const auto word = static_cast<std::size_t>(j / 64);
        // A number listed twice in a damaged draw still counts once.
        for (const std::uint8_t number : newestFirst[static_cast<std::size_t>(j)]) {
            if (number >= 1) {
                m_holding[number][word] |= bit;
            }
        }
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (j < windows[i]) {
                m_window[i][word] |= bit;
            }
        }
    }
}

template class PastDrawMatcherOf<5>;
template class PastDrawMatcherOf<6>;
template class PastDrawMatcherOf<7>;

} // namespace kw::filtration
