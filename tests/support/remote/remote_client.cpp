#include "tests/support/remote/remote_client.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include "tests/support/wait_until.h"

namespace {

constexpr qint64 kMagic = 96946217;
constexpr qint64 kText = 15911;
constexpr qint64 kData = 38039;
constexpr qint64 kStatus = 62179694;
constexpr qint64 kJson = 96946218;

template <typename... Fields>
QByteArray Frame(const Fields&... fields) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    ((stream << kMagic) << ... << fields);
    return bytes;
}

}  // namespace

RemoteClient::RemoteClient() {
    auto* socket = new QLocalSocket;
    m_socket.reset(socket);
    EXPECT_TRUE(WaitUntil([&] {
        socket->connectToServer(kLocalName);
        return socket->waitForConnected();
    }));
    QObject::connect(socket, &QLocalSocket::disconnected, [this] { m_closed = true; });
}

RemoteClient::RemoteClient(quint16 loopbackPort) {
    auto* socket = new QTcpSocket;
    m_socket.reset(socket);
    socket->setProxy(QNetworkProxy::NoProxy);
    EXPECT_TRUE(WaitUntil([&] {
        socket->connectToHost(QHostAddress::LocalHost, loopbackPort);
        return socket->waitForConnected();
    }));
    QObject::connect(socket, &QTcpSocket::disconnected, [this] { m_closed = true; });
}

QByteArray RemoteClient::CommandFrame(const QString& command) {
    return Frame(kText, command);
}

QByteArray RemoteClient::JsonFrame(const QByteArray& json) {
    return Frame(kJson, qint64(json.size())) + json;
}

bool RemoteClient::LocalSocketServes() {
    QLocalSocket socket;
    socket.connectToServer(kLocalName);
    return socket.waitForConnected();
}

void RemoteClient::Send(const QByteArray& bytes) {
    m_socket->write(bytes);
    EXPECT_TRUE(WaitUntil([this] { return m_closed || m_socket->bytesToWrite() == 0; }));
}

QByteArray RemoteClient::NextBytes(qint64 count) {
    if (!WaitUntil([&] { return m_closed || m_socket->bytesAvailable() >= count; })) {
        ADD_FAILURE() << "The server does not answer.";
        m_closed = true;
    }
    return m_socket->isReadable() ? m_socket->read(count) : QByteArray();
}

template <typename Number>
Number RemoteClient::Next() {
    return qFromBigEndian<Number>(NextBytes(sizeof(Number)).leftJustified(sizeof(Number), '\0').constData());
}

QString RemoteClient::NextReply() {
    QString text;
    while (Next<qint64>() == kMagic) {
        const auto type = Next<qint64>();
        if (type == kText) {
            const QByteArray bytes = NextBytes(Next<quint32>());
            text.resize(bytes.size() / 2);
            qFromBigEndian<quint16>(bytes.constData(), text.size(), text.data());
        } else if (type == kData) {
            block = NextBytes(Next<qint64>());
            text = QString::fromUtf8(block);
        } else if (type == kStatus) {
            const auto kind = Next<qint32>();
            const auto status = Next<qint32>();
            EXPECT_EQ(kind == 2, status != 0);
            return kind == 0 ? "ok" : kind == 1 ? text : kind == 129 ? "block" : QStringLiteral("E%1").arg(status);
        }
    }
    return m_closed ? "closed" : "no frame";
}

QString RemoteClient::Ask(const QString& command) {
    Send(CommandFrame(command));
    return NextReply();
}

bool RemoteClient::Awaits(const QString& query, const QString& reply) {
    return WaitUntil([&] { return m_closed || Ask(query) == reply; }) && !m_closed;
}

quint16 FreePort() {
    QTcpServer server;
    server.setProxy(QNetworkProxy::NoProxy);
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}
