#include "data/officialdownload.h"

#include "data/officialresults.h"

#include <QElapsedTimer>
#include <algorithm>
#include <map>

namespace kw::data {

namespace {

class Download {
public:
    Download(const Game& game, const DownloadProgress& progress, const std::atomic<bool>* stop)
        : m_game(game), m_progress(progress), m_stop(stop)
    {
    }

    Expected<maintenance::OfficialReading> read(const QString& url, const WebFetchLimits& limits)
    {
        Expected<QByteArray> page =
            fetchWebPage(QUrl(url), limits, [this] { return stillWanted() && !stopped(); });
        if (!page) {
            return page.failure();
        }
        const OfficialResults results(std::move(*page));
        m_answeredObject = results.isOneJsonObject();
        return results.read(m_format, m_game.shape());
    }

    void setFormat(maintenance::OfficialFormat format) { m_format = format; }
    void setPercent(int percent) { m_percent = std::clamp(percent, 0, 97); }
    bool stillWanted() const { return !m_progress || m_progress(m_percent); }
    bool stopped() const { return m_stop != nullptr && m_stop->load(); }
    /// Whether the last answer was one JSON object (CAIXA's one concurso), not an array.
    bool answeredObject() const { return m_answeredObject; }

private:
    const Game& m_game;
    const DownloadProgress& m_progress;
    const std::atomic<bool>* m_stop;
    maintenance::OfficialFormat m_format = maintenance::OfficialFormat::Bclc;
    int m_percent = 0;
    bool m_answeredObject = false;
};

/// The concursos of a service read one by one, each once, within the walk's time and request limits.
class ServiceWalker {
public:
    ServiceWalker(Download& download, const QString& url, const WebFetchLimits& limits,
                  const ServiceWalk& walk)
        : m_download(download), m_url(url), m_limits(limits), m_walk(walk)
    {
        m_clock.start();
    }

    void keep(int number, const maintenance::OfficialDraw& draw) { m_read[number] = draw; }
    const std::string& dateOf(int number) const { return m_read.at(number).date; }

    /// Reads concurso `number` unless it is read already: true once it is, false when the walk has to
    /// end first (end() says why). Fails with the site's or the results' refusal.
    Expected<bool> read(int number)
    {
        if (m_read.count(number) > 0) {
            return true;
        }
        const qint64 left = qint64(m_walk.seconds) * 1000 - m_clock.elapsed();
        if (m_download.stopped() || left <= 0 || m_requests >= kMostServiceRequests) {
            m_end = m_download.stopped() ? WalkEnd::Stopped
                    : left <= 0          ? WalkEnd::OutOfTime
                                         : WalkEnd::TooMany;
            return false;
        }
        ++m_requests;
        WebFetchLimits limits = m_limits;
        limits.seconds = int(std::min<qint64>(limits.seconds, (left + 999) / 1000));
        const Expected<maintenance::OfficialReading> one =
            m_download.read(m_url + QLatin1Char('/') + QString::number(number), limits);
        if (!one && (m_download.stopped() || m_clock.elapsed() >= qint64(m_walk.seconds) * 1000)) {
            m_end = m_download.stopped() ? WalkEnd::Stopped : WalkEnd::OutOfTime;
            return false;
        }
        if (!one) {
            return Failure(
                QStringLiteral("concurso %1: %2").arg(number).arg(QString::fromStdString(one.message())));
        }
        if (one->draws.empty()) {
            return Failure(QStringLiteral("concurso %1: the service answered no draw").arg(number));
        }
        keep(number, one->draws.front());
        return true;
    }

    WalkEnd end() const { return m_end; }

    /// The draws of the concursos from `from` to `to`, newest first.
    std::vector<maintenance::OfficialDraw> draws(int from, int to) const
    {
        std::vector<maintenance::OfficialDraw> draws;
        for (int number = to; number >= from && number >= 1; --number) {
            draws.push_back(m_read.at(number));
        }
        return draws;
    }

private:
    Download& m_download;
    QString m_url;
    const WebFetchLimits& m_limits;
    const ServiceWalk& m_walk;
    QElapsedTimer m_clock;
    std::map<int, maintenance::OfficialDraw> m_read;
    int m_requests = 0;
    WalkEnd m_end = WalkEnd::Complete;
};

Expected<OfficialDownload> walkService(Download& download, const QString& url,
                                       maintenance::OfficialReading newest, const QString& newestStored,
                                       const WebFetchLimits& limits, const ServiceWalk& walk)
{
    const maintenance::OfficialDraw top = newest.draws.front();
    const std::string stored = newestStored.toStdString();
    OfficialDownload result;
    result.reading = std::move(newest);
    if (!stored.empty() && top.date <= stored) {
        return result;
    }
    ServiceWalker walker(download, url, limits, walk);
    const int newestNumber = top.drawNumber;
    walker.keep(newestNumber, top);
    const auto endedEarly = [&](int readUpTo, int low) {
        result.end = walker.end();
        result.unread = readUpTo > 0 ? newestNumber - readUpTo : 0;
        result.reading.draws =
            readUpTo > low ? walker.draws(low, readUpTo) : std::vector<maintenance::OfficialDraw>{};
        return result;
    };
    // The newest concurso dated on or before the newest stored draw, `low` (0 when there is none, or
    // nothing is stored), lies below `high`, the oldest one known to be dated after it: steps back
    // that double find them, and halving the gap between them then finds `low`.
    int low = 0;
    int high = newestNumber;
    for (long long step = 1; !stored.empty() && newestNumber - step >= 1; step *= 2) {
        const int probe = int(newestNumber - step);
        const Expected<bool> read = walker.read(probe);
        if (!read) {
            return read.failure();
        }
        if (!*read) {
            return endedEarly(0, 0);
        }
        if (walker.dateOf(probe) <= stored) {
            low = probe;
            break;
        }
        high = probe;
    }
    while (low > 0 && high - low > 1) {
        const int middle = low + (high - low) / 2;
        const Expected<bool> read = walker.read(middle);
        if (!read) {
            return read.failure();
        }
        if (!*read) {
            return endedEarly(0, 0);
        }
        (walker.dateOf(middle) <= stored ? low : high) = middle;
    }
    // Every concurso after it, oldest first, so that a walk ended early leaves no gap.
    for (int number = low + 1; number < newestNumber; ++number) {
        download.setPercent(int(qint64(number - low - 1) * 97 / (newestNumber - low)));
        const Expected<bool> read = walker.read(number);
        if (!read) {
            return read.failure();
        }
        if (!*read) {
            return endedEarly(number - 1, low);
        }
    }
    result.reading.draws = walker.draws(low, newestNumber);
    return result;
}

} // namespace

Expected<OfficialDownload> downloadOfficialResults(const OfficialSource& source, const Game& game,
                                                   const QString& newestStored, const WebFetchLimits& limits,
                                                   const DownloadProgress& progress, const ServiceWalk& walk)
{
    Download download(game, progress, walk.stop);
    download.setFormat(source.format);
    Expected<maintenance::OfficialReading> first = download.read(source.url, limits);
    if (!download.stillWanted()) {
        return Failure("cancelled");
    }
    if (!first && download.stopped()) {
        OfficialDownload stopped;
        stopped.end = WalkEnd::Stopped;
        return stopped;
    }
    // An array of concursos is a results file; one concurso is the service's newest.
    const bool service = maintenance::factsOf(source.format).service && first.ok() &&
                         download.answeredObject() && first->draws.size() == 1 &&
                         first->draws.front().drawNumber > 0;
    if (!service) {
        if (!first) {
            return first.failure();
        }
        return OfficialDownload{std::move(*first), WalkEnd::Complete, 0};
    }
    QString url = source.url;
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    Expected<OfficialDownload> all =
        walkService(download, url, std::move(*first), newestStored, limits, walk);
    if (!download.stillWanted()) {
        return Failure("cancelled");
    }
    return all;
}

} // namespace kw::data
