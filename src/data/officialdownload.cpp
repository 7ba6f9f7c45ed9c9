#include "data/officialdownload.h"

#include "data/officialresults.h"

#include <QDate>
#include <algorithm>

namespace kw::data {

namespace {

class Download {
public:
    Download(const Game& game, const WebFetchLimits& limits, const DownloadProgress& progress)
        : m_game(game), m_limits(limits), m_progress(progress)
    {
    }

    Expected<maintenance::OfficialReading> read(const QString& url)
    {
        Expected<QByteArray> page = fetchWebPage(QUrl(url), m_limits, [this] { return stillWanted(); });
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
    /// Whether the last answer was one JSON object (CAIXA's one concurso), not an array.
    bool answeredObject() const { return m_answeredObject; }

private:
    const Game& m_game;
    const WebFetchLimits& m_limits;
    const DownloadProgress& m_progress;
    maintenance::OfficialFormat m_format = maintenance::OfficialFormat::Bclc;
    int m_percent = 0;
    bool m_answeredObject = false;
};

// How far back from the newest concurso the walk has come, as the share of the days to cover.
int percentDone(const std::string& newest, const std::string& reached, const QString& stored)
{
    const QDate last = QDate::fromString(QString::fromStdString(newest), Qt::ISODate);
    const QDate first = QDate::fromString(stored, Qt::ISODate);
    const QDate now = QDate::fromString(QString::fromStdString(reached), Qt::ISODate);
    const qint64 days = first.isValid() ? first.daysTo(last) : 0;
    return days > 0 ? int(now.daysTo(last) * 97 / days) : 0;
}

Expected<maintenance::OfficialReading> walkService(Download& download, const QString& url,
                                                   maintenance::OfficialReading newest,
                                                   const QString& newestStored)
{
    const std::string newestDate = newest.draws.front().date;
    const int newestNumber = newest.draws.front().drawNumber;
    maintenance::OfficialReading all = std::move(newest);
    std::string reached = newestDate;
    for (int number = newestNumber - 1;
         number >= 1 && (newestStored.isEmpty() || QString::fromStdString(reached) > newestStored);
         --number) {
        if (newestNumber - number > kMostServiceRequests) {
            return Failure(QStringLiteral("more than %1 concursos are missing; the service is asked for at "
                                          "most %1 in one update")
                               .arg(kMostServiceRequests));
        }
        download.setPercent(percentDone(newestDate, reached, newestStored));
        const QString address = url + QLatin1Char('/') + QString::number(number);
        const Expected<maintenance::OfficialReading> one = download.read(address);
        if (!one) {
            return Failure(
                QStringLiteral("concurso %1: %2").arg(number).arg(QString::fromStdString(one.message())));
        }
        if (one->draws.empty()) {
            return Failure(QStringLiteral("concurso %1: the service answered no draw").arg(number));
        }
        reached = one->draws.front().date;
        all.draws.insert(all.draws.end(), one->draws.begin(), one->draws.end());
    }
    return all;
}

} // namespace

Expected<maintenance::OfficialReading> downloadOfficialResults(const OfficialSource& source, const Game& game,
                                                               const QString& newestStored,
                                                               const WebFetchLimits& limits,
                                                               const DownloadProgress& progress)
{
    Download download(game, limits, progress);
    download.setFormat(source.format);
    Expected<maintenance::OfficialReading> first = download.read(source.url);
    if (!download.stillWanted()) {
        return Failure("cancelled");
    }
    // An array of concursos is a results file; one concurso is the service's newest.
    const bool service = maintenance::factsOf(source.format).service && first.ok() &&
                         download.answeredObject() && first->draws.size() == 1 &&
                         first->draws.front().drawNumber > 0;
    if (!service) {
        return first;
    }
    QString url = source.url;
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    Expected<maintenance::OfficialReading> all = walkService(download, url, std::move(*first), newestStored);
    if (!download.stillWanted()) {
        return Failure("cancelled");
    }
    return all;
}

} // namespace kw::data
