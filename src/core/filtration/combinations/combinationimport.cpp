#include "core/filtration/combinations/combinationimport.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/pageroom.h"

#include <cstring>

namespace kw::filtration {

namespace {

// At most as many as one claim of the writer may take.
constexpr std::size_t kBlockRecords = 64 * 1024;
static_assert(kBlockRecords <= CombinationWriter::kBlockRecords);

/// Hands every block of the file to `take` as its bytes and its count of records, in file order, the
/// records checked on the way.
template <typename Take>
std::uint64_t readEveryBlock(const std::filesystem::path& file, const RecordLayout& layout,
                             const ProgressCallback& progress, Take take)
{
    CombinationReader reader(file, layout);
    ProgressMeter meter(progress, reader.recordCount());
    const PageRoom<std::uint8_t> block(kBlockRecords * layout.size());
    std::uint64_t count = 0;
    while (const std::size_t got = reader.readBytes(block.get(), kBlockRecords)) {
        take(block.get(), got);
        count += got;
        meter.report(count);
    }
    return count;
}

} // namespace

std::uint64_t checkCombinationFile(const std::filesystem::path& file, const RecordLayout& layout,
                                   const ProgressCallback& progress)
{
    return readEveryBlock(file, layout, progress, [](const std::uint8_t*, std::size_t) {});
}

std::uint64_t importCombinationFile(const std::filesystem::path& source, const RecordLayout& layout,
                                    const std::filesystem::path& target, const ProgressCallback& progress)
{
    CombinationWriter writer(target, layout.size());
    readEveryBlock(source, layout, progress, [&](const std::uint8_t* bytes, std::size_t records) {
        std::memcpy(writer.claim(records), bytes, records * layout.size());
        writer.release(records);
    });
    writer.commit();
    return writer.count();
}

} // namespace kw::filtration
