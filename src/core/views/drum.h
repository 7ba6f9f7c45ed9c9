#pragma once

namespace kw::views {

/// The drum of a game whose numbers a view counts: the main numbers, or the second drum's.
enum class Drum { Main, Second };

} // namespace kw::views
