#pragma once

#include "core/model/failure.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace kw::data {

/// Fetches a reply of the draw download service over HTTP. A page that is not a feed reply (its
/// first line lacks the marker), including no answer at all, is asked for again, after a pause that
/// grows from 0.5 s to 4 s, until the time limit: 13 ticks of 1.5 s after the start. A request is
/// redirected at most 3 times; a longer chain or a loop of redirects ends the attempt. The desktop
/// program and kestrelwing-cli both fetch through it, so that they give up alike.
class FeedClient : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickInterval = 1500; ///< milliseconds
    static constexpr int kTickLimit = 13;
    /// A reply of the feed is a few lines per draw; anything larger is not one.
    static constexpr qint64 kLargestReply = 1024 * 1024;
    /// The redirects one request follows.
    static constexpr int kMostRedirects = 3;

    explicit FeedClient(QObject* parent = nullptr);
    ~FeedClient() override;

    /// The address that asks for the draws of a game after its newest one:
    /// base + "phpdata/drawfeed.php?itemno6=" + date + short name. A missing "/" at the end of the
    /// base is supplied. Throws Failure when the base is not an http or https address.
    static QUrl requestUrl(const QString& baseUrl, const QString& newestDate, const QString& shortName);

    /// Starts a new attempt, ending the one under way.
    void start(const QUrl& url);
    /// Ends the attempt under way; no signal follows.
    void stop();
    bool isWaiting() const { return m_waiting; }

    /// Shorter ticks let tests reach the time limit quickly.
    void setTickInterval(int milliseconds);

signals:
    /// A feed reply arrived; the attempt is over.
    void replied(const QByteArray& reply);
    /// No feed reply arrived within the time limit; the attempt is over.
    void timedOut();
    /// The service sent more than a feed reply can be, or redirected the request too often; the
    /// attempt is over.
    void refused(const QString& reason);
    /// Nothing listens at the service's address: the connection was refused twice in a row, so the
    /// attempt ends at once rather than at the time limit.
    void unreachable();

private:
    void send();
    void onFinished(QNetworkReply* reply);
    void onProgress(qint64 received, qint64 total);
    void onTick();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_ticker;
    QTimer m_retry;
    QUrl m_url;
    int m_ticks = 0;
    int m_retryDelay = 0;         ///< milliseconds before the next request after a page without the marker
    bool m_refusedBefore = false; ///< the last request's connection was refused
    bool m_waiting = false;
};

} // namespace kw::data
