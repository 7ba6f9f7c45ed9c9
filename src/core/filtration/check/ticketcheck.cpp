#include "core/filtration/check/ticketcheck.h"

#include "core/cpu/cpufeatures.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/metrics/fastmetrics.h"

namespace kw::filtration {

namespace {

/// One block's tallies, by draw: the hit counts and the block's best ticket.
struct BlockTally {
    std::vector<std::uint64_t> masks;
    std::vector<DrawCheck> draws;
};

/// The hits of one draw over a block of ticket masks, and the block's best ticket.
template <typename Count>
inline void tallyDraw(const std::vector<std::uint64_t>& masks, std::uint64_t drawn, DrawCheck& into,
                      Count count)
{
    into.bestHits = -1;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const int hits = count(masks[i] & drawn);
        ++into.hits[static_cast<std::size_t>(hits)];
        if (hits > into.bestHits) {
            into.bestHits = hits;
            into.bestTicket = i; // within the block, made absolute when consumed
        }
    }
}

void tallyDrawPortable(const std::vector<std::uint64_t>& masks, std::uint64_t drawn, DrawCheck& into)
{
    tallyDraw(masks, drawn, into, [](std::uint64_t x) { return metrics::fast::bitCount(x); });
}

#if KW_X86_VECTORS
// The same loop with the processor's population count, for the processors that have one (nearly all
// in use); the default x86-64 target may not assume it.
KW_POPCNT_CODE void tallyDrawPopcnt(const std::vector<std::uint64_t>& masks, std::uint64_t drawn,
                                    DrawCheck& into)
{
    tallyDraw(masks, drawn, into, [](std::uint64_t x) { return __builtin_popcountll(x); });
}

void tallyDrawFast(const std::vector<std::uint64_t>& masks, std::uint64_t drawn, DrawCheck& into)
{
    cpu::choose(cpu::Feature::Popcnt, tallyDrawPopcnt, tallyDrawPortable)(masks, drawn, into);
}
#else
const auto tallyDrawFast = tallyDrawPortable;
#endif

} // namespace

std::uint64_t TicketCheck::total(int matches) const
{
    std::uint64_t sum = 0;
    for (const DrawCheck& check : draws) {
        sum += check.hits[static_cast<std::size_t>(matches)];
    }
    return sum;
}

TicketCheck checkTickets(const std::filesystem::path& combinationFile, int ballCount, const DrawList& draws,
                         const ProgressCallback& progress, unsigned threads)
{
    TicketCheck check;
    std::vector<std::uint64_t> drawMasks;
    for (const Draw& draw : draws) {
        check.draws.push_back({draw, {}, 0, 0, {}});
        drawMasks.push_back(metrics::fast::numberMask(sixNumbers(draw)));
    }
    ProgressMeter meter(progress, CombinationReader::recordCountOf(combinationFile));
    std::uint64_t done = 0;
    OrderedBlocks<BlockTally>::run(
        combinationFile, ballCount, threads == 0 ? passThreads() : threads,
        [&drawMasks](std::span<const Combination> block, BlockTally& tally) {
            tally.masks.resize(block.size());
            for (std::size_t i = 0; i < block.size(); ++i) {
                tally.masks[i] = metrics::fast::numberMask(block[i]);
            }
            tally.draws.assign(drawMasks.size(), DrawCheck{});
            for (std::size_t d = 0; d < drawMasks.size(); ++d) {
                DrawCheck& into = tally.draws[d];
                tallyDrawFast(tally.masks, drawMasks[d], into);
                into.bestNumbers = block[static_cast<std::size_t>(into.bestTicket)];
            }
        },
        [&](BlockTally& tally, std::span<const Combination> block) {
            for (std::size_t d = 0; d < tally.draws.size(); ++d) {
                const DrawCheck& from = tally.draws[d];
                DrawCheck& into = check.draws[d];
                for (std::size_t m = 0; m < into.hits.size(); ++m) {
                    into.hits[m] += from.hits[m];
                }
                // Blocks come in file order, so an earlier ticket keeps its place on a tie.
                if (from.bestHits > into.bestHits || (done == 0 && from.bestHits >= 0)) {
                    into.bestHits = from.bestHits;
                    into.bestTicket = done + from.bestTicket + 1;
                    into.bestNumbers = from.bestNumbers;
                }
            }
            done += block.size();
            meter.report(done);
        });
    check.tickets = done;
    return check;
}

} // namespace kw::filtration
