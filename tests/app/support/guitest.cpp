#include "guitest.h"

#include "app/common/externalopener.h"
#include "app/common/filedialogs.h"

#include <QDir>
#include <QFile>

namespace kw::testing {

GuiTestFolder::GuiTestFolder()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    auto messages = m_messages;
    auto kinds = m_messageKinds;
    auto answer = m_confirmAnswer;
    app::MessageBoxes::setHook([messages, kinds, answer](app::MessageBoxes::Kind kind, const QString& text) {
        messages->append(text);
        kinds->append(kind);
        return kind == app::MessageBoxes::Kind::Confirmation ? *answer : true;
    });
    auto urls = m_urls;
    auto opens = m_desktopOpens;
    app::ExternalOpener::setHook([urls, opens](const QUrl& url) {
        urls->append(url);
        return *opens;
    });
    auto files = m_fileAnswers;
    auto titles = m_fileDialogTitles;
    auto types = m_fileTypeAnswers;
    auto filters = m_fileDialogFilters;
    app::FileDialogs::setChoosingHook(
        [files, titles, types, filters](app::FileDialogs::Mode, const QString& title, const QString& shown) {
            titles->append(title);
            filters->append(shown);
            return app::FileDialogs::Choice{files->isEmpty() ? QString() : files->takeFirst(),
                                            types->isEmpty() ? QString() : types->takeFirst()};
        });
}

GuiTestFolder::~GuiTestFolder()
{
    app::MessageBoxes::setHook({});
    app::ExternalOpener::setHook({});
    app::FileDialogs::setHook({});
}

void GuiTestFolder::writeSettings(const QByteArray& ini) const
{
    QFile file(m_dir.filePath(QStringLiteral("data/Drawbook.ini")));
    file.open(QIODevice::WriteOnly);
    file.write(ini);
}

void GuiTestFolder::writeDatabase(const std::vector<GameFixture>& games) const
{
    writeLotteryDatabase(m_dir.filePath(QStringLiteral("data/db.sqlite")), games);
}

} // namespace kw::testing
