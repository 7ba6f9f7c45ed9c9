#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QThread;

namespace kw::testing {

/// A stand-in for a lottery operator's site on a loopback port. Each path answers what a test set
/// for it: a body (200 OK), a redirect, or a status; a path without an answer gets 404. It is served
/// by whatever event loop runs on the thread that made it, a fetch's own local loop included.
class ResultsServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray location; ///< for a redirect
        int delayMs = 0;
    };

    ResultsServer();

    /// "http://127.0.0.1:PORT" + path.
    QString url(const QString& path) const;
    void answer(const QString& path, QByteArray body, int delayMs = 0);
    void redirect(const QString& path, const QString& to);
    void status(const QString& path, int status);
    /// The paths asked for, in order.
    const QStringList& requests() const { return m_requests; }
    /// The User-Agent of the last request.
    const QByteArray& userAgent() const { return m_userAgent; }

private:
    void serve(class QTcpSocket* socket);

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QStringList m_requests;
    QByteArray m_userAgent;
};

/// A ResultsServer on a thread of its own, for tests that wait for another process to fetch from it.
class ResultsServerThread {
public:
    /// Makes the server on its thread and sets its answers with `setUp`, which gets the server's base
    /// address ("http://127.0.0.1:PORT").
    explicit ResultsServerThread(const std::function<void(ResultsServer&)>& setUp);
    ~ResultsServerThread();

    QString url(const QString& path) const { return m_base + path; }

private:
    std::unique_ptr<QThread> m_thread;
    QString m_base;
};

} // namespace kw::testing
