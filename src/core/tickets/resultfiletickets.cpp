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
    const int ballCount = shape.ballCount;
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
        const std::optional<Combination> ticket = filtration::parseResultLine(line, ballCount);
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
        tickets.push_back({*ticket, {}});
    }
    if (in.bad()) {
        throw Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "Cannot read %1"), {file.string()}));
    }
    return tickets;
}

std::vector<Ticket> readRecordTickets(const std::filesystem::path& file, const GameShape& shape)
{
    try {
        filtration::CombinationReader reader(file, shape.ballCount);
        if (reader.recordCount() > kMaxTicketsPerSet) {
            throw tooManyTickets(file);
        }
        std::vector<Combination> records(reader.recordCount());
        records.resize(reader.read(records));
        std::vector<Ticket> tickets;
        tickets.reserve(records.size());
        for (const Combination& record : records) {
            tickets.push_back({record, {}});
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
        if (shape.mainCount != 6 || shape.hasSecondDrum() || shape.ballCount > kMaxBallCount) {
            throw Failure(file.string() + ": the result files of a game of this shape cannot be read yet" +
                          std::string(kNothingRecorded));
        }
        std::vector<Ticket> tickets =
            textFile ? readTextTickets(file, shape) : readRecordTickets(file, shape);
        if (tickets.empty()) {
            throw Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "%1 holds no ticket."), {file.string()}));
        }
        return tickets;
    });
}

} // namespace kw::tickets
