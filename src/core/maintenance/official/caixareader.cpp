#include "core/maintenance/official/caixareader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <limits>

namespace kw::maintenance {

namespace {

bool readInt(const JsonValue* value, int& number, bool text = false)
{
    std::int64_t read = 0;
    if (!readJsonWholeNumber(value, read, text) || read < 0 || read > std::numeric_limits<int>::max()) {
        return false;
    }
    number = static_cast<int>(read);
    return true;
}

// Six numbers from a JSON array of numbers or digit texts; why not, or empty.
std::string readSix(const JsonValue& list, std::string_view name, std::vector<int>& numbers)
{
    if (!list.isArray() || list.items().size() != 6) {
        return "`" + std::string(name) + "` does not hold six numbers";
    }
    numbers.assign(6, 0);
    for (std::size_t n = 0; n < 6; ++n) {
        if (!readInt(&list.items()[n], numbers[n], true)) {
            return "`" + std::string(name) + "` holds " +
                   (list.items()[n].isString() ? quotedInput(list.items()[n].toString()) : "a value") +
                   ", which is no whole number";
        }
    }
    return {};
}

// "6 acertos" -> 6; -1 for a label that does not say.
int matchesOf(std::string_view label)
{
    int matched = 0;
    const std::size_t blank = label.find(' ');
    if (blank == std::string_view::npos || label.substr(blank + 1, 6) != "acerto" ||
        !readWholeField(label.substr(0, blank), matched)) {
        return -1;
    }
    return matched;
}

std::string readPrizes(const JsonValue& list, std::vector<PrizeTier>& prizes)
{
    if (!list.isArray()) {
        return {};
    }
    for (const JsonValue& item : list.items()) {
        PrizeTier tier;
        if (!item.isObject() || !readInt(item.member("faixa"), tier.rank) ||
            !readJsonAmountCents(item.member("valorPremio"), tier.amountCents)) {
            return "a tier of `listaRateioPremio` lacks its `faixa` or its `valorPremio`";
        }
        tier.label = jsonText(item, "descricaoFaixa");
        tier.mainMatched = matchesOf(tier.label);
        readJsonWholeNumber(item.member("numeroDeGanhadores"), tier.winners);
        prizes.push_back(std::move(tier));
    }
    return {};
}

// Reads one concurso; why it is malformed, or empty.
std::string readConcurso(const JsonValue& concurso, OfficialDraw& draw)
{
    if (!concurso.isObject()) {
        return "this is no concurso object";
    }
    if (const JsonValue* number = concurso.member("numero"); !readInt(number, draw.drawNumber)) {
        return number == nullptr
                   ? std::string("the concurso has no number (`numero`)")
                   : "the concurso number `numero` is " + jsonValueText(number) + ", not a whole number";
    }
    const JsonValue* dateValue = concurso.member("dataApuracao");
    if (dateValue == nullptr || !dateValue->isString()) {
        return "the date `dataApuracao` is " + jsonValueText(dateValue) + ", not a text written dd/mm/yyyy";
    }
    const std::string& date = dateValue->toString();
    draw.date = slashedDate(date, DateOrder::DayFirst);
    if (draw.date.empty()) {
        return "the date `dataApuracao` " + quotedInput(date) + " is no real date written dd/mm/yyyy";
    }
    const JsonValue* ascending = concurso.member("listaDezenas");
    if (ascending == nullptr) {
        return "the concurso has no numbers (`listaDezenas`)";
    }
    if (std::string problem = readSix(*ascending, "listaDezenas", draw.numbers); !problem.empty()) {
        return problem;
    }
    const JsonValue* drawn = concurso.member("dezenasSorteadasOrdemSorteio");
    if (drawn != nullptr && drawn->isArray() && !drawn->items().empty()) {
        std::vector<int> inOrder;
        if (std::string problem = readSix(*drawn, "dezenasSorteadasOrdemSorteio", inOrder);
            !problem.empty()) {
            return problem;
        }
        std::vector<int> a = draw.numbers;
        std::vector<int> b = inOrder;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) {
            return "`dezenasSorteadasOrdemSorteio` and `listaDezenas` hold different numbers";
        }
        draw.numbers = inOrder;
    }
    if (const JsonValue* prizes = concurso.member("listaRateioPremio"); prizes != nullptr) {
        return readPrizes(*prizes, draw.prizes);
    }
    return {};
}

} // namespace

Expected<OfficialReading> readCaixaJson(const JsonValue& results, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::Caixa, game, DrawCollector::Positions::Items);
    if (results.isObject() && results.member("numero") == nullptr &&
        results.member("listaDezenas") == nullptr) {
        const std::string message = jsonText(results, "message");
        collector.refuse(0,
                         "these are not CAIXA results: the answer holds no concurso" +
                             (message.empty() ? std::string() : " but the message " + quotedInput(message)));
        return collector.finish();
    }
    if (!results.isObject() && !results.isArray()) {
        collector.refuse(0, "these are not CAIXA results: expected a concurso object or an array of them");
        return collector.finish();
    }
    const JsonValue::Array single = results.isObject() ? JsonValue::Array{results} : JsonValue::Array{};
    const JsonValue::Array& concursos = results.isObject() ? single : results.items();
    for (std::size_t i = 0; i < concursos.size() && !collector.refused(); ++i) {
        const int item = static_cast<int>(i) + 1;
        OfficialDraw draw;
        if (std::string problem = readConcurso(concursos[i], draw); !problem.empty()) {
            collector.refuse(item, problem);
            break;
        }
        collector.add(item, std::move(draw));
    }
    return collector.finish();
}

std::optional<CaixaConcursoNumbers> caixaConcursoNumbers(const JsonValue& concurso)
{
    CaixaConcursoNumbers numbers;
    if (!readInt(concurso.member("numero"), numbers.number)) {
        return std::nullopt;
    }
    readInt(concurso.member("numeroConcursoAnterior"), numbers.previous);
    readInt(concurso.member("numeroConcursoProximo"), numbers.next);
    return numbers;
}

} // namespace kw::maintenance
