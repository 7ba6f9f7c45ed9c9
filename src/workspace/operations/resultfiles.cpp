#include "workspace/operations/resultfiles.h"

#include "core/filtration/combinations/combinationimport.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/model/failure.h"

#include <stdexcept>

namespace kw::workspace {

bool isTextResult(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

std::uint64_t openResultFile(const QString& source, int ballCount, const std::filesystem::path& target,
                             const filtration::ProgressCallback& progress)
{
    const std::filesystem::path path = source.toStdString();
    if (!isTextResult(source)) {
        return filtration::importCombinationFile(path, ballCount, target, progress);
    }
    const filtration::ResultTextFile::Import import =
        filtration::ResultTextFile::read(path, ballCount, target, progress);
    if (!import.ok) {
        throw Failure(import.message);
    }
    return import.count;
}

} // namespace kw::workspace
