#include "core/filtration/filters/filterengine.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/recordfilter.h"

#include <cstring>
#include <memory>

namespace kw::filtration {

namespace {

/// The records of a block that are kept. The room is left as it is allocated: filter() writes only
/// the records it keeps, and pages never written are never touched.
struct Survivors {
    std::unique_ptr<Combination[]> records;
    std::size_t room = 0;
    std::size_t count = 0;
};

} // namespace

FilterResult filterCombinations(const FilterParams& params, const ProgressCallback& progress)
{
    const RecordFilter filter(params.settings, params.ballCount, params.pastDraws);
    ProgressMeter meter(progress, CombinationReader::recordCountOf(params.input));
    CombinationWriter writer(params.target);
    std::uint64_t read = 0;
    OrderedBlocks<Survivors>::run(
        params.input, params.inputBallCount != 0 ? params.inputBallCount : params.ballCount,
        params.threads == 0 ? passThreads() : params.threads,
        [&filter](std::span<const Combination> block, Survivors& survivors) {
            if (survivors.room < block.size()) {
                survivors.records.reset(new Combination[block.size()]);
                survivors.room = block.size();
            }
            survivors.count = filter.filter(block, survivors.records.get());
        },
        [&](Survivors& survivors, std::span<const Combination> block) {
            if (survivors.count > 0) {
                std::uint8_t* room = writer.claim(survivors.count);
                std::memcpy(room, survivors.records.get(), survivors.count * kRecordSize);
                writer.release(survivors.count);
            }
            read += block.size();
            meter.report(read);
        });
    writer.commit();
    return {writer.count(), read};
}

} // namespace kw::filtration
