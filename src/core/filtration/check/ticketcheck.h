#pragma once

#include "core/filtration/combinations/record.h"
#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/progress.h"
#include "core/model/draw.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kw::filtration {

/// How the tickets of a result did against one draw.
struct DrawCheck {
    Draw draw;
    /// hits[m]: the tickets with exactly m main numbers of the draw, m = 0..k.
    std::array<std::uint64_t, kMaxMainCount + 1> hits{};
    int bestHits = 0;             ///< the most numbers one ticket shares with the draw
    std::uint64_t bestTicket = 0; ///< the 1-based position of the first ticket with that many
    Record bestNumbers{};
};

struct TicketCheck {
    std::vector<DrawCheck> draws; ///< oldest first, as given
    std::uint64_t tickets = 0;    ///< records of the result
    int mainCount = 6;            ///< k: the main numbers of a ticket and a draw

    /// The sum over the draws of the tickets with exactly m numbers.
    std::uint64_t total(int matches) const;
};

/// Matches the main numbers of every record of a combination file of a layout against each draw's in
/// one pass over the file: each ticket's number mask against each draw's, on every core, the records
/// in blocks; the second drum's numbers take no part. Throws Failure when the file cannot be read and
/// RecordFileError when it holds anything but records of the layout (see CombinationReader).
TicketCheck checkTickets(const std::filesystem::path& combinationFile, const RecordLayout& layout,
                         const DrawList& draws, const ProgressCallback& progress = {}, unsigned threads = 0);
/// The same for the records of a six-number game of ballCount numbers.
inline TicketCheck checkTickets(const std::filesystem::path& combinationFile, int ballCount,
                                const DrawList& draws, const ProgressCallback& progress = {},
                                unsigned threads = 0)
{
    return checkTickets(combinationFile, RecordLayout::sixNumbers(ballCount), draws, progress, threads);
}

} // namespace kw::filtration
