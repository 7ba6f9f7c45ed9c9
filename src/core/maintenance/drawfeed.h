#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/gameshape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// The draw feed: how the program asks the download service for the draws newer than its newest
/// one, and the short text page the service answers with. Line 0 of a reply holds the marker, line 1
/// a status for people, and each further line one draw, oldest first:
/// `2008-05-14:03,15,22,31,40,44;07-12` (date, six numbers, the bonus numbers joined by "-"; a bonus
/// number the draw lacks, as in a draw typed in by hand, is left empty). A later draw of a date gives
/// its round after the date: `2026-06-10#2:...`. A game of another shape sends its k numbers the same
/// way and, where it has a second drum, ";" and the second drum's numbers joined by ",":
/// `2026-08-05:03,11,24,40,62;;17` (Powerball), `2026-05-23:05,17,33,48,71,90;02-;90` (SuperEnalotto),
/// so that every line of a six-number game stays as it has always been.

inline constexpr std::string_view kFeedMarker = "KestrelwingData";
/// The path of the feed below the service's base address.
inline constexpr std::string_view kFeedPath = "phpdata/drawfeed.php";
inline constexpr std::string_view kFeedParameter = "itemno6";
/// Stands between the date of a draw line and the round of a later draw of that date.
inline constexpr char kFeedRoundMark = '#';

/// The query of a request: "itemno6=" + the newest stored date + the game's short name, or
/// "itemno6=" alone when the game has no draws yet.
std::string feedQuery(std::string_view newestDate, std::string_view shortName);

/// What a request asks for: the draws of a game dated after a day.
struct FeedRequest {
    std::string after;     ///< yyyy-mm-dd
    std::string shortName; ///< letters, digits and underscores
};

/// Reads the value of `itemno6`; nothing when it is not a date followed by a short name.
std::optional<FeedRequest> readFeedRequest(std::string_view value);

/// A reply holding these draws of a game of this shape, oldest first as given, after the marker and
/// the status line.
std::string writeFeedReply(const DrawList& draws, const GameShape& shape, std::string_view status);

/// True when line 0 of the text carries the marker: a reply of the feed, not some other page.
bool hasFeedMarker(std::string_view reply);

/// What a reply gave: the draws up to where the update stops, and why it stopped when a line was bad.
struct FeedReading {
    DrawList draws; ///< in reply order
    /// Fails when a line of the reply is no valid draw, naming it ("line 4 (...): ..."): the draws
    /// before it are read all the same.
    Expected<void> completed;
};

/// Reads the draw lines of a reply for a game of this shape. Blanks are ignored; a line shorter than
/// the shortest draw of the shape (one-digit numbers, no bonus: 23 characters for six numbers) or
/// longer than 50 characters ends the draws quietly, as do the end of the reply and an empty line. A
/// line whose date is not a real date, is after `today` (yyyy-mm-dd: no draw has been drawn yet on a
/// later day) or is stored already (`storedDates`, in any order), or whose numbers, bonus numbers or
/// numbers of the second drum do not fit the game, ends them with an error that names the line. A
/// line that gives its round is that round of its date (after a line of an earlier round of the date,
/// if any); one that does not, dated as the line before it, is the next round. The numbers of a
/// second drum may come in any order; they are kept ascending.
FeedReading readFeedReply(std::string_view reply, const GameShape& shape,
                          const std::vector<std::string>& storedDates, std::string_view today);

} // namespace kw::maintenance
