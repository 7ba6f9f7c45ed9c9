#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kw::testing {

/// A kestrelwing-feed started for one test on a free loopback port; it ends with the object.
class FeedProcess {
public:
    FeedProcess(const QString& executable, const QString& appFolder)
    {
        m_process.start(executable, {QStringLiteral("--app-dir"), appFolder, QStringLiteral("--port"),
                                     QStringLiteral("0")});
        // The first line names the address the service listens on.
        QByteArray out;
        while (!out.contains('\n') && m_process.waitForReadyRead(10000)) {
            out += m_process.readAllStandardOutput();
        }
        const qsizetype at = out.indexOf("http://");
        if (at >= 0) {
            m_baseUrl = QString::fromUtf8(out.mid(at, out.indexOf('\n', at) - at)).trimmed();
        }
    }
    ~FeedProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    FeedProcess(const FeedProcess&) = delete;
    FeedProcess& operator=(const FeedProcess&) = delete;

    /// "http://127.0.0.1:PORT/"; empty when the service did not start.
    QString baseUrl() const { return m_baseUrl; }

private:
    QProcess m_process;
    QString m_baseUrl;
};

} // namespace kw::testing
