#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/combinations/scratchfile.h"
#include "workspace/filtration/resultfile.h"

#include <QString>
#include <filesystem>
#include <memory>

namespace kw::workspace {

class Workspace;

/// The records of a result that a use case reads, as a combination file: the result on show and a
/// named file of records as they are, a named text file converted into a scratch file that lives as
/// long as this.
class ResultRecords {
public:
    /// A named file must hold records of the layout (of a game, or RecordLayout::ofAnyGame()); the
    /// result on show may be one of another game of the same layout, since it stays on show across a
    /// game switch. A text file's records go into a scratch file beside `scratchBeside` (a file the use
    /// case writes) or, without one, into a folder of their own. Throws Failure when a named file is
    /// missing or is no result text of the game.
    ResultRecords(const Workspace& workspace, const ResultFile& file, const filtration::RecordLayout& layout,
                  const QString& scratchBeside = {});
    ~ResultRecords();
    ResultRecords(const ResultRecords&) = delete;
    ResultRecords& operator=(const ResultRecords&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// The layout the records are checked against as they are read.
    const filtration::RecordLayout& layout() const { return m_layout; }

private:
    std::unique_ptr<filtration::ScratchFile> m_scratch;
    std::filesystem::path m_path;
    filtration::RecordLayout m_layout;
};

} // namespace kw::workspace
