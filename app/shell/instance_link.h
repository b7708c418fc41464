#pragma once

#include <optional>

#include <QLocalServer>

class QDeadlineTimer;
class QLocalSocket;

/// @file
/// The local socket over which a later process reaches the primary one. Every message is a
/// big-endian 64-bit length and then the bytes, each of the two confirmed with one byte. The first
/// message of a connection is a greeting.

struct InstanceGreeting {
    enum Kind : qint8 {
        NewInstance = 1,        ///< The process will end, since secondaries are not allowed.
        SecondaryInstance = 2,  ///< The process runs on as a secondary.
    };

    QString blockName;
    qint8 kind = NewInstance;
    quint32 instanceNumber = 0;

    QByteArray Encode() const;
    /// Nothing for a broken stream or a wrong checksum.
    static std::optional<InstanceGreeting> Decode(const QByteArray& bytes);
};

/// Sends one message and waits for both confirmations.
bool SendConfirmedMessage(QLocalSocket& socket, const QByteArray& message, const QDeadlineTimer& deadline);

/// Connects to the primary, trying again until the time is up, and sends the greeting.
bool GreetPrimary(QLocalSocket& socket, const InstanceGreeting& greeting, int timeoutMs);

/// Sleeps 8 to 18 ms, to spread processes that compete.
void RandomSleep();

/// The primary's end. A connection that breaks the protocol is closed; the others go on.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    InstanceServer(const QString& blockName, bool sameUserOnly);

signals:
    void greeted(qint8 kind);
    void receivedMessage(quint32 instanceNumber, const QByteArray& message);

private:
    struct Connection {
        std::optional<qint64> expectedLength;
        std::optional<quint32> instanceNumber;  ///< Known once the greeting is accepted.
    };

    void Accept();
    /// Takes one length or one message, if that has arrived whole. False when nothing was taken.
    bool ReadNext(QLocalSocket& socket, Connection& connection);

    QLocalServer m_server;
};
