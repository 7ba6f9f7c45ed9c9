#include "workspace/operations/odds.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/recordcheck.h"
#include "core/metrics/fastmetrics.h"
#include "core/odds/tierlists.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

#include <fstream>

namespace kw::workspace {

namespace {

/// The ticket book's prize for a tier: the five pick-six tiers have theirs, under the same names.
std::optional<tickets::Cents> prizeOf(const tickets::PrizeTable& prizes, const odds::PrizeTier& tier)
{
    const std::optional<tickets::Tier> booked = tickets::tierNamed(odds::prizeTierName(tier));
    return booked ? prizes.prizes[tickets::indexOf(*booked)] : std::nullopt;
}

odds::WideMask maskOf(std::span<const std::uint8_t> numbers)
{
    odds::WideMask mask = 0;
    for (const std::uint8_t number : numbers) {
        mask |= odds::bitOf(number);
    }
    return mask;
}

/// The tickets of a result of a game of another shape than pick-six: the records of a combination
/// file of its layout, or the lines of a result text file, each read as Open Filter Result reads it
/// (blank lines passed over). Refuses the whole file at its first bad line or record, and a file of
/// more than kMaxTicketsPerSet tickets or of none.
std::vector<odds::PlayedTicket> shapedTicketsOf(const QString& file, const filtration::RecordLayout& layout)
{
    const std::filesystem::path path = file.toStdString();
    std::vector<odds::PlayedTicket> played;
    const auto add = [&](const filtration::Record& record) {
        if (played.size() == tickets::kMaxTicketsPerSet) {
            throw Failure(path.string() + " holds more than " + std::to_string(tickets::kMaxTicketsPerSet) +
                          " tickets, the most a set may hold.");
        }
        played.push_back({maskOf(record.numbers), maskOf(record.second)});
    };
    if (isTextResult(file)) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw Failure("Cannot open " + path.string());
        }
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;
            }
            const std::optional<filtration::Record> record = filtration::parseResultLine(line, layout);
            if (!record) {
                throw Failure(path.string() + ": line " + std::to_string(number) +
                              " is not a ticket of the game.");
            }
            add(*record);
        }
    } else {
        try {
            filtration::CombinationReader reader(path, layout);
            std::vector<std::uint8_t> bytes(layout.size());
            while (reader.readBytes(bytes.data(), 1) == 1) {
                add(filtration::Record::load(bytes.data(), layout));
            }
        } catch (const filtration::RecordFileError& error) {
            throw Failure(error.what());
        }
    }
    if (played.empty()) {
        throw Failure(path.string() + " holds no ticket.");
    }
    return played;
}

std::vector<odds::PlayedTicket> ticketsOf(const QString& file, int ballCount)
{
    Expected<std::vector<Combination>> reading =
        tickets::readResultTickets(file.toStdString(), isTextResult(file), ballCount);
    if (!reading.ok()) {
        // The reader speaks of recording tickets in the ticket book; here none is recorded anyway.
        std::string message = reading.message();
        constexpr std::string_view kRecording = "; no ticket was recorded.";
        if (message.ends_with(kRecording)) {
            message.replace(message.size() - kRecording.size(), kRecording.size(), ".");
        }
        throw Failure(message);
    }
    std::vector<odds::PlayedTicket> played;
    for (const Combination& ticket : *reading) {
        played.push_back({metrics::fast::numberMask(ticket), 0});
    }
    return played;
}

} // namespace

odds::OddsParams oddsParams(const Game& game, const tickets::PrizeTable& prizes)
{
    odds::OddsParams params;
    params.shape = odds::shapeOf(game);
    params.tiers = odds::tiersOf(game);
    params.price = prizes.price;
    for (const odds::PrizeTier& tier : params.tiers) {
        params.prizes.push_back(prizeOf(prizes, tier));
    }
    return params;
}

Expected<odds::OddsTable> ticketFileOdds(odds::OddsParams params, const QString& ticketFile,
                                         const filtration::ProgressCallback& progress)
{
    return attempt([&] {
        const odds::DrawShape& drawn = params.shape;
        const GameShape shape{drawn.mainCount, drawn.ballCount, drawn.bonusCount, drawn.secondCount,
                              drawn.secondBallCount};
        params.tickets = shape.isPickSix() ? ticketsOf(ticketFile, shape.ballCount)
                                           : shapedTicketsOf(ticketFile, filtration::RecordLayout::of(shape));
        params.progress = progress;
        return odds::computeOdds(params);
    });
}

Expected<odds::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request)
{
    return attempt([&] {
        odds::OddsParams params = oddsParams(request.game, ticketPrizes(workspace, request.game).value());
        if (!request.ticketFile.isEmpty()) {
            return ticketFileOdds(std::move(params), request.ticketFile, request.progress).value();
        }
        return odds::computeOdds(params);
    });
}

Expected<double> expectedWinnings(const Game& game, const tickets::PrizeTable& prizes)
{
    return attempt([&] { return odds::computeOdds(oddsParams(game, prizes)).total.expected; });
}

} // namespace kw::workspace
