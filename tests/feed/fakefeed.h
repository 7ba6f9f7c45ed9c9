#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kw::testing {

/// A stand-in for the download service on a loopback port: it answers each request with the next of
/// its bodies (the last one again once they run out), after a delay, so that tests can play a slow
/// service, one that answers with some other page, or one that answers far too much.
class FakeFeed : public QObject {
public:
    explicit FakeFeed(QList<QByteArray> bodies, int delayMs = 0)
        : m_bodies(std::move(bodies)), m_delay(delayMs)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket)
    {
        if (!socket->readAll().contains("\r\n\r\n")) {
            return;
        }
        const QByteArray body = m_bodies.at(qMin(m_requests, int(m_bodies.size()) - 1));
        ++m_requests;
        QTimer::singleShot(m_delay, socket, [socket, body] {
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QList<QByteArray> m_bodies;
    int m_delay;
    int m_requests = 0;
};

} // namespace kw::testing
