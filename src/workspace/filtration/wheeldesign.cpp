/*
 * Prepares a task that designs a wheel for a universe of draws and writes its tickets to a target.
 * Preparation sets up and checks the universe and the files; the task then loads the tickets to
 * keep, adds a starting wheel from the database where one fits, runs the designer and streams the
 * result out. Each step fills the same parameter object, so kept tickets and the start must be in
 * it before designWheel is called.
 */
#include "workspace/filtration/wheeldesign.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/record.h"
#include "core/filtration/wheels/wheeltable.h"
#include "data/wheeldatabase.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <memory>

namespace kw::workspace {

namespace {

/// The main numbers of every record of a result.
std::vector<MainNumbers> ticketsOf(const ResultRecords& records)
{
    const filtration::RecordLayout& layout = records.layout();
    filtration::CombinationReader reader(records.path(), layout);
    // One buffer takes all records back to back, so record i starts at i * layout.size(): with
    // records of 6 bytes, record 2 starts at byte 12.
    std::vector<std::uint8_t> bytes(reader.recordCount() * layout.size());
    const std::size_t read = reader.readBytes(bytes.data(), reader.recordCount());
    std::vector<MainNumbers> tickets;
    tickets.reserve(read);
    // Runs over the records actually read, which keeps unfilled parts of the buffer from being
    // taken for tickets.
    for (std::size_t i = 0; i < read; ++i) {
        tickets.push_back(filtration::Record::load(bytes.data() + i * layout.size(), layout).numbers);
    }
    return tickets;
}

/// Every pick of s numbers of the second drum 1..M, ascending, in lexicographic order: (1), (2) ...
/// or (1 2), (1 3) ... (2 3) ...
std::vector<SecondNumbers> secondDrumPicks(const filtration::RecordLayout& layout)
{
    // A largest number of 3 gives (1 2), (1 3), (2 3) for two picks. A secondCount other than 1 or
    // 2 leaves the list empty, which the caller takes as no second numbers.
    std::vector<SecondNumbers> picks;
    if (layout.secondCount == 1) {
        for (int a = 1; a <= layout.secondLargest; ++a) {
            picks.push_back(SecondNumbers{static_cast<std::uint8_t>(a)});
        }
    } else if (layout.secondCount == 2) {
        for (int a = 1; a <= layout.secondLargest; ++a) {
            for (int b = a + 1; b <= layout.secondLargest; ++b) {
                picks.push_back(SecondNumbers{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
            }
        }
    }
    return picks;
}

} // namespace

void addWheelTableStart(const QString& wheelDatabase, filtration::WheelDesignParams& params)
{
    const std::vector<int>& pool = params.universe.pool;
    const int poolSize = static_cast<int>(pool.size());
    const int k = params.universe.mainCount;
    const std::optional<filtration::WheelType> type = filtration::wheelTypeOf(k, params.guarantee);
    // Leaves the start empty, without opening the database, when there are key numbers, no wheel
    // type fits the ticket size and guarantee, or the pool size lies outside the range of the
    // tables.
    if (!params.universe.keys.empty() || !type || poolSize < filtration::smallestWheelPool(k) ||
        poolSize > filtration::largestWheelPool(k)) {
        return;
    }
    data::WheelDatabase wheels(wheelDatabase);
    for (const std::string& item : wheels.wheelItems(poolSize, QString::fromUtf8(type->suffix))) {
        // Items that do not parse as a ticket for this pool size are passed over.
        if (const std::optional<filtration::WheelTicket> positions =
                filtration::parseWheelItem(item, poolSize, k)) {
            MainNumbers numbers;
            for (const std::uint8_t position : *positions) {
                // Table entries are positions counted from 1, not numbers: in the pool 3, 8, 15
                // ... position 2 stands for 8.
                numbers.push_back(static_cast<std::uint8_t>(pool[position - 1u]));
            }
            params.start.push_back(numbers);
        }
    }
}

Expected<Task<filtration::WheelDesignResult>> prepareWheelDesign(Workspace& workspace,
                                                                 WheelDesignRequest request)
{
    return attempt([&] {
        filtration::WheelDesignParams params;
        params.universe = drawUniverse(workspace, request.universe).value();
        params.guarantee = request.guarantee;
        params.seconds = request.seconds;
        // The designer reports through this callback; the one passed to the task's run() is not
        // consulted.
        params.progress = std::move(request.progress);
        const filtration::RecordLayout layout = ticketLayoutOf(request.universe.game);
        std::shared_ptr<ResultRecords> repaired;
        if (request.repaired) {
            // Tickets of any game of the shape.
            repaired = std::make_shared<ResultRecords>(workspace, *request.repaired, layout.ofAnyGame(),
                                                       request.target.name());
        }
        filtration::checkWheelDesign(params).value();
        auto target = std::make_shared<ResultTarget>(workspace, request.target, layout);
        const QString wheelDatabase = workspace.paths().wheelDatabase();
        return Task<filtration::WheelDesignResult>([params, repaired, target,
                                                    wheelDatabase](const filtration::ProgressCallback&) {
            // Kept tickets and the start are added to a copy, so another run begins again from the
            // checked parameters.
            filtration::WheelDesignParams design = params;
            // A result may hold many tickets: they are read here, on the designing thread.
            if (repaired) {
                design.kept = ticketsOf(*repaired);
            }
            addWheelTableStart(wheelDatabase, design);
            filtration::WheelDesignResult result = filtration::designWheel(design);
            // Returns before a writer is opened, so the target keeps its contents. Other stops go
            // on to write the tickets found.
            if (result.stop == filtration::WheelDesignStop::NoWheel) {
                return result;
            }
            const std::vector<SecondNumbers> picks = secondDrumPicks(target->layout());
            ResultWriter writer(*target);
            for (std::size_t i = 0; i < result.tickets.size(); ++i) {
                // Picks are dealt out in turn: with 3 picks, tickets 0 to 4 get picks 0, 1, 2, 0,
                // 1. The test for an empty list also prevents a remainder by zero.
                writer.write(filtration::Record{result.tickets[i],
                                                picks.empty() ? SecondNumbers{} : picks[i % picks.size()]});
            }
            // Commits the target too, which is what writes a text file; an exception before this
            // point leaves the target as it was.
            writer.commit();
            return result;
        });
    });
}

} // namespace kw::workspace
