#include "core/filtration/check/ticketcheck.h"

#include "core/cpu/cpufeatures.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/filtershape.h"
#include "core/metrics/fastmetrics.h"

namespace kw::filtration {

namespace {

/// One block's tallies, by draw: the hit counts and the block's best ticket.
template <typename Mask> struct BlockTally {
    std::vector<Mask> masks;
    std::vector<DrawCheck> draws;
};

/// The hits of one draw over a block of ticket masks, and the block's best ticket.
template <typename Mask, typename Count>
inline void tallyDraw(const std::vector<Mask>& masks, Mask drawn, DrawCheck& into, Count count)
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

template <typename Mask> void tallyDrawPortable(const std::vector<Mask>& masks, Mask drawn, DrawCheck& into)
{
    tallyDraw(masks, drawn, into, [](Mask x) { return metrics::fast::bitCount(x); });
}

#if KW_X86_VECTORS
// The same loop with the processor's population count, for the processors that have one (nearly all
// in use); the default x86-64 target may not assume it.
template <typename Mask>
KW_POPCNT_CODE void tallyDrawPopcnt(const std::vector<Mask>& masks, Mask drawn, DrawCheck& into)
{
    tallyDraw(masks, drawn, into, [](Mask x) {
        return __builtin_popcountll(static_cast<std::uint64_t>(x)) +
               (sizeof(Mask) > 8 ? __builtin_popcountll(static_cast<std::uint64_t>(x >> 32 >> 32)) : 0);
    });
}

template <typename Mask> void tallyDrawFast(const std::vector<Mask>& masks, Mask drawn, DrawCheck& into)
{
    cpu::choose(cpu::Feature::Popcnt, tallyDrawPopcnt<Mask>, tallyDrawPortable<Mask>)(masks, drawn, into);
}
#else
template <typename Mask> void tallyDrawFast(const std::vector<Mask>& masks, Mask drawn, DrawCheck& into)
{
    tallyDrawPortable(masks, drawn, into);
}
#endif

/// The mask of the first Count bytes of a record.
template <typename Mask, int Count, std::size_t Size>
Mask mainMask(const std::array<std::uint8_t, Size>& record)
{
    std::array<std::uint8_t, static_cast<std::size_t>(Count)> main;
    std::copy_n(record.begin(), Count, main.begin());
    return metrics::fast::maskOf<Mask>(main);
}

template <class Shape>
TicketCheck checkTicketsOf(const std::filesystem::path& combinationFile, const RecordLayout& layout,
                           const DrawList& draws, const ProgressCallback& progress, unsigned threads)
{
    using Mask = typename Shape::Mask;
    using Bytes = typename Shape::Record;
    constexpr int kMain = Shape::kMain;
    TicketCheck check;
    check.mainCount = kMain;
    std::vector<Mask> drawMasks;
    for (const Draw& draw : draws) {
        check.draws.push_back({draw, {}, 0, 0, {}});
        Mask drawn = 0;
        for (const std::uint8_t number : draw.numbers) {
            drawn |= Mask{1} << (number & (sizeof(Mask) * 8 - 1));
        }
        drawMasks.push_back(drawn);
    }
    ProgressMeter meter(progress, CombinationReader::recordCountOf(combinationFile, layout.size()));
    std::uint64_t done = 0;
    OrderedBlocks<BlockTally<Mask>, Bytes>::run(
        combinationFile, layout, threads == 0 ? passThreads() : threads,
        [&](std::span<const Bytes> block, BlockTally<Mask>& tally) {
            tally.masks.resize(block.size());
            for (std::size_t i = 0; i < block.size(); ++i) {
                tally.masks[i] = mainMask<Mask, kMain>(block[i]);
            }
            tally.draws.assign(drawMasks.size(), DrawCheck{});
            for (std::size_t d = 0; d < drawMasks.size(); ++d) {
                DrawCheck& into = tally.draws[d];
                tallyDrawFast(tally.masks, drawMasks[d], into);
                into.bestNumbers =
                    Record::load(block[static_cast<std::size_t>(into.bestTicket)].data(), layout);
            }
        },
        [&](BlockTally<Mask>& tally, std::span<const Bytes> block) {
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

} // namespace

std::uint64_t TicketCheck::total(int matches) const
{
    std::uint64_t sum = 0;
    for (const DrawCheck& check : draws) {
        sum += check.hits[static_cast<std::size_t>(matches)];
    }
    return sum;
}

TicketCheck checkTickets(const std::filesystem::path& combinationFile, const RecordLayout& layout,
                         const DrawList& draws, const ProgressCallback& progress, unsigned threads)
{
    return withFilterShape(layout, [&]<class Shape>() {
        return checkTicketsOf<Shape>(combinationFile, layout, draws, progress, threads);
    });
}

} // namespace kw::filtration
