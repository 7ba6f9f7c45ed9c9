#include "workspace/filtration/resultrecords.h"

#include "core/filtration/combinations/resulttextfile.h"
#include "core/model/failure.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFile>

namespace kw::workspace {

ResultRecords::ResultRecords(const Workspace& workspace, const ResultFile& file,
                             const filtration::RecordLayout& layout, const QString& scratchBeside)
    : m_layout(layout)
{
    if (file.isShown()) {
        m_path = workspace.paths().combinationFile().toStdString();
        m_layout = layout.ofAnyGame();
        return;
    }
    const QString& name = file.name();
    filtration::recoverInterruptedSave(name.toStdString());
    if (!QFile::exists(name)) {
        throw Failure(QStringLiteral("%1 does not exist").arg(name));
    }
    if (!isTextResult(name)) {
        m_path = name.toStdString();
        return;
    }
    // Without a folder of the caller's, the records go to a scratch file in the temporary folder,
    // which every exit path removes, a stop by a signal too, and which the next run removes when
    // this one was killed outright.
    const QString beside = scratchBeside.isEmpty()
                               ? QDir::temp().filePath(QStringLiteral("kestrelwing-records"))
                               : scratchBeside;
    m_scratch = std::make_unique<filtration::ScratchFile>(beside.toStdString(), "in.records");
    m_path = m_scratch->path();
    const Expected<std::uint64_t> read = filtration::ResultTextFile::read(name.toStdString(), layout, m_path);
    if (!read) {
        throw Failure(QStringLiteral("%1: %2").arg(name, QString::fromStdString(read.message())));
    }
}

ResultRecords::~ResultRecords() = default;

} // namespace kw::workspace
