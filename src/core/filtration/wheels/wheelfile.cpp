#include "core/filtration/wheels/wheelfile.h"

#include "core/filtration/combinations/replacingfile.h"
#include "core/filtration/wheels/wheeltable.h"
#include "core/text/numbertext.h"

#include <fstream>
#include <set>

namespace kw::filtration {

std::string formatWheelItem(const WheelTicket& ticket)
{
    std::string item;
    for (const auto number : ticket) {
        appendTwoDigits(item, number);
    }
    return item;
}

Expected<Wheel> readWheelFile(const std::filesystem::path& path, int poolSize, int ticketSize)
{
    Wheel wheel;
    wheel.poolSize = poolSize;
    wheel.ticketSize = ticketSize;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Failure(path.string() + ": cannot be opened");
    }
    std::set<WheelTicket> seen;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto ticket = parseWheelItem(line, poolSize, ticketSize);
        // The reader of the database sorts the positions; our own files keep them ascending already.
        if (!ticket || formatWheelItem(*ticket) != line) {
            return Failure(path.string() + ":" + std::to_string(lineNumber) + ": not " +
                           countWord(ticketSize) + " ascending two-digit positions 01.." +
                           std::to_string(poolSize));
        }
        if (!seen.insert(*ticket).second) {
            return Failure(path.string() + ":" + std::to_string(lineNumber) + ": repeats an earlier row");
        }
        wheel.tickets.push_back(*ticket);
    }
    if (wheel.tickets.empty()) {
        return Failure(path.string() + ": holds no tickets");
    }
    return wheel;
}

void writeWheelFile(const std::filesystem::path& path, const Wheel& wheel)
{
    std::string text;
    text.reserve(wheel.tickets.size() * (2 * static_cast<std::size_t>(wheel.ticketSize) + 1));
    for (const WheelTicket& ticket : wheel.tickets) {
        text += formatWheelItem(ticket);
        text += '\n';
    }
    ReplacingFile file(path);
    file.write(text.data(), text.size());
    file.commit();
}

} // namespace kw::filtration
