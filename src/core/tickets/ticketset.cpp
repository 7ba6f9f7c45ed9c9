#include "core/tickets/ticketset.h"

#include "core/model/windowtext.h"

#include <array>

namespace kw::tickets {

namespace {

struct SourceFacts {
    TicketSource source;
    std::string_view code;
};

constexpr std::array kSources{SourceFacts{TicketSource::ResultFile, "file"},
                              SourceFacts{TicketSource::ShownResult, "result"},
                              SourceFacts{TicketSource::Typed, "typed"}};

} // namespace

std::string_view sourceCode(TicketSource source)
{
    for (const SourceFacts& facts : kSources) {
        if (facts.source == source) {
            return facts.code;
        }
    }
    return {};
}

std::optional<TicketSource> sourceOfCode(std::string_view code)
{
    for (const SourceFacts& facts : kSources) {
        if (facts.code == code) {
            return facts.source;
        }
    }
    return std::nullopt;
}

std::string sourceText(const TicketSet& set)
{
    switch (set.source) {
    case TicketSource::ResultFile:
        return set.sourceName.empty() ? std::string(KW_TRANSLATE_NOOP("Tickets", "result file").english)
                                      : set.sourceName;
    case TicketSource::ShownResult:
        return KW_TRANSLATE_NOOP("Tickets", "Filtration result").english;
    case TicketSource::Typed:
        break;
    }
    return KW_TRANSLATE_NOOP("Tickets", "typed").english;
}

} // namespace kw::tickets
