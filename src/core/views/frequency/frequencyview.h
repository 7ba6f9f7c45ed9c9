#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

namespace kw::views {

/// The columns of every frequency table.
inline constexpr int kFrequencyValueColumn = 0;
inline constexpr int kFrequencyAmountColumn = 1;
inline constexpr int kFrequencyPercentColumn = 2;
inline constexpr int kFrequencyProbabilityColumn = 3;
inline constexpr int kFrequencyDifferenceColumn = 4;
inline constexpr int kFrequencyAverageMissColumn = 5;
inline constexpr int kFrequencyMaxMissColumn = 6;
inline constexpr int kFrequencyLastMissColumn = 7;
inline constexpr int kFrequencyNowMissColumn = 8;
inline constexpr int kFrequencyColumnCount = 9;

/// The text colour of a negative difference.
inline constexpr Rgb kNegativeDifference{255, 0, 0};

/// What a frequency table is built from besides the draws.
struct FrequencyViewRequest {
    ViewCode view = ViewCode::FrequencyNumbers;
    GameShape shape; ///< of the game
    int order = 0;   ///< the frequency order applied last; 0 keeps the listing order
};

/// The frequency table of the draws of a range given newest first: one row per value the view
/// lists, in listing order (or in the requested order), with its count, its real and expected
/// share, their difference and its absences. An empty range gives the rows with zero counts.
/// Throws Failure for a code that is no frequency view, a view the game has not (requireView) or an
/// order outside 0..4.
ViewTable buildFrequencyView(const DrawList& newestFirst, const FrequencyViewRequest& request);

} // namespace kw::views
