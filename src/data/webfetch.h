#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace kw::data {

/// What one fetch of a web address may take.
struct WebFetchLimits {
    int seconds = 60;   ///< the whole fetch, redirects included
    qint64 largest = 0; ///< bytes of the answer; 0 for the largest results file (kLargestResults)
    int mostRedirects = 3;
};

/// The answer of a web address, or why there is none.
struct WebPage {
    QByteArray body;
    QString error; ///< "no answer from www.example.org within 60 seconds" ...; empty when answered

    bool ok() const { return error.isEmpty(); }
};

/// Why the program does not fetch the address: only https is used, or plain http to this machine
/// (a local test server). Empty when it may be fetched.
QString webAddressProblem(const QUrl& url);

/// The User-Agent the program's requests carry: "Kestrelwing/<version>".
QByteArray userAgent();

/// Fetches the address with a GET request and waits for the answer in a local event loop, so that it
/// runs on any thread. An answer other than 200 OK, more redirects than allowed, a redirect from https
/// to http, an answer larger than allowed and the end of the time are errors. `stillWanted` is asked
/// a few times a second; when it answers false the fetch ends with the error "cancelled".
WebPage fetchWebPage(const QUrl& url, const WebFetchLimits& limits = {},
                     const std::function<bool()>& stillWanted = {});

} // namespace kw::data
