#pragma once

#include "core/filtration/combinations/scratchfile.h"
#include "core/filtration/filters/filtercontrols.h"

#include <QString>
#include <string>

namespace kw::cli {

/// A file of this run's own beside `path` for records on their way to or from a text file (a
/// ScratchFile of the kind "records", or "<use>.records"); removed when it goes out of scope.
class ScratchRecords {
public:
    explicit ScratchRecords(const QString& beside, const std::string& use = {});

    std::string path() const { return m_file.path().string(); }

private:
    filtration::ScratchFile m_file;
};

/// The combination file holding the records of an input result: the file itself, or its records
/// converted into `scratch` when it is a text file for a game of ballCount numbers. Throws
/// Failure when the file is missing or is no result of the game.
std::string recordsOfResult(const QString& path, int ballCount, const ScratchRecords& scratch);

/// Why a selection or filter file cannot be read (`message`, its reader's), named by its path; for a
/// file saved for a game of another ball count, also which game it was saved for and what to give
/// instead.
QString userFileProblem(const QString& path, const std::string& message, const QByteArray& text,
                        int ballCount);

/// The controls a filter file sets, read as "Open Filter Option" reads it into reset controls.
/// Throws Failure when the file cannot be read or is for another ball count.
filtration::FilterControls filterControlsOf(const QString& path, int ballCount);

} // namespace kw::cli
