#include "core/filtration/filters/filterengine.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/filters/pastnumbers.h"
#include "core/filtration/filters/recordfilter.h"

#include <cstring>
#include <memory>

namespace kw::filtration {

namespace {

/// The records of a block that are kept. The room is left as it is allocated: filter() writes only
/// the records it keeps, and pages never written are never touched.
template <typename Record> struct Survivors {
    std::unique_ptr<Record[]> records;
    std::size_t room = 0;
    std::size_t count = 0;
};

template <class Shape>
FilterResult filterRecords(const FilterParams& params, const ProgressCallback& progress)
{
    using Record = typename Shape::Record;
    const std::vector<typename Shape::Numbers> past = pastNumbersOf<Shape>(params.pastDraws);
    const RecordFilterOf<Shape> filter(params.settings, params.ballCount, past);
    ProgressMeter meter(progress, CombinationReader::recordCountOf(params.input, Shape::kSize));
    CombinationWriter writer(params.target, Shape::kSize);
    std::uint64_t read = 0;
    OrderedBlocks<Survivors<Record>, Record>::run(
        params.input, params.inputLayout.value_or(params.layout()),
        params.threads == 0 ? passThreads() : params.threads,
        [&filter](std::span<const Record> block, Survivors<Record>& survivors) {
            if (survivors.room < block.size()) {
                survivors.records.reset(new Record[block.size()]);
                survivors.room = block.size();
            }
            survivors.count = filter.filter(block, survivors.records.get());
        },
        [&](Survivors<Record>& survivors, std::span<const Record> block) {
            if (survivors.count > 0) {
                std::uint8_t* room = writer.claim(survivors.count);
                std::memcpy(room, survivors.records.get(), survivors.count * Shape::kSize);
                writer.release(survivors.count);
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
