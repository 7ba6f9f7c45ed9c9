#include "core/maintenance/official/gameeras.h"

namespace kw::maintenance {

std::string eraShapeText(const GameShape& shape)
{
    std::string text = std::to_string(shape.mainCount) + "/" + std::to_string(shape.ballCount);
    if (shape.bonusCount > 0) {
        text += " + " + std::to_string(shape.bonusCount) + " bonus";
    }
    if (shape.hasSecondDrum()) {
        text += " + " + std::to_string(shape.secondCount) + "/" + std::to_string(shape.secondBallCount);
    }
    return text;
}

std::string otherEraReason(std::span<const GameEra> eras, std::string_view date, const GameShape& shape)
{
    for (const GameEra& era : eras) {
        // yyyy-mm-dd texts compare as the dates do.
        if (date < era.first || (!era.last.empty() && date > era.last)) {
            continue;
        }
        if (era.shape == shape) {
            return {};
        }
        return "a draw of the " + eraShapeText(era.shape) + " game of " + std::string(era.first) + " .. " +
               (era.last.empty() ? std::string("today") : std::string(era.last)) + ", not of this " +
               eraShapeText(shape) + " game";
    }
    return "a draw of a game before " + std::string(eras.empty() ? date : eras.front().first) +
           ", not of this " + eraShapeText(shape) + " game";
}

} // namespace kw::maintenance
