/*
 * Guards what may enter the game catalogue, throwing at the first rule a game breaks.
 * requireCatalogueEntry tests the short name's form, then its reserved prefixes and uniqueness,
 * then the display name, and last the shape. The order matters, because the later messages and
 * comparisons build on a short name already known to be plain ASCII.
 */
#include "core/maintenance/catalogueentry.h"

#include "core/model/expected.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kw::maintenance {

namespace {

std::string lowered(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isPlainName(const std::string& name)
{
    // The empty test comes first, as front() needs at least one character.
    return !name.empty() && name.size() <= kLongestShortName && isAsciiLetter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

void requireCatalogueEntry(const Game& game, const std::vector<Game>& others)
{
    if (!isPlainName(game.shortName)) {
        throw Failure(WindowText(
            KW_TRANSLATE_NOOP(
                "CatalogueEntry",
                "The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter."),
            {quotedInput(game.shortName), std::to_string(kLongestShortName)}));
    }
    const std::string shortName = lowered(game.shortName);
    // rfind with position 0 can match only at the start. "KW_Extra" is lowered to "kw_extra" and
    // refused, while "my_kw_" passes.
    if (shortName.rfind("kw_", 0) == 0 || shortName.rfind("sqlite_", 0) == 0) {
        throw Failure(WindowText(
            KW_TRANSLATE_NOOP(
                "CatalogueEntry",
                "The short name %1 starts as the names of the program's own tables do (kw_, sqlite_)."),
            {game.shortName}));
    }
    for (const Game& other : others) {
        if (lowered(other.shortName) == shortName) {
            throw Failure(
                WindowText(KW_TRANSLATE_NOOP("CatalogueEntry", "The short name %1 is taken: %2 has it."),
                           {game.shortName, other.displayName}));
        }
    }
    // An empty name and one of only spaces and tabs both give npos.
    if (game.displayName.find_first_not_of(" \t") == std::string::npos) {
        throw Failure(WindowText(KW_TRANSLATE_NOOP("CatalogueEntry", "The game has no name.")));
    }
    for (const Game& other : others) {
        // Unlike short names, display names are compared exactly, so letter case distinguishes
        // them.
        if (other.displayName == game.displayName) {
            throw Failure(WindowText(KW_TRANSLATE_NOOP("CatalogueEntry", "The name %1 is taken: %2 has it."),
                                     {game.displayName, other.shortName}));
        }
    }
    // attempt turns the Failure of requirePossible into a value, so its message can be placed
    // inside the one thrown here.
    if (const Expected<void> possible = attempt([&] { requirePossible(game.shape()); }); !possible) {
        throw Failure(WindowText(KW_TRANSLATE_NOOP("CatalogueEntry", "No game can have this shape: %1."),
                                 {possible.message()}));
    }
}

} // namespace kw::maintenance
