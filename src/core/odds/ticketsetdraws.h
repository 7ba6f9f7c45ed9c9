#pragma once

#include "core/filtration/progress.h"
#include "core/odds/drawshape.h"
#include "core/tickets/prizetier.h"

#include <span>

namespace kw::odds {

/// One ticket as number masks: k main numbers of 1..N and, in a game with a second drum, s of 1..M.
struct PlayedTicket {
    WideMask main = 0;
    WideMask second = 0;
};

/// The most main draws, C(N, k), over which drawsWinningAny counts.
inline constexpr DrawCount kMostMainDrawsCounted = 700'000'000;

/// The draws of the shape (all of shape.allDraws()) in which at least one of the tickets is in some
/// tier of the list: counted exactly, over every main draw with every outcome of the bonus numbers
/// and the second drum, on every core (`threads` of them; 0 for all the process may use). Throws
/// Failure for a shape requireCountableShape refuses, for C(N, k) above kMostMainDrawsCounted and
/// for a ticket that is not k numbers of 1..N and s of 1..M.
DrawCount drawsWinningAny(const DrawShape& shape, const tickets::TierList& tiers,
                          std::span<const PlayedTicket> tickets,
                          const filtration::ProgressCallback& progress = {}, unsigned threads = 0);

} // namespace kw::odds
