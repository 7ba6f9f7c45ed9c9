/*
 * Finds the era whose first and last day, both included, hold the date, and compares its shape
 * with the one asked for.
 */
#include "core/maintenance/official/gameeras.h"

namespace kw::maintenance {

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
        return "a draw of the " + shortShapeText(era.shape) + " game of " + std::string(era.first) + " .. " +
               (era.last.empty() ? std::string("today") : std::string(era.last)) + ", not of this " +
               shortShapeText(shape) + " game";
    }
    // No era holds the date here; with no eras at all, the date itself stands in for the first
    // day.
    return "a draw of a game before " + std::string(eras.empty() ? date : eras.front().first) +
           ", not of this " + shortShapeText(shape) + " game";
}

} // namespace kw::maintenance
