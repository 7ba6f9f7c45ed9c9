#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace kw::app {

/// A language the window has a catalogue for, besides English, its source language.
struct ShippedLanguage {
    QString code; ///< the catalogue's suffix: kestrelwing_<code>.qm
    QString name; ///< the language's name in the language itself, so that its readers find it
};

/// The shipped languages, in the order the Options dialog lists them.
const std::vector<ShippedLanguage>& shippedLanguages();

/// The value of the language setting that keeps the window in English whatever the system's language.
inline constexpr const char* kEnglish = "en";

/// The language the window shows: the setting's when it names English or a shipped language; otherwise
/// (no setting, or one the program does not know) the first of the user's languages, in the order the
/// system gives them (`QLocale::system().uiLanguages()`, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG),
/// that is English or has a catalogue. Every Portuguese takes the Brazilian catalogue, the one
/// Portuguese there is. Empty for English.
QString chooseLanguage(const QString& setting, const QStringList& uiLanguages);

/// Where the catalogues of the program run from `executableDir` lie: `translations/` beside it (the
/// build's folder build/app and any copy of it), then `share/kestrelwing/translations` beside its
/// `bin/` folder (an installed program).
QStringList catalogueFolders(const QString& executableDir);

/// The window's texts in one language while this object lives: the program's catalogue
/// (kestrelwing_<language>.qm, from the first folder that holds it) and Qt's own (qtbase_<language>.qm
/// from Qt's translations folder), so that the standard dialogs and buttons speak the same language.
/// Without the program's catalogue the window stays in English, Qt's dialogs too. Install before the
/// first widget is made: a text is translated when it is set.
class WindowLanguage {
public:
    WindowLanguage(const QString& language, const QStringList& folders);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    /// The language on show: the one asked for when its catalogue was found, else empty (English).
    QString language() const { return m_language; }
    /// The language on show in this process: that of the WindowLanguage alive, empty without one.
    static QString onShow();

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};

} // namespace kw::app
