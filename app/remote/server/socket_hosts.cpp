#include "app/remote/server/socket_hosts.h"

#include <QDir>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "app/remote/server/client_connection.h"
#include "platform/local_listener.h"

namespace {

constexpr int kProbeTimeoutMs = 500;

/// Makes room for a newcomer by closing the connection that has been quiet longest with nothing to run; false when
/// every connection is busy.
bool MakeRoom(const QObject& server, int maxClients) {
    ClientConnection* quietest = nullptr;
    int open = 0;
    for (ClientConnection* client : server.findChildren<ClientConnection*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (client->IsClosing()) {
            continue;
        }
        ++open;
        if (client->IsIdle() && (!quietest || client->QuietNs() > quietest->QuietNs())) {
            quietest = client;
        }
    }
    if (open < maxClients) {
        return true;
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
    return !host.isNull() && isPortFree(address, port, kProbeTimeoutMs) && m_server.listen(host, port);
}

bool OvVISATCP::isPortFree(const QString& address, quint16 port, int timeoutMs) {
    QTcpSocket probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    probe.connectToHost(QHostAddress(address), port);
    return !probe.waitForConnected(timeoutMs) && probe.error() != QAbstractSocket::SocketTimeoutError;
}
