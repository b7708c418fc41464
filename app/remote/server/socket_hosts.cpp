#include "app/remote/server/socket_hosts.h"

#include <QLocalSocket>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "app/remote/server/client_connection.h"

namespace {

constexpr int kProbeTimeoutMs = 500;
/// Leaves the program file descriptors for its own work.
constexpr int kMaxClients = 256;

template <typename Server>
void AcceptClients(Server& server, JobSink sink) {
    QObject::connect(&server, &Server::newConnection, [&server, sink = std::move(sink)] {
        while (auto* socket = server.nextPendingConnection()) {
            if (server.template findChildren<ClientConnection*>().size() < kMaxClients) {
                new ClientConnection(socket, sink, &server);
            } else {
                delete socket;
            }
        }
    });
}

}  // namespace

OvVISALocal::OvVISALocal(JobSink sink) {
    // Commands read, write and delete files with the user's rights.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    AcceptClients(m_server, std::move(sink));
}

bool OvVISALocal::listen(const QString& name) {
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

OvVISATCP::OvVISATCP(JobSink sink) {
    m_server.setProxy(QNetworkProxy::NoProxy);
    AcceptClients(m_server, std::move(sink));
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
