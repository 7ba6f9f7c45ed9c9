#include "core/tickets/resultfiletickets.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/model/failure.h"
#include "core/tickets/ticketrules.h"

#include <fstream>
#include <string>

namespace kw::tickets {

namespace {

constexpr std::string_view kNothingRecorded = "; no ticket was recorded.";

Failure tooManyTickets(const std::filesystem::path& file)
{
    return Failure(
        WindowText(KW_TRANSLATE_NOOP("Tickets", "%1 holds more than %2 tickets, the most a set may "
                                                "hold; no ticket was recorded."),
                   {file.string(), std::to_string(kMaxTicketsPerSet)}));
}

std::vector<Ticket> readTextTickets(const std::filesystem::path& file, const GameShape& shape)
{
    const filtration::RecordLayout layout = filtration::RecordLayout::of(shape);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "Cannot open %1"), {file.string()}));
    }
    std::vector<Ticket> tickets;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        const std::optional<filtration::Record> ticket = filtration::parseResultLine(line, layout);
        if (!ticket) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            throw Failure(file.string() + ": line " + std::to_string(number) + " \"" + line + "\" " +
                          notATicketText(shape) + std::string(kNothingRecorded));
        }
        if (tickets.size() == kMaxTicketsPerSet) {
            throw tooManyTickets(file);
        }
        tickets.push_back({ticket->numbers, ticket->second});
    }
    if (in.bad()) {
        throw Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "Cannot read %1"), {file.string()}));
    }
    return tickets;
}

std::vector<Ticket> readRecordTickets(const std::filesystem::path& file, const GameShape& shape)
{
    try {
        filtration::CombinationReader reader(file, filtration::RecordLayout::of(shape));
        if (reader.recordCount() > kMaxTicketsPerSet) {
            throw tooManyTickets(file);
        }
        std::vector<Ticket> tickets;
        if (reader.recordCount() == 0) {
            return tickets;
        }
        const std::vector<filtration::Record> records = reader.readPage(1, std::size_t(reader.recordCount()));
        tickets.reserve(records.size());
        for (const filtration::Record& record : records) {
            tickets.push_back({record.numbers, record.second});
        }
        return tickets;
    } catch (const filtration::RecordFileError& error) {
        throw Failure(error.what() + std::string(kNothingRecorded));
    }
}

} // namespace

Expected<std::vector<Ticket>> readResultTickets(const std::filesystem::path& file, bool textFile,
                                                const GameShape& shape)
{
    return attempt([&] {
        std::vector<Ticket> tickets =
            textFile ? readTextTickets(file, shape) : readRecordTickets(file, shape);
        if (tickets.empty()) {
            throw Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "%1 holds no ticket."), {file.string()}));
        }
        return tickets;
    });
}

} // namespace kw::tickets
