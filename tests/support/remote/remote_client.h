#pragma once

#include <memory>

#include <QIODevice>

/// A client of the local socket or of TCP, written apart from the server's codec. It runs the event loop while it
/// waits, so the server may be in this process.
///
/// A reply reads "ok" without data, "E1015" for an error, "block" for a binary block (see `block`), else as its text.
class RemoteClient {
public:
    static constexpr char kLocalName[] = "Orvek_RV7K";

    /// Both wait until the server is there.
    RemoteClient();
    explicit RemoteClient(quint16 loopbackPort);

    static QByteArray CommandFrame(const QString& command);
    static QByteArray JsonFrame(const QByteArray& json);
    static bool LocalSocketServes();

    QString Ask(const QString& command);
    void Send(const QByteArray& bytes);
    /// "closed" when the server has closed the connection instead.
    QString NextReply();
    QByteArray NextBytes(qint64 count);

    /// Repeats a query until it gives this reply.
    [[nodiscard]] bool Awaits(const QString& query, const QString& reply);

    QByteArray block;  ///< The payload of the last data frame.

private:
    template <typename Number>
    Number Next();

    bool m_closed = false;
    std::unique_ptr<QIODevice> m_socket;
};

/// A port of 127.0.0.1 that was free a moment ago.
quint16 FreePort();
