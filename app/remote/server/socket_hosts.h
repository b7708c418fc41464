#pragma once

#include <QLocalServer>
#include <QTcpServer>

#include "app/remote/server/client_connection.h"
#include "app/remote/server/remote_job.h"

// The two hosts that speak in frames. They live on the GUI thread; destroying one closes it and its connections.

/// Takes every client that waits each time the system wakes it, not one.
class DrainingLocalServer : public QLocalServer {
public:
    int m_listener = -1;

protected:
    void incomingConnection(quintptr descriptor) override;
};

/// Serves the programs of the same user on this machine.
class OvVISALocal {
public:
    OvVISALocal(JobSink sink, const ClientLimits& limits);
    /// Also removes the name, unless another server has taken it meanwhile.
    ~OvVISALocal();

    /// Takes the name over from a server that a killed process has left behind.
    bool listen(const QString& name);
    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_failure.isEmpty() ? m_server.errorString() : m_failure; }
    qint64 heldBytes() const { return m_budget.Held(); }

private:
    // The budget outlives the connections, which are the server's children.
    ReceiveBudget m_budget;
    DrainingLocalServer m_server;
    QString m_path;
    quint64 m_node = 0;
    QString m_failure;
};

class OvVISATCP {
public:
    OvVISATCP(JobSink sink, const ClientLimits& limits);

    /// Binds exactly `address`; false for a text that is none.
    bool listen(const QString& address, quint16 port);
    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_server.errorString(); }
    qint64 heldBytes() const { return m_budget.Held(); }

    /// True when an attempt to connect has failed within the time.
    static bool isPortFree(const QString& address, quint16 port, int timeoutMs);

private:
    ReceiveBudget m_budget;
    QTcpServer m_server;
};
