#include "data/webfetch.h"

#include "data/officialresults.h"
#include "data/programversion.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace kw::data {

namespace {

bool isThisMachine(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

Expected<void> checkWebAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return Failure(QStringLiteral("%1 is not a web address").arg(url.toString()));
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("https") || (scheme == QStringLiteral("http") && isThisMachine(url))) {
        return {};
    }
    return Failure(QStringLiteral("%1 is not an https address; results are fetched over https only")
                       .arg(url.toString(QUrl::RemoveUserInfo)));
}

QByteArray userAgent()
{
    return QByteArrayLiteral("Kestrelwing/") + QByteArray(kProgramVersion);
}

Expected<QByteArray> fetchWebPage(const QUrl& url, const WebFetchLimits& limits,
                                  const std::function<bool()>& stillWanted)
{
    if (Expected<void> address = checkWebAddress(url); !address) {
        return address.failure();
    }
    const qint64 largest = limits.largest > 0 ? limits.largest : kLargestResults;
    const QString site = url.host();
    const QString tooLarge = QStringLiteral("%1 answered more than %2 MB, more than any results file")
                                 .arg(site)
                                 .arg(largest >> 20);

    QNetworkAccessManager network;
    QEventLoop loop;
    QString failure;
    QNetworkReply* reply = nullptr;
    const auto fail = [&](const QString& reason) {
        if (failure.isEmpty()) {
            failure = reason;
        }
        if (reply != nullptr) {
            reply->abort();
        }
    };
    // One time limit for the fetch and its redirects.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        fail(QStringLiteral("no answer from %1 within %2 seconds").arg(site).arg(limits.seconds));
    });
    deadline.start(limits.seconds * 1000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stillWanted && !stillWanted()) {
            fail(QStringLiteral("cancelled"));
        }
    });
    poll.start(100);

    // Redirects are followed here, one request each, so that every address asked is held to the rules
    // of the first and https is never left.
    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(current);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        reply = network.get(request);
        const std::unique_ptr<QNetworkReply> answer(reply);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
            if (received > largest || total > largest) {
                fail(tooLarge);
            }
        });
        if (failure.isEmpty() && !reply->isFinished()) {
            loop.exec();
        }
        reply = nullptr;
        const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!failure.isEmpty()) {
            return Failure(failure);
        }
        const QUrl location = answer->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (status >= 300 && status < 400 && !location.isEmpty()) {
            if (redirects == limits.mostRedirects) {
                return Failure(QStringLiteral("%1 redirected the request more than %2 times")
                                   .arg(site)
                                   .arg(limits.mostRedirects));
            }
            const QUrl next = current.resolved(location);
            if (current.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 &&
                next.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0) {
                return Failure(
                    QStringLiteral("%1 redirected the request from https to plain http").arg(site));
            }
            if (const Expected<void> address = checkWebAddress(next); !address) {
                return Failure(QStringLiteral("%1 redirected the request elsewhere: %2")
                                   .arg(current.host(), QString::fromStdString(address.message())));
            }
            current = next;
            continue;
        }
        if (status != 0 && status != 200) {
            return Failure(QStringLiteral("%1 answered %2 %3")
                               .arg(site)
                               .arg(status)
                               .arg(answer->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                               .trimmed());
        }
        if (answer->error() != QNetworkReply::NoError) {
            return Failure(QStringLiteral("%1 cannot be reached: %2").arg(site, answer->errorString()));
        }
        QByteArray body = answer->readAll();
        if (body.size() > largest) {
            return Failure(tooLarge);
        }
        return body;
    }
}

} // namespace kw::data
