#include "core/filtration/filters/filterengine.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/pastnumbers.h"
#include "core/filtration/filters/recordfilter.h"

#include <cstring>

namespace kw::filtration {

namespace {

template <class Shape>
FilterResult filterRecords(const FilterParams& params, const ProgressCallback& progress)
{
    using Record = typename Shape::Record;
    const std::vector<typename Shape::Numbers> past = pastNumbersOf<Shape>(params.pastDraws);
    const RecordFilterOf<Shape> filter(params.settings, params.ballCount, past);
    ProgressMeter meter(progress, CombinationReader::recordCountOf(params.input, Shape::kSize));
    CombinationWriter writer(params.target, Shape::kSize);
    std::uint64_t read = 0;
    // The records of a block that are kept take its first places.
    OrderedBlocks<std::size_t, Record>::run(
        params.input, params.inputLayout.value_or(params.layout()),
        params.threads == 0 ? passThreads() : params.threads,
        [&filter](std::span<Record> block, std::size_t& kept) { kept = filter.filter(block, block.data()); },
        [&](std::size_t kept, std::span<const Record> block) {
            if (kept > 0) {
                std::uint8_t* room = writer.claim(kept);
                std::memcpy(room, block.data(), kept * Shape::kSize);
                writer.release(kept);
            }
            read += block.size();
            meter.report(read);
        });
    writer.commit();
    return {writer.count(), read};
}

} // namespace

RecordLayout FilterParams::layout() const
{
    return {mainCount, ballCount, second.count, second.count > 0 ? second.ballCount : 0};
}

FilterResult filterCombinations(const FilterParams& params, const ProgressCallback& progress)
{
    return withFilterShape(params.layout(),
                           [&]<class Shape>() { return filterRecords<Shape>(params, progress); });
}

} // namespace kw::filtration
