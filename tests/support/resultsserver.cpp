#include "resultsserver.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace kw::testing {

ResultsServer::ResultsServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString ResultsServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void ResultsServer::answer(const QString& path, QByteArray body, int delayMs)
{
    m_answers[path] = Answer{200, std::move(body), {}, delayMs};
}

void ResultsServer::redirect(const QString& path, const QString& to)
{
    m_answers[path] = Answer{302, {}, to.toLatin1(), 0};
}

void ResultsServer::status(const QString& path, int status)
{
    m_answers[path] = Answer{status, "no such page", {}, 0};
}

void ResultsServer::serve(QTcpSocket* socket)
{
    // A request may come in pieces: the socket keeps what came so far.
    const QByteArray whole = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", whole);
    if (!whole.contains("\r\n\r\n")) {
        return;
    }
    const QList<QByteArray> lines = whole.left(whole.indexOf("\r\n\r\n")).split('\n');
    const QString path = QString::fromLatin1(lines.front().split(' ').value(1));
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("user-agent:")) {
            m_userAgent = line.mid(11).trimmed();
        }
    }
    m_requests << path;
    const Answer answer = m_answers.value(path, Answer{404, "not found", {}, 0});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) +
                      (answer.status == 200   ? " OK"
                       : answer.status == 302 ? " Found"
                                              : " Not Found") +
                      "\r\n";
    if (!answer.location.isEmpty()) {
        head += "Location: " + answer.location + "\r\n";
    }
    head += "Connection: close\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    QTimer::singleShot(answer.delayMs, socket, [socket, reply = head + answer.body] {
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

ResultsServerThread::ResultsServerThread(const std::function<void(ResultsServer&)>& setUp)
{
    QSemaphore ready;
    m_thread.reset(QThread::create([this, &setUp, &ready] {
        ResultsServer server;
        setUp(server);
        m_base = server.url(QString());
        ready.release();
        QEventLoop().exec();
    }));
    m_thread->start();
    ready.acquire();
}

ResultsServerThread::~ResultsServerThread()
{
    // Ends every event loop of the thread, the server's among them.
    m_thread->quit();
    m_thread->wait();
}

} // namespace kw::testing
