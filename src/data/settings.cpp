#include "data/settings.h"

#include "core/model/failure.h"

#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

namespace kw::data {

namespace {

const QString kWindowsState = QStringLiteral("WindowsState");
const QString kProgramState = QStringLiteral("ProgramState");
const QString kAbout = QStringLiteral("About");
const QString kDownload = QStringLiteral("Download");

QString keyOf(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

/// Why a file that the settings could not save cannot be written, as far as can be told afterwards:
/// QSettings keeps the system's reason to itself.
QString unwritableReason(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QStorageInfo storage(file.absolutePath());
    // A file of a few hundred bytes fails for want of space only when next to none is left.
    if (storage.isValid() && storage.bytesAvailable() < 64 * 1024) {
        return QStringLiteral("the disk is full");
    }
    if (storage.isValid() && storage.isReadOnly()) {
        return QStringLiteral("the disk is read-only");
    }
    if (!QFileInfo(file.absolutePath()).isWritable() || (file.exists() && !file.isWritable())) {
        return QStringLiteral("the folder or the file is read-only");
    }
    return QStringLiteral("the system refused to write it");
}

} // namespace

Settings::Settings(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::filePath() const
{
    return m_settings->fileName();
}

int Settings::intValue(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = m_settings->value(keyOf(section, key)).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

QString Settings::textValue(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant value = m_settings->value(keyOf(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    // A value with unquoted commas reads as a list: it was one text in the file.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                    : value.toString();
}

QStringList Settings::keys(const QString& section) const
{
    m_settings->beginGroup(section);
    QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

void Settings::setValue(const QString& section, const QString& key, const QString& value)
{
    m_settings->setValue(keyOf(section, key), value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        throw Failure(QStringLiteral("The settings file %1 cannot be written: %2.")
                          .arg(m_settings->fileName(), unwritableReason(m_settings->fileName())));
    }
}

void Settings::setValue(const QString& section, const QString& key, int value)
{
    setValue(section, key, QString::number(value));
}

WindowGeometry Settings::windowGeometry() const
{
    const WindowGeometry defaults;
    WindowGeometry geometry;
    geometry.top = intValue(kWindowsState, QStringLiteral("formTop"), defaults.top);
    geometry.left = intValue(kWindowsState, QStringLiteral("formLeft"), defaults.left);
    geometry.width = intValue(kWindowsState, QStringLiteral("formWidth"), defaults.width);
    geometry.height = intValue(kWindowsState, QStringLiteral("formHeight"), defaults.height);
    geometry.state = intValue(kWindowsState, QStringLiteral("formState"), defaults.state);
    return geometry;
}

bool Settings::hasWindowGeometry() const
{
    return m_settings->contains(keyOf(kWindowsState, QStringLiteral("formWidth")));
}

void Settings::setWindowGeometry(const WindowGeometry& geometry)
{
    setValue(kWindowsState, QStringLiteral("formTop"), geometry.top);
    setValue(kWindowsState, QStringLiteral("formLeft"), geometry.left);
    setValue(kWindowsState, QStringLiteral("formWidth"), geometry.width);
    setValue(kWindowsState, QStringLiteral("formHeight"), geometry.height);
    setValue(kWindowsState, QStringLiteral("formState"), geometry.state);
}

QString Settings::currentGame() const
{
    return textValue(kProgramState, QStringLiteral("CPType"), QString::fromLatin1(kDefaultGame));
}

void Settings::setCurrentGame(const QString& shortName)
{
    setValue(kProgramState, QStringLiteral("CPType"), shortName);
}

QString Settings::language() const
{
    return textValue(kProgramState, QStringLiteral("Language"), QString()).trimmed();
}

void Settings::setLanguage(const QString& language)
{
    setValue(kProgramState, QStringLiteral("Language"), language);
}

QString Settings::webAddress() const
{
    return textValue(kAbout, QStringLiteral("Web"), QString::fromLatin1(kDefaultWeb));
}

QString Settings::mailAddress() const
{
    return textValue(kAbout, QStringLiteral("Mail"), QString::fromLatin1(kDefaultMail));
}

QString Settings::downloadBaseUrl() const
{
    return textValue(kDownload, QStringLiteral("BaseUrl"), QString::fromLatin1(kDefaultDownloadBaseUrl));
}

} // namespace kw::data
