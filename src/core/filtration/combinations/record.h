#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/model/combination.h"
#include "core/model/draw.h"

#include <cstdint>

namespace kw::filtration {

/// One record of a result as its numbers: the k main numbers ascending, then the s numbers of the
/// game's second drum ascending (none without one). What a result page, a text line and a ticket
/// hold for a game of any shape; held in place, so it never allocates.
struct Record {
    MainNumbers numbers{};
    SecondNumbers second{};

    /// A six-number record.
    static Record of(const Combination& six) { return {MainNumbers(six), {}}; }
    /// The record whose bytes a combination file of that layout holds at `bytes`.
    static Record load(const std::uint8_t* bytes, const RecordLayout& layout);
    /// Writes the bytes of the record, main numbers then second drum, to `bytes`.
    void store(std::uint8_t* bytes) const;

    bool operator==(const Record&) const = default;
};

} // namespace kw::filtration
