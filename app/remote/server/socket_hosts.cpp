#include "app/remote/server/socket_hosts.h"

#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "app/remote/server/client_connection.h"
#include "platform/local_listener.h"

namespace {

constexpr int kProbeTimeoutMs = 500;

/// Makes room for a newcomer: first by closing the connections whose clients have gone, which count until their sockets
/// have read the end, whatever they left unread, unfinished or waiting to run; then the one that has been quiet longest
/// with nothing to run and nothing to read: a live client whose command has come but not yet been read is busy. False
/// when every one is busy.
bool MakeRoom(const QObject& server, int maxClients) {
    const QList<ClientConnection*> clients =
        server.findChildren<ClientConnection*>(QString(), Qt::FindDirectChildrenOnly);
    const auto open = [&] {
        return std::ranges::count_if(clients, [](const ClientConnection* client) { return !client->IsClosing(); });
    };
    if (open() < maxClients) {
        return true;
    }
    for (ClientConnection* client : clients) {
        if (!client->IsClosing() && client->HasGone()) {
            client->Close();
        }
    }
    if (open() < maxClients) {
        return true;
    }
    ClientConnection* quietest = nullptr;
    for (ClientConnection* client : clients) {
        if (!client->IsClosing() && client->IsIdle() && !client->HasBytesToRead() &&
            (!quietest || client->QuietNs() > quietest->QuietNs())) {
            quietest = client;
        }
    }
    if (quietest) {
        quietest->Close();
    }
    return quietest != nullptr;
}

template <typename Server>
void AcceptClients(Server& server, JobSink sink, ReceiveBudget& budget, const ClientLimits& limits) {
    QObject::connect(&server, &Server::newConnection, [&server, sink = std::move(sink), &budget, limits] {
        while (auto* socket = server.nextPendingConnection()) {
            if (MakeRoom(server, limits.clients)) {
                new ClientConnection(socket, sink, budget, limits, &server);
            } else {
                delete socket;
            }
        }
    });
}

}  // namespace

void DrainingLocalServer::incomingConnection(quintptr descriptor) {
    QLocalServer::incomingConnection(descriptor);
    // The system wakes the server once for any number of waiting clients.
    for (int next = platform::AcceptLocal(m_listener); next >= 0; next = platform::AcceptLocal(m_listener)) {
        QLocalServer::incomingConnection(quintptr(next));
    }
}

OvVISALocal::OvVISALocal(JobSink sink, const ClientLimits& limits) : m_budget(limits.heldBytes) {
    AcceptClients(m_server, std::move(sink), m_budget, limits);
}

OvVISALocal::~OvVISALocal() {
    m_server.close();
    platform::RemoveLocalName(m_path, m_node);
}

bool OvVISALocal::listen(const QString& name) {
    // Where QLocalServer would put a bare name.
    m_path = QDir::isAbsolutePath(name) ? name : QDir::tempPath() + '/' + name;
    // Made here for the longest queue of waiting clients; commands read, write and delete files with the user's
    // rights, so only the user may connect.
    const int listener = platform::ListenLocal(m_path, m_node);
    if (listener < 0) {
        m_failure = QStringLiteral("Cannot listen at %1").arg(m_path);
        return false;
    }
    m_server.m_listener = listener;
    return m_server.listen(listener);
}

OvVISATCP::OvVISATCP(JobSink sink, const ClientLimits& limits) : m_budget(limits.heldBytes) {
    m_server.setProxy(QNetworkProxy::NoProxy);
    AcceptClients(m_server, std::move(sink), m_budget, limits);
}

bool OvVISATCP::listen(const QString& address, quint16 port) {
    const QHostAddress host(address);
    if (host.isNull() || !isPortFree(address, port, kProbeTimeoutMs)) {
        return false;
    }
    // Made here for the local socket's long queue of waiting clients; Qt's own listener queues 50. When it cannot be
    // made, Qt's tries, and says why it fails too.
    const int listener = platform::ListenTcp(host.toString(), port);
    if (listener < 0) {
        return m_server.listen(host, port);
    }
    if (!m_server.setSocketDescriptor(listener)) {
        ::close(listener);
        return false;
    }
    return true;
}

bool OvVISATCP::isPortFree(const QString& address, quint16 port, int timeoutMs) {
    QTcpSocket probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    probe.connectToHost(QHostAddress(address), port);
    return !probe.waitForConnected(timeoutMs) && probe.error() != QAbstractSocket::SocketTimeoutError;
}
