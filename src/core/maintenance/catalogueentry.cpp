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
    return !name.empty() && name.size() <= kLongestShortName && isAsciiLetter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

void requireCatalogueEntry(const Game& game, const std::vector<Game>& others)
{
    if (!isPlainName(game.shortName)) {
        throw Failure("The short name " + quotedInput(game.shortName) + " is not 1 to " +
                      std::to_string(kLongestShortName) +
                      " letters, digits and underscores starting with a letter.");
    }
    const std::string shortName = lowered(game.shortName);
    if (shortName.rfind("kw_", 0) == 0 || shortName.rfind("sqlite_", 0) == 0) {
        throw Failure("The short name " + game.shortName +
                      " starts as the names of the program's own tables do (kw_, sqlite_).");
    }
    for (const Game& other : others) {
        if (lowered(other.shortName) == shortName) {
            throw Failure("The short name " + game.shortName + " is taken: " + other.displayName +
                          " has it.");
        }
    }
    if (game.displayName.find_first_not_of(" \t") == std::string::npos) {
        throw Failure("The game has no name.");
    }
    for (const Game& other : others) {
        if (other.displayName == game.displayName) {
            throw Failure("The name " + game.displayName + " is taken: " + other.shortName + " has it.");
        }
    }
    if (const Expected<void> possible = attempt([&] { requirePossible(game.shape()); }); !possible) {
        throw Failure("No game can have this shape: " + possible.message() + ".");
    }
}

} // namespace kw::maintenance
