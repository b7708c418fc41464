#include "app/shell/instance_link.h"

#include <memory>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>

namespace {

constexpr char kConfirmation = '\n';
constexpr int kLengthBytes = sizeof(qint64);
constexpr int kChecksumBytes = sizeof(quint16);
constexpr qint64 kLongestMessage = 1 << 24;

int RemainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

bool SendAndAwaitConfirmation(QLocalSocket& socket, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    socket.write(bytes);
    socket.flush();
    return (socket.bytesAvailable() > 0 || socket.waitForReadyRead(RemainingMs(deadline))) && socket.getChar(nullptr);
}

}  // namespace

QByteArray InstanceGreeting::Encode() const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << blockName.toLatin1() << kind << instanceNumber;
    stream << qChecksum(bytes.constData(), bytes.size());
    return bytes;
}

std::optional<InstanceGreeting> InstanceGreeting::Decode(const QByteArray& bytes) {
    QDataStream stream(bytes);
    InstanceGreeting greeting;
    QByteArray name;
    quint16 checksum = 0;
    stream >> name >> greeting.kind >> greeting.instanceNumber >> checksum;
    if (stream.status() != QDataStream::Ok || checksum != qChecksum(bytes.constData(), bytes.size() - kChecksumBytes))
        return std::nullopt;
    greeting.blockName = QString::fromLatin1(name);
    return greeting;
}

bool SendConfirmedMessage(QLocalSocket& socket, const QByteArray& message, const QDeadlineTimer& deadline) {
    QByteArray header(kLengthBytes, 0);
    qToBigEndian<qint64>(message.size(), header.data());
    return SendAndAwaitConfirmation(socket, header, deadline) && SendAndAwaitConfirmation(socket, message, deadline);
}

bool GreetPrimary(QLocalSocket& socket, const InstanceGreeting& greeting, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (socket.state() != QLocalSocket::ConnectedState) {
        if (deadline.hasExpired())
            return false;
        RandomSleep();
        socket.connectToServer(greeting.blockName);
        socket.waitForConnected(RemainingMs(deadline));
    }
    return SendConfirmedMessage(socket, greeting.Encode(), deadline);
}

void RandomSleep() {
    QThread::msleep(QRandomGenerator::global()->bounded(8, 19));
}

InstanceServer::InstanceServer(const QString& blockName, bool sameUserOnly) {
    QLocalServer::removeServer(blockName);
    m_server.setSocketOptions(sameUserOnly ? QLocalServer::UserAccessOption : QLocalServer::WorldAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::Accept);
    m_server.listen(blockName);
}

void InstanceServer::Accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, connection = std::make_shared<Connection>()] {
            while (ReadNext(*socket, *connection))
                socket->putChar(kConfirmation);
        });
    }
}

bool InstanceServer::ReadNext(QLocalSocket& socket, Connection& connection) {
    if (socket.bytesAvailable() < connection.expectedLength.value_or(kLengthBytes))
        return false;

    if (!connection.expectedLength) {
        connection.expectedLength = qFromBigEndian<qint64>(socket.read(kLengthBytes).constData());
        const bool believable = connection.expectedLength >= 0 && connection.expectedLength <= kLongestMessage;
        if (!believable)
            socket.close();
        return believable;
    }

    const QByteArray message = socket.read(*std::exchange(connection.expectedLength, std::nullopt));
    if (connection.instanceNumber) {
        emit receivedMessage(*connection.instanceNumber, message);
        return true;
    }

    const auto greeting = InstanceGreeting::Decode(message);
    if (!greeting || greeting->blockName != m_server.serverName()) {
        socket.close();
        return false;
    }
    connection.instanceNumber = greeting->instanceNumber;
    emit greeted(greeting->kind);
    return true;
}
