#pragma once

#include "core/model/failure.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace kw::data {

/// How the main window stood when the program last closed.
struct WindowGeometry {
    int top = 1;
    int left = 1;
    int width = 800;
    int height = 572;
    int state = 1; ///< 1 normal, 2 minimised, 3 maximised
};

/// The settings file data/Drawbook.ini. Every value is written through to the file at once (a value
/// that cannot be saved throws Failure), and a value that is missing or not a whole number reads as
/// its default.
class Settings {
public:
    explicit Settings(const QString& filePath);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QString filePath() const;

    WindowGeometry windowGeometry() const;
    /// Whether the file holds a window geometry at all: a new folder's has none.
    bool hasWindowGeometry() const;
    void setWindowGeometry(const WindowGeometry& geometry);

    /// `ShortName` of the current game; "USMWL42" by default.
    QString currentGame() const;
    void setCurrentGame(const QString& shortName);

    /// The language of the window, `[ProgramState] Language`: "en" for English, a catalogue's language
    /// ("de", "pt_BR" ...), or empty (the default) for the system's language. Read at start-up.
    QString language() const;
    void setLanguage(const QString& language);

    /// The maker's web address and support mail address, shown in the About box and the Help menu.
    QString webAddress() const;
    QString mailAddress() const;

    /// The base address of the draw download service, `[Download] BaseUrl`; by default the
    /// kestrelwing-feed of this machine.
    QString downloadBaseUrl() const;

    int intValue(const QString& section, const QString& key, int defaultValue) const;
    QString textValue(const QString& section, const QString& key, const QString& defaultValue) const;
    /// The keys the file holds in a section.
    QStringList keys(const QString& section) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    void setValue(const QString& section, const QString& key, int value);

    static constexpr const char* kDefaultGame = "USMWL42";
    static constexpr const char* kDefaultWeb = "https://kestrelwing.org";
    static constexpr const char* kDefaultMail = "support@kestrelwing.org";
    static constexpr const char* kDefaultDownloadBaseUrl = "http://127.0.0.1:8649/";

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace kw::data
