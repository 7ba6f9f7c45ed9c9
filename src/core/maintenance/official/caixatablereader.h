#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/maintenance/official/resultstable.h"

#include <string>
#include <vector>

namespace kw::maintenance {

/// Whether the cells of a table's first row are the header of CAIXA's Mega-Sena results table: its
/// workbook `Mega-Sena.xlsx` ("Concurso", "Data do Sorteio", "Bola1" .. "Bola6", then the prizes) or
/// the table of its old page `D_MEGA.HTM` ("Concurso", "Data Sorteio", "1ª Dezena" .. "6ª Dezena", ...).
bool startsCaixaTable(const std::vector<std::string>& cells);

/// Reads CAIXA's Mega-Sena results table in `format` (its workbook or its old page): after the header,
/// one row per concurso with its number, its date (dd/mm/yyyy; a date cell of a workbook gives a day
/// number of the workbook's date system, or yyyy-mm-dd) and its six numbers in the order drawn. A row may end
/// before the prizes' cells, as a workbook leaves empty cells out, but not before its numbers, and holds no
/// cell the header does not name; a row without a concurso number (the further winners' cities of a concurso
/// of the old page) is skipped. Positions are the table's rows.
Expected<OfficialReading> readCaixaTable(OfficialFormat format, const ResultsTable& table,
                                         const OfficialGame& game);

} // namespace kw::maintenance
