#pragma once

#include <QLocalServer>
#include <QTcpServer>

#include "app/remote/server/remote_job.h"

// The two hosts that speak in frames. They live on the GUI thread; destroying one closes it and its connections.

/// Serves the programs of the same user on this machine.
class OvVISALocal {
public:
    explicit OvVISALocal(JobSink sink);

    /// Takes the name over from a server that a killed process has left behind.
    bool listen(const QString& name);
    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_server.errorString(); }

private:
    QLocalServer m_server;
};

class OvVISATCP {
public:
    explicit OvVISATCP(JobSink sink);

    /// Binds exactly `address`; false for a text that is none.
    bool listen(const QString& address, quint16 port);
    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_server.errorString(); }

    /// True when an attempt to connect has failed within the time.
    static bool isPortFree(const QString& address, quint16 port, int timeoutMs);

private:
    QTcpServer m_server;
};
