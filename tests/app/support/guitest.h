#pragma once

#include "app/common/messageboxes.h"
#include "core/model/failure.h"
#include "testdatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace kw::testing {

/// A temporary application folder for one GUI test, with the message boxes and the desktop
/// replaced by recorders, so that nothing waits for a click.
class GuiTestFolder {
public:
    GuiTestFolder();
    ~GuiTestFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    /// Writes data/Drawbook.ini with this text.
    void writeSettings(const QByteArray& ini) const;
    /// Writes data/db.sqlite holding exactly these games and draws.
    void writeDatabase(const std::vector<GameFixture>& games) const;

    /// Every message shown since the folder was made (or since the last clear).
    const QStringList& messages() const { return *m_messages; }
    /// The kind of each of those messages, which gives its box its icon.
    const QList<app::MessageBoxes::Kind>& messageKinds() const { return *m_messageKinds; }
    void clearMessages()
    {
        m_messages->clear();
        m_messageKinds->clear();
    }
    /// The answer the recorder gives to confirmations.
    void answerConfirmations(bool ok) { *m_confirmAnswer = ok; }
    const QList<QUrl>& openedUrls() const { return *m_urls; }
    /// Whether the desktop has a program that opens web addresses (true unless told otherwise).
    void haveBrowser(bool present) { *m_desktopOpens = present; }
    /// The names the next open and save dialogs answer with, one each; a dialog with no name left
    /// is cancelled.
    void chooseFiles(const QStringList& names) { *m_fileAnswers = names; }
    /// The file types the next open and save dialogs are answered with, one each ("*.png"); a dialog
    /// with none left keeps its first type.
    void chooseFileTypes(const QStringList& filters) { *m_fileTypeAnswers = filters; }
    /// The filters of every open and save dialog shown since the folder was made.
    const QStringList& fileDialogFilters() const { return *m_fileDialogFilters; }
    /// The title of every open and save dialog shown since the folder was made.
    const QStringList& fileDialogTitles() const { return *m_fileDialogTitles; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<QStringList> m_messages = std::make_shared<QStringList>();
    std::shared_ptr<QList<app::MessageBoxes::Kind>> m_messageKinds =
        std::make_shared<QList<app::MessageBoxes::Kind>>();
    std::shared_ptr<bool> m_confirmAnswer = std::make_shared<bool>(true);
    std::shared_ptr<QList<QUrl>> m_urls = std::make_shared<QList<QUrl>>();
    std::shared_ptr<bool> m_desktopOpens = std::make_shared<bool>(true);
    std::shared_ptr<QStringList> m_fileAnswers = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> m_fileDialogTitles = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> m_fileTypeAnswers = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> m_fileDialogFilters = std::make_shared<QStringList>();
};

/// The child of `parent` with this object name and type; throws when there is none.
template <typename T> T* child(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found) {
        throw kw::Failure("no widget named " + name.toStdString());
    }
    return found;
}

} // namespace kw::testing
