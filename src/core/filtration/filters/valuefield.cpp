#include "core/filtration/filters/valuefield.h"

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valueoptions.h"
#include "core/model/combination.h"

#include <algorithm>
#include <string>

namespace kw::filtration {

namespace {

bool allDigits(std::string_view piece)
{
    return !piece.empty() &&
           std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// "Sum takes 21-279 in this game: 300 is not one of them."
Failure outsideTheValues(const FilterRowInfo& row, const ValueOptions& offered, std::string_view piece,
                         bool single)
{
    return Failure(WindowText{
        single ? KW_TRANSLATE_NOOP("ValueField", "%1 takes %2-%3 in this game: %4 is not one of them.")
               : KW_TRANSLATE_NOOP("ValueField", "%1 takes %2-%3 in this game: %4 goes beyond them."),
        {std::string(row.caption), std::to_string(offered.first), std::to_string(offered.last),
         std::string(piece)}});
}

/// Why a piece that names no values cannot be read, and what to write instead.
Failure unreadable(const FilterRowInfo& row, std::string_view piece)
{
    const std::string caption(row.caption);
    const std::string text(piece);
    if (allDigits(piece) && piece.size() > 1 && piece.front() == '0') {
        const std::size_t first = std::min(piece.find_first_not_of('0'), piece.size() - 1);
        return Failure(WindowText{KW_TRANSLATE_NOOP("ValueField", "%1: write %2, not %3."),
                                  {caption, text.substr(first), text}});
    }
    if (const std::size_t dash = piece.find('-'); dash != std::string_view::npos) {
        const std::optional<std::size_t> first = plainDecimal(piece.substr(0, dash));
        const std::optional<std::size_t> last = plainDecimal(piece.substr(dash + 1));
        if (first && last && *last < *first) {
            return Failure(
                WindowText{KW_TRANSLATE_NOOP("ValueField", "%1: the range %2 runs backwards; write %3-%4."),
                           {caption, text, std::to_string(*last), std::to_string(*first)}});
        }
    }
    return Failure(
        WindowText{KW_TRANSLATE_NOOP("ValueField",
                                     "%1: \"%2\" cannot be read. Write values and ranges joined by commas, "
                                     "such as 2,3 or 1,3,5-7."),
                   {caption, text}});
}

/// The values a row takes in a game of this shape; nothing when the shape is no game's.
std::optional<ValueOptions> offeredValues(const FilterRowInfo& row, const GameShape& shape)
{
    if (row.kind == FilterRowKind::SecondDrum) {
        return shape.hasSecondDrum() ? std::optional<ValueOptions>(secondDrumValues(shape.secondBallCount))
                                     : std::nullopt;
    }
    return isPlayable(shape.main()) ? valueOptionsFor(row.optionCode, shape.main()) : std::nullopt;
}

} // namespace

Expected<void> checkValueField(const FilterRowInfo& row, std::string_view text, int ballCount)
{
    GameShape six;
    six.ballCount = ballCount <= kMaxBallCount ? ballCount : 0;
    return checkValueField(row, text, six);
}

Expected<void> checkValueField(const FilterRowInfo& row, std::string_view text, const GameShape& shape)
{
    const std::optional<ValueOptions> offered = offeredValues(row, shape);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        if (!piece.empty()) {
            const std::optional<ValueRun> run = valueRun(piece);
            // A number too large for any metric is still a number: outside the row's values.
            if (!run && offered && allDigits(piece) && piece.front() != '0') {
                return outsideTheValues(row, *offered, piece, true);
            }
            if (!run) {
                return unreadable(row, piece);
            }
            if (offered && (run->first < static_cast<std::size_t>(offered->first) ||
                            run->last > static_cast<std::size_t>(offered->last))) {
                return outsideTheValues(row, *offered, piece, run->first == run->last);
            }
        }
        if (comma == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace kw::filtration
