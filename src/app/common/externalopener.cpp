#include "app/common/externalopener.h"

#include "app/common/messageboxes.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace kw::app {

namespace {

ExternalOpener::Hook& hook()
{
    static ExternalOpener::Hook instance;
    return instance;
}

} // namespace

void ExternalOpener::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

bool ExternalOpener::open(const QUrl& url)
{
    if (hook()) {
        return hook()(url);
    }
    return QDesktopServices::openUrl(url);
}

void ExternalOpener::openOrSay(QWidget* parent, const QUrl& url)
{
    if (!open(url)) {
        MessageBoxes::information(
            parent,
            QCoreApplication::translate("ExternalOpener", "No program on this computer opens %1. Open it in "
                                                          "a web browser or mail program by hand.")
                .arg(url.toString()));
    }
}

} // namespace kw::app
