#include "workspace/filtration/resultfiles.h"

#include "core/filtration/combinations/combinationimport.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>

namespace kw::workspace {

Expected<Task<std::uint64_t>> prepareOpenResult(Workspace& workspace, const Game& game, const QString& file)
{
    workspace.paths().ensureDataDir();
    const std::filesystem::path source = file.toStdString();
    const std::filesystem::path target = workspace.paths().combinationFile().toStdString();
    const filtration::RecordLayout layout = filtration::RecordLayout::of(game.shape());
    const bool text = isTextResult(file);
    return Task<std::uint64_t>([source, target, layout, text](const filtration::ProgressCallback& progress) {
        if (!text) {
            return filtration::importCombinationFile(source, layout, target, progress);
        }
        return filtration::ResultTextFile::read(source, layout, target, progress).value();
    });
}

Expected<Task<std::uint64_t>> prepareSaveResult(Workspace& workspace, const Game& game,
                                                const QString& textFile)
{
    const std::filesystem::path source = workspace.paths().combinationFile().toStdString();
    const std::filesystem::path target = textFile.toStdString();
    // The result on show may be one of another game of the same layout.
    const filtration::RecordLayout layout = filtration::RecordLayout::of(game.shape()).ofAnyGame();
    return Task<std::uint64_t>([source, target, layout](const filtration::ProgressCallback& progress) {
        return filtration::ResultTextFile::write(source, layout, target, progress);
    });
}

Expected<ResultPage> readResultPage(Workspace& workspace, const ResultFile& file, const Game& game,
                                    std::uint64_t page, std::size_t pageSize)
{
    return attempt([&] {
        ResultPage read;
        if (file.isShown() && !QFileInfo::exists(workspace.paths().combinationFile())) {
            return read;
        }
        const ResultRecords records(workspace, file, filtration::RecordLayout::of(game.shape()));
        filtration::CombinationReader reader(records.path(), records.layout());
        read.count = file.isShown() ? reader.recordCount()
                                    : filtration::checkCombinationFile(records.path(), records.layout());
        read.firstIndex = (std::max<std::uint64_t>(page, 1) - 1) * pageSize;
        read.records = reader.readPage(page, pageSize);
        return read;
    });
}

} // namespace kw::workspace
