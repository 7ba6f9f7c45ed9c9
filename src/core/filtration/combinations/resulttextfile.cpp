#include "core/filtration/combinations/resulttextfile.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/replacingfile.h"
#include "core/model/failure.h"

#include <fstream>
#include <vector>

namespace kw::filtration {

std::uint64_t ResultTextFile::write(const std::filesystem::path& combinationFile, const RecordLayout& layout,
                                    const std::filesystem::path& textFile, const ProgressCallback& progress)
{
    constexpr std::size_t kBlockRecords = 64 * 1024;
    CombinationReader reader(combinationFile, layout);
    ProgressMeter meter(progress, reader.recordCount());
    ReplacingFile out(textFile);
    std::vector<std::uint8_t> block(kBlockRecords * layout.size());
    std::string text;
    std::uint64_t count = 0;
    while (const std::size_t got = reader.readBytes(block.data(), kBlockRecords)) {
        text.clear();
        for (std::size_t i = 0; i < got; ++i) {
            text += resultLineText(Record::load(block.data() + i * layout.size(), layout));
            text += "\r\n";
        }
        out.write(text.data(), text.size());
        count += got;
        meter.report(count);
    }
    out.commit();
    return count;
}

Expected<std::uint64_t> ResultTextFile::read(const std::filesystem::path& textFile,
                                             const RecordLayout& layout,
                                             const std::filesystem::path& combinationFile,
                                             const ProgressCallback& progress)
{
    std::ifstream in(textFile, std::ios::binary);
    if (!in) {
        throw Failure("Cannot open " + textFile.string());
    }
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(textFile, unknownSize);
    ProgressMeter meter(progress, unknownSize ? 0 : size);
    std::uint64_t consumed = 0;
    CombinationWriter writer(combinationFile, layout.size());
    std::string line;
    while (std::getline(in, line)) {
        const std::optional<Record> record = parseResultLine(line, layout);
        if (!record) {
            return Failure(std::string(kNotResultFileMessage));
        }
        writer.write(*record);
        consumed += line.size() + 1;
        if ((writer.count() & 0xFFFF) == 0) {
            meter.report(consumed);
        }
    }
    if (in.bad()) {
        throw Failure("Cannot read " + textFile.string());
    }
    writer.commit();
    return writer.count();
}

} // namespace kw::filtration
