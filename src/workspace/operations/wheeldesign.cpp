#include "workspace/operations/wheeldesign.h"

#include "core/filtration/wheels/wheeltable.h"
#include "data/wheeldatabase.h"
#include "workspace/operations/resultwriter.h"
#include "workspace/workspace.h"

namespace kw::workspace {

void addUniversePastDraws(Workspace& workspace, const Game& game, filtration::DrawUniverse& universe)
{
    if (!universe.filter) {
        return;
    }
    filtration::UniverseFilter& filter = *universe.filter;
    filter.pastDraws.clear();
    if (const int needed = filter.settings.pastDrawsNeeded(); needed > 0) {
        for (const Draw& draw : workspace.latestDraws(game, needed)) {
            filter.pastDraws.push_back(draw.numbers);
        }
    }
}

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

filtration::WheelDesignResult designWheelInto(filtration::WheelDesignParams params,
                                              const QString& wheelDatabase, const QString& target)
{
    addWheelTableStart(wheelDatabase, params);
    filtration::WheelDesignResult result = filtration::designWheel(params);
    if (result.stop == filtration::WheelDesignStop::NoWheel) {
        return result;
    }
    ResultWriter writer(target);
    for (const Combination& ticket : result.tickets) {
        writer.write(ticket);
    }
    writer.commit();
    return result;
}

} // namespace kw::workspace
