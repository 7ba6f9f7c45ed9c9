#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/metrics/fastmetrics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace kw::filtration {

/// The records a filter pass reads, as the engine's code is made for them: Main numbers, then Second
/// numbers of a second drum, and whether the main numbers reach above 63 (Wide), so that their masks
/// and the tables a number looks up take two words or 128 entries. The filter's rows read the main
/// numbers; the Second Drum row the others. Every part of the engine is a template of its shape;
/// SixNumberShape, the records of every game of at most 60 numbers, is the one it has always had.
template <int Main, int Second, bool Wide> struct FilterShape {
    static_assert(Main >= kMinMainCount && Main <= kMaxMainCount && Second >= 0 && Second <= kMaxSecondCount);
    static constexpr int kMain = Main;
    static constexpr int kSecond = Second;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Main + Second);
    static constexpr bool kWide = Wide;
    /// The numbers below which every main number lies, and the entries of a table looked up by one.
    static constexpr std::size_t kNumbers = Wide ? 128 : 64;

    /// A record as the file holds it.
    using Record = std::array<std::uint8_t, kSize>;
    /// The main numbers of a draw, as the Delete Past Num rows compare them.
    using Numbers = std::array<std::uint8_t, static_cast<std::size_t>(Main)>;
    using Probe = std::conditional_t<Main == 6 && !Wide, metrics::fast::Probe,
                                     metrics::fast::ProbeOf<metrics::fast::ProbeShape<Main, Wide>>>;
    using Mask = typename Probe::Mask;
};

using SixNumberShape = FilterShape<6, 0, false>;
static_assert(std::is_same_v<SixNumberShape::Record, Combination>);

/// Whether the main numbers of a game of ballCount numbers take masks of two words.
constexpr bool needsWideMasks(int ballCount)
{
    return ballCount > 63;
}

/// Calls visit.template operator()<Shape>() with the shape of the records of a layout and returns what
/// it returns.
template <typename Visit> decltype(auto) withFilterShape(const RecordLayout& layout, Visit&& visit)
{
    const bool wide = needsWideMasks(layout.mainLargest);
    return withRecordCounts(layout, [&]<int Main, int Second>() -> decltype(auto) {
        return wide ? visit.template operator()<FilterShape<Main, Second, true>>()
                    : visit.template operator()<FilterShape<Main, Second, false>>();
    });
}

/// The same for records of the main numbers alone of a game of k numbers of 1..N: a shape without a
/// second drum.
template <typename Visit> decltype(auto) withMainFilterShape(int mainCount, int ballCount, Visit&& visit)
{
    const bool wide = needsWideMasks(ballCount);
    const auto pick = [&]<int Main>() -> decltype(auto) {
        return wide ? visit.template operator()<FilterShape<Main, 0, true>>()
                    : visit.template operator()<FilterShape<Main, 0, false>>();
    };
    switch (mainCount) {
    case 5:
        return pick.template operator()<5>();
    case 6:
        return pick.template operator()<6>();
    case 7:
        return pick.template operator()<7>();
    }
    throw std::logic_error("a game of other than five, six or seven numbers");
}

/// Lists every shape for a macro X(Main, Second, Wide): where the engine's templates are made.
#define KW_FOR_EACH_FILTER_SHAPE(X)                                                                          \
    X(5, 0, false)                                                                                           \
    X(5, 0, true)                                                                                            \
    X(5, 1, false)                                                                                           \
    X(5, 1, true)                                                                                            \
    X(5, 2, false)                                                                                           \
    X(5, 2, true)                                                                                            \
    X(6, 0, false)                                                                                           \
    X(6, 0, true)                                                                                            \
    X(6, 1, false)                                                                                           \
    X(6, 1, true)                                                                                            \
    X(6, 2, false)                                                                                           \
    X(6, 2, true)                                                                                            \
    X(7, 0, false)                                                                                           \
    X(7, 0, true)                                                                                            \
    X(7, 1, false)                                                                                           \
    X(7, 1, true)                                                                                            \
    X(7, 2, false)                                                                                           \
    X(7, 2, true)

} // namespace kw::filtration
