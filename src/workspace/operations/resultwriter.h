#pragma once

#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/scratchfile.h"
#include "core/model/combination.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace kw::workspace {

/// Streams combinations into a result file named by the user, of either kind (see isTextResult):
/// records go straight to a combination file, or through a scratch combination file beside a text
/// file, which commit() then writes. The file is replaced only by commit(); a writer destroyed
/// before that leaves it as it was, and its scratch file is removed.
class ResultWriter {
public:
    /// Throws Failure when the file cannot be written.
    explicit ResultWriter(const QString& path);
    ~ResultWriter();
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    /// The combination must hold six ascending numbers of 1..60.
    void write(const Combination& combination) { m_records->write(combination); }
    std::uint64_t count() const { return m_records->count(); }

    /// Throws Failure, leaving the file as it was.
    void commit();

private:
    QString m_path;
    std::unique_ptr<filtration::ScratchFile> m_scratch; ///< for a text file
    std::unique_ptr<filtration::CombinationWriter> m_records;
};

} // namespace kw::workspace
