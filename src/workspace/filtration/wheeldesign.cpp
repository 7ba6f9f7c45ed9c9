#include "workspace/filtration/wheeldesign.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/wheels/wheeltable.h"
#include "data/wheeldatabase.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <memory>

namespace kw::workspace {

namespace {

std::vector<MainNumbers> ticketsOf(const ResultRecords& records)
{
    filtration::CombinationReader reader(records.path(), records.ballCount());
    std::vector<Combination> records6(reader.recordCount());
    records6.resize(reader.read(records6));
    return {records6.begin(), records6.end()};
}

Combination sixNumbersOf(const MainNumbers& numbers)
{
    Combination six{};
    std::copy_n(numbers.begin(), six.size(), six.begin());
    return six;
}

} // namespace

void addWheelTableStart(const QString& wheelDatabase, filtration::WheelDesignParams& params)
{
    const std::vector<int>& pool = params.universe.pool;
    const int poolSize = static_cast<int>(pool.size());
    const std::optional<filtration::WheelType> type = filtration::wheelTypeOf(6, params.guarantee);
    if (!params.universe.keys.empty() || !type || poolSize < filtration::kWheelMinPool ||
        poolSize > filtration::kWheelMaxPool) {
        return;
    }
    data::WheelDatabase wheels(wheelDatabase);
    for (const std::string& item : wheels.wheelItems(poolSize, QString::fromUtf8(type->suffix))) {
        if (const std::optional<filtration::WheelTicket> positions =
                filtration::parseWheelItem(item, poolSize)) {
            MainNumbers numbers;
            for (const std::uint8_t position : *positions) {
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
        params.progress = std::move(request.progress);
        std::shared_ptr<ResultRecords> repaired;
        if (request.repaired) {
            // Tickets of any game.
            repaired = std::make_shared<ResultRecords>(workspace, *request.repaired, kMaxBallCount,
                                                       request.target.name());
        }
        filtration::checkWheelDesign(params).value();
        auto target = std::make_shared<ResultTarget>(workspace, request.target);
        const QString wheelDatabase = workspace.paths().wheelDatabase();
        return Task<filtration::WheelDesignResult>(
            [params, repaired, target, wheelDatabase](const filtration::ProgressCallback&) {
                filtration::WheelDesignParams design = params;
                // A result may hold many tickets: they are read here, on the designing thread.
                if (repaired) {
                    design.kept = ticketsOf(*repaired);
                }
                addWheelTableStart(wheelDatabase, design);
                filtration::WheelDesignResult result = filtration::designWheel(design);
                if (result.stop == filtration::WheelDesignStop::NoWheel) {
                    return result;
                }
                ResultWriter writer(*target);
                for (const MainNumbers& ticket : result.tickets) {
                    writer.write(sixNumbersOf(ticket));
                }
                writer.commit();
                return result;
            });
    });
}

} // namespace kw::workspace
