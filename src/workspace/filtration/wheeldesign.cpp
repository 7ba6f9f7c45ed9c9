#include "workspace/filtration/wheeldesign.h"

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/wheels/wheeltable.h"
#include "data/wheeldatabase.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <memory>

namespace kw::workspace {

namespace {

std::vector<Combination> ticketsOf(const ResultRecords& records)
{
    filtration::CombinationReader reader(records.path(), records.layout());
    std::vector<Combination> tickets(reader.recordCount());
    tickets.resize(reader.read(tickets));
    return tickets;
}

} // namespace

void addWheelTableStart(const QString& wheelDatabase, filtration::WheelDesignParams& params)
{
    const std::vector<int>& pool = params.universe.pool;
    const int poolSize = static_cast<int>(pool.size());
    const std::optional<filtration::WheelType> type = filtration::wheelTypeOfGuarantee(params.guarantee);
    if (!params.universe.keys.empty() || !type || poolSize < filtration::kWheelMinPool ||
        poolSize > filtration::kWheelMaxPool) {
        return;
    }
    data::WheelDatabase wheels(wheelDatabase);
    for (const std::string& item : wheels.wheelItems(poolSize, QString::fromUtf8(type->suffix))) {
        if (const std::optional<Combination> positions = filtration::parseWheelItem(item, poolSize)) {
            Combination numbers{};
            for (std::size_t e = 0; e < numbers.size(); ++e) {
                numbers[e] = static_cast<std::uint8_t>(pool[(*positions)[e] - 1u]);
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
            repaired = std::make_shared<ResultRecords>(
                workspace, *request.repaired, filtration::RecordLayout::sixNumbers(0), request.target.name());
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
                for (const Combination& ticket : result.tickets) {
                    writer.write(ticket);
                }
                writer.commit();
                return result;
            });
    });
}

} // namespace kw::workspace
