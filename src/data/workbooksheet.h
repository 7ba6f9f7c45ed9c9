#pragma once

#include "core/maintenance/official/resultstable.h"
#include "core/model/expected.h"
#include "data/zipentry.h"

namespace kw::data {

/// Whether the zip archive is an Office Open XML workbook (an .xlsx file): it holds the workbook part
/// `xl/workbook.xml`.
bool isWorkbook(const ZipArchive& archive);

/// The first sheet of an Office Open XML workbook as a table of results. Its parts are found as the
/// format finds them, through the package's and the workbook's relationships; each cell is read as
/// text, whatever it holds: a shared string, an inline string, a formula's last value or a number
/// (a whole number written without a fraction: "4", not "4.0"). Rows keep the sheet's own numbers,
/// cells their columns; cells without a value are left out. The parts are unpacked up to `largest`
/// bytes together, and at most kMostTableCells cells and shared strings are read; XML that declares a
/// document type, which a workbook never does, is refused, as is a part that is not well-formed.
Expected<maintenance::ResultsTable> readWorkbookSheet(const ZipArchive& archive, qint64 largest);

} // namespace kw::data
