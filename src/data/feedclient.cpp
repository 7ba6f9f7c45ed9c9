#include "data/feedclient.h"

#include "core/maintenance/drawfeed.h"
#include "core/model/failure.h"
#include "data/qtext.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace kw::data {

namespace {

// A refused connection or an error page comes back at once: the pause before asking again starts
// short, so that a service that is just starting is found soon, and doubles up to a few seconds, so
// that a service that keeps failing is asked a handful of times within the time limit, not flooded.
constexpr int kFirstRetryDelay = 500;
constexpr int kLongestRetryDelay = 4000;

} // namespace

FeedClient::FeedClient(QObject* parent) : QObject(parent)
{
    m_ticker.setInterval(kTickInterval);
    m_retry.setSingleShot(true);
    connect(&m_ticker, &QTimer::timeout, this, &FeedClient::onTick);
    connect(&m_retry, &QTimer::timeout, this, &FeedClient::send);
}

FeedClient::~FeedClient()
{
    stop();
}

QUrl FeedClient::requestUrl(const QString& baseUrl, const QString& newestDate, const QString& shortName)
{
    const QUrl base(baseUrl.trimmed(), QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() ||
        (base.scheme() != QLatin1String("http") && base.scheme() != QLatin1String("https"))) {
        throw Failure(QStringLiteral("The download address \"%1\" is not an http address. Set BaseUrl in "
                                     "the [Download] section of the settings file.")
                          .arg(baseUrl));
    }
    QString text = base.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
    }
    const std::string query = maintenance::feedQuery(newestDate.toStdString(), shortName.toStdString());
    return QUrl(text + qtext(maintenance::kFeedPath) + QLatin1Char('?') + QString::fromStdString(query));
}

void FeedClient::setTickInterval(int milliseconds)
{
    m_ticker.setInterval(milliseconds);
}

void FeedClient::start(const QUrl& url)
{
    stop();
    m_url = url;
    m_ticks = 0;
    m_retryDelay = kFirstRetryDelay;
    m_refusedBefore = false;
    m_waiting = true;
    m_ticker.start();
    send();
}

void FeedClient::stop()
{
    m_waiting = false;
    m_ticker.stop();
    m_retry.stop();
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}

void FeedClient::send()
{
    if (!m_waiting) {
        return;
    }
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &FeedClient::onProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void FeedClient::onProgress(qint64 received, qint64 total)
{
    if (received > kLargestReply || total > kLargestReply) {
        stop();
        emit refused(QStringLiteral("The download service at %1 sent more than %2 bytes, which cannot be "
                                    "a reply of the draw feed; nothing was written.")
                         .arg(m_url.toString(QUrl::RemoveQuery))
                         .arg(kLargestReply));
    }
}

void FeedClient::onFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply || !m_waiting) {
        return;
    }
    m_reply = nullptr;
    // Asking again would only run through the same redirects.
    const QString service = m_url.toString(QUrl::RemoveQuery);
    if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        stop();
        emit refused(QStringLiteral("The download service at %1 redirected the request more than %2 times, "
                                    "as in a loop; nothing was written.")
                         .arg(service)
                         .arg(kMostRedirects));
        return;
    }
    if (reply->error() == QNetworkReply::InsecureRedirectError) {
        stop();
        emit refused(QStringLiteral("The download service at %1 redirected the request from https to plain "
                                    "http; nothing was written.")
                         .arg(service));
        return;
    }
    // A refused connection is asked once more, in case the service was only starting.
    if (reply->error() == QNetworkReply::ConnectionRefusedError) {
        if (m_refusedBefore) {
            stop();
            emit unreachable();
            return;
        }
        m_refusedBefore = true;
        m_retry.start(m_retryDelay);
        return;
    }
    m_refusedBefore = false;
    // An error page, or no answer at all, is just another page without the marker.
    const QByteArray body = reply->readAll();
    if (!maintenance::hasFeedMarker(std::string_view(body.constData(), std::size_t(body.size())))) {
        m_retry.start(m_retryDelay);
        m_retryDelay = qMin(m_retryDelay * 2, kLongestRetryDelay);
        return;
    }
    stop();
    emit replied(body);
}

void FeedClient::onTick()
{
    if (++m_ticks < kTickLimit) {
        return;
    }
    stop();
    emit timedOut();
}

} // namespace kw::data
