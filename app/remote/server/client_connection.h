#pragma once

#include <deque>

#include <QObject>

#include "app/remote/server/remote_job.h"
#include "app/remote/server/wire_frames.h"

class QIODevice;
class QLocalSocket;
class QTcpSocket;

/// One client of a socket host. Its requests run in order, each once the reply before it has left, and nothing here
/// ever waits: a client that stops reading only stops itself.
///
/// It owns the socket, and deletes itself when the client has gone and what it sent has run.
class ClientConnection : public QObject {
    Q_OBJECT

public:
    ClientConnection(QLocalSocket* socket, JobSink sink, QObject* parent);
    ClientConnection(QTcpSocket* socket, JobSink sink, QObject* parent);
    ~ClientConnection() override;

private:
    template <typename Socket>
    void Adopt(Socket* socket);
    /// Does whatever can be done now.
    void Advance();
    void Receive();
    void Send();
    void StartNextRequest();
    void Reply(const RemoteReply& reply);

    const Transport m_transport;
    const JobSink m_sink;
    QIODevice* m_socket = nullptr;
    std::function<void()> m_flush;
    bool m_connected = true;

    FrameDecoder m_decoder{m_transport};
    std::deque<ClientFrame> m_requests;
    qint64 m_requestBytes = 0;
    bool m_awaitingReply = false;
    std::deque<QByteArray> m_output;
    qint64 m_sentOfFirst = 0;
};
