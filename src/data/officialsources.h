#pragma once

#include "core/maintenance/official/officialformat.h"
#include "core/model/failure.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kw::data {

class Settings;

/// Where a game's official results are fetched from: the operator's results format and address.
struct OfficialSource {
    maintenance::OfficialFormat format;
    QString url;
};

/// The settings group of the sources: one key per game short name, valued "FORMAT URL"
/// ("bclc https://www.playnow.com/..."); an empty value turns a built-in source off.
inline constexpr const char* kSourcesSection = "Sources";

/// The source of a game: the settings file's, else the built-in one of the games the program ships.
/// Nothing when the game has none. Throws Failure when the file's value is no "FORMAT URL".
std::optional<OfficialSource> officialSource(const Settings& settings, const QString& shortName);

/// The short names of the games that have a source, built-in ones and the settings file's, in
/// name order.
QStringList gamesWithSources(const Settings& settings);

/// Reads a "FORMAT URL" value; nothing when it is not one.
std::optional<OfficialSource> readSourceValue(const QString& value);

} // namespace kw::data
