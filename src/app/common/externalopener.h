#pragma once

#include <QUrl>
#include <functional>

namespace kw::app {

/// Opens help pages, web addresses and mail links with the desktop's own programs. Tests replace
/// the desktop with a hook that records what would have been opened.
class ExternalOpener {
public:
    using Hook = std::function<void(const QUrl& url)>;
    static void setHook(Hook hook);

    /// A failure to open is not reported: the desktop shows its own message if it has one.
    static void open(const QUrl& url);
};

} // namespace kw::app
