#pragma once

#include "core/model/expected.h"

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

/// Fails, saying why, when the program does not fetch the address: only https is used, or plain http
/// to this machine (a local test server).
Expected<void> checkWebAddress(const QUrl& url);

/// The User-Agent the program's requests carry: "Kestrelwing/<version>".
QByteArray userAgent();

/// Fetches the address with a GET request and waits for the answer in a local event loop, so that it
/// runs on any thread: the body of the answer, or why there is none ("no answer from
/// www.example.org within 60 seconds" ...). An answer other than 200 OK, more redirects than
/// allowed, a redirect from https to http or to an address that checkWebAddress refuses (each hop is
/// checked), an answer larger than allowed and the end of the time are failures. `stillWanted` is asked a few
/// times a second; when it answers false the fetch fails with "cancelled".
Expected<QByteArray> fetchWebPage(const QUrl& url, const WebFetchLimits& limits = {},
                                  const std::function<bool()>& stillWanted = {});

} // namespace kw::data
