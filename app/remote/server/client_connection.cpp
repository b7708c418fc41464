#include "app/remote/server/client_connection.h"

#include <algorithm>

#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>

#include "platform/local_listener.h"

namespace {

/// With this much waiting to run, further bytes stay in the system's buffers, which holds the client back.
constexpr qint64 kMaxWaitingBytes = 1 << 20;
/// The most that the socket buffers for sending; a deep record is never copied whole.
constexpr qint64 kSocketBufferBytes = 256 << 10;
/// The most that one read takes, and that the socket buffers of what has come.
constexpr qint64 kReadBufferBytes = 64 << 10;

qint64 BytesOf(const ClientFrame& frame) {
    return qint64(sizeof(frame) + frame.command.size() * sizeof(QChar)) + frame.json.size();
}

}  // namespace

void ReceiveBudget::Change(qint64 delta) {
    const bool wasFull = m_held >= m_limit;
    m_held += delta;
    if (wasFull && m_held < m_limit) {
        emit opened();
    }
}

template <typename Socket>
void ClientConnection::Adopt(Socket* socket) {
    m_socket = socket;
    m_flush = [socket] { socket->flush(); };
    m_abort = [socket] { socket->abort(); };
    m_descriptor = [socket] { return socket->socketDescriptor(); };
    socket->setParent(this);
    socket->setReadBufferSize(kReadBufferBytes);
    m_quiet.start();
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &ClientConnection::OnFrameTimeout);
    connect(&m_budget, &ReceiveBudget::opened, this, &ClientConnection::Advance, Qt::QueuedConnection);
    connect(socket, &Socket::readyRead, this, &ClientConnection::Advance);
    connect(socket, &Socket::bytesWritten, this, &ClientConnection::Advance);
    connect(socket, &Socket::disconnected, this, [this] {
        m_connected = false;
        QMetaObject::invokeMethod(this, &ClientConnection::Advance, Qt::QueuedConnection);
    });
}

ClientConnection::ClientConnection(QLocalSocket* socket, JobSink sink, ReceiveBudget& budget,
                                   const ClientLimits& limits, QObject* parent)
    : QObject(parent), m_transport(Transport::Local), m_sink(std::move(sink)), m_budget(budget) {
    m_frameTimer.setInterval(limits.unfinishedFrame);
    Adopt(socket);
}

ClientConnection::ClientConnection(QTcpSocket* socket, JobSink sink, ReceiveBudget& budget, const ClientLimits& limits,
                                   QObject* parent)
    : QObject(parent), m_transport(Transport::Tcp), m_sink(std::move(sink)), m_budget(budget) {
    m_frameTimer.setInterval(limits.unfinishedFrame);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    Adopt(socket);
}

ClientConnection::~ClientConnection() {
    // The socket reports its own end, which would find this object half destroyed.
    m_socket->disconnect(this);
    m_budget.Change(-Held());
}

bool ClientConnection::HasGone() const {
    return !m_connected || platform::PeerHasClosed(int(m_descriptor()));
}

bool ClientConnection::HasBytesToRead() const {
    return m_budget.Admits(Held()) && (m_socket->bytesAvailable() > 0 || platform::HasUnreadBytes(int(m_descriptor())));
}

void ClientConnection::Close() {
    if (std::exchange(m_closing, true)) {
        return;
    }
    m_socket->disconnect(this);
    m_budget.disconnect(this);
    m_frameTimer.stop();
    m_abort();
    Dispose();
}

void ClientConnection::OnFrameTimeout() {
    // The event loop may have been held up while the rest of the frame came.
    Receive();
    if (!m_decoder.InFrame() || m_closing) {
        return;
    }
    if (!IsIdle()) {
        // The client waits for its own requests, which may take long; its time runs only while nothing of it does.
        m_frameTimer.start();
        return;
    }
    Close();
}

void ClientConnection::Advance() {
    if (m_closing) {
        return;
    }
    Receive();
    Send();
    const bool drained = m_output.empty() && (!m_connected || m_socket->bytesToWrite() == 0);
    if (m_awaitingReply || !drained) {
        return;
    }
    if (!m_requests.empty()) {
        StartNextRequest();
    } else if (!m_connected) {
        Dispose();
    }
}

void ClientConnection::Receive() {
    if (m_requestBytes >= kMaxWaitingBytes || !m_socket->isReadable() || m_socket->bytesAvailable() == 0) {
        return;
    }
    const qint64 before = Held();
    if (!m_budget.Admits(before)) {
        return;
    }
    m_quiet.start();
    for (ClientFrame& frame : m_decoder.Feed(m_socket->read(kReadBufferBytes))) {
        m_requestBytes += BytesOf(frame);
        m_requests.push_back(std::move(frame));
    }
    m_budget.Change(Held() - before);
    if (!m_decoder.InFrame()) {
        m_frameTimer.stop();
    } else if (!m_frameTimer.isActive()) {
        m_frameTimer.start();
    }
}

void ClientConnection::Send() {
    while (!m_output.empty() && m_connected && m_socket->bytesToWrite() < kSocketBufferBytes) {
        const QByteArray& piece = m_output.front();
        const qint64 size = std::min(piece.size() - m_sentOfFirst, kSocketBufferBytes);
        m_connected = m_socket->write(piece.constData() + m_sentOfFirst, size) == size;
        m_sentOfFirst += size;
        if (m_sentOfFirst == piece.size()) {
            m_output.pop_front();
            m_sentOfFirst = 0;
        }
    }
    if (!m_connected) {
        m_output.clear();
    }
}

void ClientConnection::StartNextRequest() {
    if (m_requests.front().kind == ClientFrame::Kind::Violation) {
        Dispose();
        return;
    }
    const ClientFrame frame = std::move(m_requests.front());
    m_requests.pop_front();
    m_requestBytes -= BytesOf(frame);
    m_budget.Change(-BytesOf(frame));
    m_awaitingReply = true;
    // The request may run at once, in a command that turns an event loop; this object must outlive that call.
    ++m_handingOn;
    // Stopping the host deletes its connections with it, this one too, while the command runs.
    const QPointer alive(this);
    m_sink({.kind = frame.kind == ClientFrame::Kind::Json ? RemoteJob::Kind::JsonUpload : RemoteJob::Kind::Command,
            .command = frame.command,
            .json = frame.json,
            .deliver = [self = QPointer(this)](const RemoteReply& reply) {
                if (self) {
                    self->Reply(reply);
                }
            }});
    if (!alive) {
        return;
    }
    if (--m_handingOn == 0 && std::exchange(m_disposeWhenHandedOn, false)) {
        deleteLater();
    }
}

void ClientConnection::Dispose() {
    if (m_handingOn > 0) {
        m_disposeWhenHandedOn = true;
    } else {
        deleteLater();
    }
}

void ClientConnection::Reply(const RemoteReply& reply) {
    std::ranges::move(EncodeReply(reply, m_transport), std::back_inserter(m_output));
    Send();
    // At once, since the event loop does not turn again after a command that ends the program.
    m_flush();
    m_awaitingReply = false;
    Advance();
}
