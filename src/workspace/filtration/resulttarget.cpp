/*
 * Routes records straight into a combination file or, for a named text file, through a scratch
 * file that is turned into text at the end. The text is produced from the finished records file,
 * so the writer has to be committed before the target; ResultWriter::commit() keeps that order.
 */
#include "workspace/filtration/resulttarget.h"

#include "core/filtration/combinations/resulttextfile.h"
#include "workspace/workspace.h"

namespace kw::workspace {

ResultTarget::ResultTarget(const Workspace& workspace, const ResultFile& file,
                           const filtration::RecordLayout& layout)
    : m_layout(layout)
{
    if (file.isShown()) {
        workspace.paths().ensureDataDir();
        m_records = workspace.paths().combinationFile().toStdString();
    } else if (isTextResult(file.name())) {
        m_text = file.name().toStdString();
        m_scratch = std::make_unique<filtration::ScratchFile>(m_text, "records");
        m_records = m_scratch->path();
    } else {
        m_records = file.name().toStdString();
    }
}

ResultTarget::~ResultTarget() = default;

void ResultTarget::commit()
{
    // Without a scratch file the records already stand where they belong once their writer has
    // committed, so nothing is left to do.
    if (m_scratch) {
        // The records may be those of another game of the layout, sampled from the result on show.
        filtration::ResultTextFile::write(m_records, m_layout.ofAnyGame(), m_text);
    }
}

ResultWriter::ResultWriter(ResultTarget& target)
    : m_target(target), m_writer(target.records(), target.layout().size())
{
}

void ResultWriter::commit()
{
    m_writer.commit();
    m_target.commit();
}

} // namespace kw::workspace
