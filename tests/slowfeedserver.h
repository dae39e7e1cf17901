#pragma once

// A results feed on loopback that takes a fixed time over every answer, for the window test
// and the benchmark that run the window's work against a slow server.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <utility>

namespace primitiva::test {

class SlowFeedServer {
public:
    // answer: the JSON body for a request, given its request line and headers.
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    SlowFeedServer(int delayMs, Answer answer) : m_delay(delayMs), m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }
    // The feed's address, as the ResultsFeed field takes it.
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/servicios/buscadorSorteos").arg(m_server.serverPort());
    }
    int requests = 0;

private:
    void read(QTcpSocket* socket)
    {
        m_buffers[socket] += socket->readAll();
        const QByteArray request = m_buffers[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        m_buffers.remove(socket);
        ++requests;
        const QByteArray body = m_answer(request);
        QTimer::singleShot(m_delay, socket, [socket, body] {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    int m_delay;
    Answer m_answer;
};

} // namespace primitiva::test
