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

WheelFileRead readWheelFile(const std::filesystem::path& path, int poolSize)
{
    WheelFileRead read;
    read.wheel.poolSize = poolSize;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.error = path.string() + ": cannot be opened";
        return read;
    }
    std::set<WheelTicket> seen;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto ticket = parseWheelItem(line, poolSize);
        // The reader of the database sorts the positions; our own files keep them ascending already.
        if (!ticket || formatWheelItem(*ticket) != line) {
            read.error = path.string() + ":" + std::to_string(lineNumber) +
                         ": not six ascending two-digit positions 01.." + std::to_string(poolSize);
            return read;
        }
        if (!seen.insert(*ticket).second) {
            read.error = path.string() + ":" + std::to_string(lineNumber) + ": repeats an earlier row";
            return read;
        }
        read.wheel.tickets.push_back(*ticket);
    }
    if (read.wheel.tickets.empty()) {
        read.error = path.string() + ": holds no tickets";
    }
    return read;
}

void writeWheelFile(const std::filesystem::path& path, const Wheel& wheel)
{
    std::string text;
    text.reserve(wheel.tickets.size() * 13);
    for (const WheelTicket& ticket : wheel.tickets) {
        text += formatWheelItem(ticket);
        text += '\n';
    }
    ReplacingFile file(path);
    file.write(text.data(), text.size());
    file.commit();
}

} // namespace kw::filtration
