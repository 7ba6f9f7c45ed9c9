#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/text/jsonvalue.h"

#include <optional>

namespace kw::maintenance {

/// Reads CAIXA's JSON results (its Mega-Sena service): one concurso object, or an array of them.
/// A concurso gives `numero` (the draw number), `dataApuracao` (dd/mm/yyyy), the numbers in the order
/// drawn (`dezenasSorteadasOrdemSorteio`, else ascending in `listaDezenas`, both as texts like "07")
/// and the prize of each tier (`listaRateioPremio`). Items are counted from 1.
Expected<OfficialReading> readCaixaJson(const JsonValue& results, const OfficialGame& game);

/// Where a concurso stands in CAIXA's numbering, so that a client of the service can walk from the
/// newest concurso to the ones it lacks.
struct CaixaConcursoNumbers {
    int number = 0;   ///< `numero`
    int previous = 0; ///< `numeroConcursoAnterior`; 0 when not given
    int next = 0;     ///< `numeroConcursoProximo`; 0 when not given
};

/// The numbers of a concurso object; nothing when it has no `numero`.
std::optional<CaixaConcursoNumbers> caixaConcursoNumbers(const JsonValue& concurso);

} // namespace kw::maintenance
