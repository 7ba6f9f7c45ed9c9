#include "app/common/externalopener.h"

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

void ExternalOpener::open(const QUrl& url)
{
    if (hook()) {
        hook()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace kw::app
