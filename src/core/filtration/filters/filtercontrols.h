#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kw::filtration {

/// The state of the filter column's controls by object name, in the form the filter file stores
/// them: a ticked check box has the value "True" (an unticked one is absent), an edit its text, a
/// window combo its selected index in decimal. The desktop program gathers its controls into this
/// map and sets them from it; the command line reads it from a filter file. Both hand it to
/// settingsFromControls, so a filter means the same on both.
using FilterControls = std::map<std::string, std::string>;

inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kToleranceCheck = "chkSTTWrong";
inline constexpr std::string_view kToleranceEdit = "txtSTTWrong";
inline constexpr int kToleranceMinimum = 1;
inline constexpr int kToleranceMaximum = 10;
inline constexpr int kToleranceDefault = 3;

/// A whole decimal number and nothing else; nothing otherwise.
std::optional<int> parseInteger(std::string_view text);

/// The windows a past-draws row's combo offers, for the row that deletes `match` (6, 5, 4 or 3)
/// numbers in common; and the entry selected at start.
std::span<const int> pastWindowEntries(int match);
int defaultPastWindowIndex(int match);

/// Every control name of the filter column: each row's check box, edit, Wrong box and combo, and the
/// tolerance check box and spin edit.
bool isFilterControl(std::string_view name);

/// The controls at start: nothing ticked, every edit empty, the combos at their defaults and the
/// tolerance at 3.
FilterControls defaultFilterControls();

/// "Reset Filter Option": unticks every check box and empties every edit; the combos and the
/// tolerance value keep theirs.
void resetFilterControls(FilterControls& controls);

bool isTicked(const FilterControls& controls, std::string_view name);
std::string textOf(const FilterControls& controls, std::string_view name);

/// The tolerance of the spin edit's text; the default when the text is no number, clamped to 1..10.
int toleranceOf(const FilterControls& controls);

/// The window of a past-draws row from its combo's index; the row's default when the index is
/// missing or out of range.
int pastWindowOf(const FilterControls& controls, int match);

} // namespace kw::filtration
