#pragma once

#include <chrono>
#include <deque>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "app/remote/server/remote_job.h"
#include "app/remote/server/wire_frames.h"

class QIODevice;
class QLocalSocket;
class QTcpSocket;

/// What the clients of one host may take of the program, so that neither idle nor half-sent connections lock the
/// others out or fill the memory.
struct ClientLimits {
    /// At this many, a newcomer takes the place of the connection that has been quiet longest with nothing to run or
    /// to read.
    int clients = 256;
    /// Unfinished frames and requests waiting to run, of all clients together.
    qint64 heldBytes = qint64{64} << 20;
    /// A frame that has begun must end within this, unless the client's own requests are running meanwhile.
    std::chrono::milliseconds unfinishedFrame{30'000};
};

/// The bytes that a host's clients hold. A client that holds nothing may always take one read, so that a command
/// gets through however many frames are unfinished; one that holds some reads on only while the total is below the
/// limit, and otherwise leaves the bytes in the system's buffers, which holds the client back.
class ReceiveBudget : public QObject {
    Q_OBJECT

public:
    explicit ReceiveBudget(qint64 limit) : m_limit(limit) {}

    bool Admits(qint64 heldByClient) const { return heldByClient == 0 || m_held < m_limit; }
    void Change(qint64 delta);
    qint64 Held() const { return m_held; }

signals:
    /// The total has fallen below the limit again.
    void opened();

private:
    const qint64 m_limit;
    qint64 m_held = 0;
};

/// One client of a socket host. Its requests run in order, each once the reply before it has left, and nothing here
/// ever waits: a client that stops reading only stops itself.
///
/// It owns the socket, and deletes itself when the client has gone and what it sent has run.
class ClientConnection : public QObject {
    Q_OBJECT

public:
    ClientConnection(QLocalSocket* socket, JobSink sink, ReceiveBudget& budget, const ClientLimits& limits,
                     QObject* parent);
    ClientConnection(QTcpSocket* socket, JobSink sink, ReceiveBudget& budget, const ClientLimits& limits,
                     QObject* parent);
    ~ClientConnection() override;

    /// Nothing of the client's is running, waiting or on its way back.
    bool IsIdle() const { return !m_awaitingReply && m_requests.empty() && m_output.empty(); }
    /// Bytes have come that the connection will read once the event loop lets it, in the socket or still in the
    /// system: a command may be among them while the loop is busy elsewhere, as with a burst of newcomers. Bytes that
    /// the budget holds back do not count, as they would not be read however long the connection stayed.
    bool HasBytesToRead() const;
    bool IsClosing() const { return m_closing; }
    /// The client has closed its end, whether or not what it sent before has been read. The socket learns of that only
    /// when the event loop lets it read.
    bool HasGone() const;
    /// Since the client last sent anything.
    qint64 QuietNs() const { return m_quiet.nsecsElapsed(); }
    /// Drops the connection with whatever it has not yet run.
    void Close();

private:
    template <typename Socket>
    void Adopt(Socket* socket);
    /// Does whatever can be done now.
    void Advance();
    void Receive();
    void Send();
    void StartNextRequest();
    /// Deletes this object later, and not before the sink has returned from the request that it is handed.
    void Dispose();
    void Reply(const RemoteReply& reply);
    qint64 Held() const { return m_decoder.HeldBytes() + m_requestBytes; }
    void OnFrameTimeout();

    const Transport m_transport;
    const JobSink m_sink;
    QIODevice* m_socket = nullptr;
    std::function<void()> m_flush;
    std::function<void()> m_abort;
    std::function<qintptr()> m_descriptor;
    bool m_connected = true;
    bool m_closing = false;
    ReceiveBudget& m_budget;
    QTimer m_frameTimer;
    QElapsedTimer m_quiet;

    FrameDecoder m_decoder{m_transport};
    std::deque<ClientFrame> m_requests;
    qint64 m_requestBytes = 0;
    bool m_awaitingReply = false;
    int m_handingOn = 0;  ///< requests of this client that the sink has not yet returned from
    bool m_disposeWhenHandedOn = false;
    std::deque<QByteArray> m_output;
    qint64 m_sentOfFirst = 0;
};
