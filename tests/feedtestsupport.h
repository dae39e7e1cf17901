#pragma once

// Results-feed answers for the tests and benchmarks: one draw as the operator's feed gives it,
// and a feed on loopback that takes a fixed time over every answer.

#include <QByteArray>
#include <QByteArrayList>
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

// One draw of a feed answer ("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)"), with the
// prize table the operator published for that draw (the 4th category's amount as given).
inline QByteArray feedDraw(const char* date, const char* combination, const char* fourthPrize = "52.80")
{
    const auto prize = [](const char* type, const char* amount, const char* winners) {
        return QByteArray("{\"tipo\": \"") + type + "\", \"premio\": \"" + amount + "\", \"ganadores\": \"" +
               winners + "\"}";
    };
    const QByteArrayList table = {prize("Especial (6 Aciertos + R)", "0.00", "0"),
                                  prize("1ª (6 Aciertos)", "0.00", "0"),
                                  prize("2ª (5 Aciertos + C)", "75263.46", "2"),
                                  prize("3ª (5 Aciertos)", "1957.21", "141"),
                                  prize("4ª (4 Aciertos)", fourthPrize, "7602"),
                                  prize("5ª (3 Aciertos)", "8.00", "148435"),
                                  prize("Reintegro", "1.00", "807223")};
    return QByteArray("{\"fecha_sorteo\": \"") + date +
           " 00:00:00\", \"game_id\": \"LAPR\", \"combinacion\": \"" + combination + "\", \"escrutinio\": [" +
           table.join(", ") + "]}";
}

// A results feed on loopback that takes a fixed time over every answer.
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
