#include "core/tickets/resultfiletickets.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/model/failure.h"
#include "core/tickets/ticketrules.h"

#include <fstream>
#include <stdexcept>

namespace kw::tickets {

namespace {

constexpr std::string_view kNothingRecorded = "; no ticket was recorded.";

std::string tooManyTickets(const std::filesystem::path& file)
{
    return file.string() + " holds more than " + std::to_string(kMaxTicketsPerSet) +
           " tickets, the most a set may hold" + std::string(kNothingRecorded);
}

TicketReading readTextTickets(const std::filesystem::path& file, int ballCount)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Failure("Cannot open " + file.string());
    }
    TicketReading reading;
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
            return {{},
                    file.string() + ": line " + std::to_string(number) + " \"" + line + "\" " +
                        notATicketText(ballCount) + std::string(kNothingRecorded)};
        }
        if (reading.tickets.size() == kMaxTicketsPerSet) {
            return {{}, tooManyTickets(file)};
        }
        reading.tickets.push_back(*ticket);
    }
    if (in.bad()) {
        throw Failure("Cannot read " + file.string());
    }
    return reading;
}

TicketReading readRecordTickets(const std::filesystem::path& file, int ballCount)
{
    try {
        filtration::CombinationReader reader(file, ballCount);
        if (reader.recordCount() > kMaxTicketsPerSet) {
            return {{}, tooManyTickets(file)};
        }
        TicketReading reading;
        reading.tickets.resize(reader.recordCount());
        reading.tickets.resize(reader.read(reading.tickets));
        return reading;
    } catch (const filtration::RecordFileError& error) {
        return {{}, error.what() + std::string(kNothingRecorded)};
    }
}

} // namespace

TicketReading readResultTickets(const std::filesystem::path& file, bool textFile, int ballCount)
{
    TicketReading reading = textFile ? readTextTickets(file, ballCount) : readRecordTickets(file, ballCount);
    if (reading.ok() && reading.tickets.empty()) {
        reading.error = file.string() + " holds no ticket.";
    }
    return reading;
}

} // namespace kw::tickets
