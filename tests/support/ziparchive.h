#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

namespace kw::testing {

/// A zip archive of the named files, made with libzip as an operator's site makes its own.
QByteArray zipArchiveOf(const std::vector<std::pair<const char*, QByteArray>>& files);

/// An .xlsx workbook whose first sheet holds `sheetData` (the <row> elements of its <sheetData>), its
/// shared texts the <si> items `sharedStrings`, its days counted from 1904 where `dates1904` is set.
/// Its parts are where the relationships say, not all where programs put them, and a second sheet
/// stands for the other sheets a workbook may hold.
QByteArray workbookOf(const QByteArray& sheetData, const QByteArray& sharedStrings = {},
                      bool dates1904 = false);

/// The <row> elements of a sheet of these rows, numbered from 1, each cell an inline text.
QByteArray inlineRowsOf(const std::vector<std::vector<std::string>>& rows);

} // namespace kw::testing
