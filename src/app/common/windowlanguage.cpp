#include "app/common/windowlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace kw::app {

namespace {

QString g_onShow;

/// The language of "pt-BR", "pt_BR.UTF-8" or "pt": "pt".
QString languageOf(const QString& uiLanguage)
{
    return uiLanguage.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
}

/// A translator of this one file; nothing when the file is missing or is no catalogue. (QTranslator
/// would go on to look for shorter names, down to the executable's own name.)
std::unique_ptr<QTranslator> catalogue(const QString& path)
{
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo(path).isFile() || !translator->load(path)) {
        return nullptr;
    }
    return translator;
}

bool isKnown(const QString& setting)
{
    if (setting == QLatin1String(kEnglish)) {
        return true;
    }
    for (const ShippedLanguage& shipped : shippedLanguages()) {
        if (shipped.code == setting) {
            return true;
        }
    }
    return false;
}

} // namespace

const std::vector<ShippedLanguage>& shippedLanguages()
{
    static const std::vector<ShippedLanguage> languages{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return languages;
}

QString chooseLanguage(const QString& setting, const QStringList& uiLanguages)
{
    if (isKnown(setting)) {
        return setting == QLatin1String(kEnglish) ? QString() : setting;
    }
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        if (language == QLatin1String(kEnglish)) {
            return {};
        }
        for (const ShippedLanguage& shipped : shippedLanguages()) {
            if (languageOf(shipped.code) == language) {
                return shipped.code;
            }
        }
    }
    return {};
}

QStringList catalogueFolders(const QString& executableDir)
{
    const QDir beside(executableDir);
    return {beside.filePath(QStringLiteral("translations")),
            QDir::cleanPath(beside.filePath(QStringLiteral("../share/kestrelwing/translations")))};
}

WindowLanguage::WindowLanguage(const QString& language, const QStringList& folders)
{
    if (language.isEmpty()) {
        return;
    }
    for (const QString& folder : folders) {
        m_program = catalogue(QDir(folder).filePath(QStringLiteral("kestrelwing_%1.qm").arg(language)));
        if (m_program) {
            break;
        }
    }
    if (!m_program) {
        return;
    }
    QCoreApplication::installTranslator(m_program.get());
    // Qt's catalogues come from Debian's qt6-translations-l10n; without them Qt's own buttons stay English.
    m_qt = catalogue(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                         .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
    if (m_qt) {
        QCoreApplication::installTranslator(m_qt.get());
    }
    m_language = language;
    g_onShow = language;
}

WindowLanguage::~WindowLanguage()
{
    for (QTranslator* translator : {m_qt.get(), m_program.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    if (!m_language.isEmpty()) {
        g_onShow.clear();
    }
}

QString WindowLanguage::onShow()
{
    return g_onShow;
}

} // namespace kw::app
