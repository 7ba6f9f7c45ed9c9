#pragma once

#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/record.h"
#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/combinations/scratchfile.h"
#include "core/model/combination.h"
#include "workspace/filtration/resultfile.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace kw::workspace {

class Workspace;

/// Where a use case writes its combinations, records of a layout: the combination file its writer
/// replaces (the result on show, a named file of records, or a scratch file beside a named text
/// file), and the text file that commit() then writes from it. A target left without commit() leaves
/// a text file as it was; its scratch file is removed.
class ResultTarget {
public:
    /// Makes the data folder for the result on show.
    ResultTarget(const Workspace& workspace, const ResultFile& file,
                 const filtration::RecordLayout& layout = filtration::RecordLayout::sixNumbers(0));
    ~ResultTarget();
    ResultTarget(const ResultTarget&) = delete;
    ResultTarget& operator=(const ResultTarget&) = delete;

    /// The combination file to write the records to, through a replacing writer.
    const std::filesystem::path& records() const { return m_records; }
    const filtration::RecordLayout& layout() const { return m_layout; }
    /// The records are written and in place: a text file is written from them. Throws Failure,
    /// leaving the text file as it was.
    void commit();

private:
    filtration::RecordLayout m_layout;
    std::filesystem::path m_records;
    std::filesystem::path m_text; ///< for a text file
    std::unique_ptr<filtration::ScratchFile> m_scratch;
};

/// Streams combinations into a result target, replaced only by commit(); a writer destroyed before
/// that leaves the target as it was.
class ResultWriter {
public:
    /// Throws Failure when the file cannot be written.
    explicit ResultWriter(ResultTarget& target);

    /// The combination must hold six ascending numbers of 1..60, the target's records.
    void write(const Combination& combination) { m_writer.write(combination); }
    /// A record of the target's layout.
    void write(const filtration::Record& record) { m_writer.write(record); }
    std::uint64_t count() const { return m_writer.count(); }

    /// Throws Failure, leaving the file as it was.
    void commit();

private:
    ResultTarget& m_target;
    filtration::CombinationWriter m_writer;
};

} // namespace kw::workspace
