#pragma once

#include <QPointer>

#include "app/remote/commands/remote_executor.h"

class FileCommands;
class OvVISAMonitorDlg;
class QAbstractButton;

/// Starts the host that the command line asks for, or else the local socket; a secondary instance gets none. Requests
/// then wait for RemoteControl::Serve. The gRPC host listens on `address`, and on this machine only when it is empty.
void StartRemoteHost(OvVISA& server, bool primary, const QString& host, quint16 port, const QString& address = {});

/// The main window's side of remote control: the executor, and the button that opens the manager dialog.
class RemoteControl : public QObject {
public:
    RemoteControl(ScopeContext& context, QAbstractButton* managerButton);
    /// Stops the hosts.
    ~RemoteControl() override;

    RemoteHost& Host() { return m_executor.Host(); }
    CommandTable& Commands() { return m_executor.Commands(); }

    /// Lets "EXPORT" and "IMPORT" work through `files`, which must outlive this object.
    void UseFiles(FileCommands& files);
    /// Call it once the window is complete. Both must outlive this object.
    void Serve(OvVISA& server, const ImportSchemaRegistry& schemas);

private:
    void on_btnVISAMonitor_clicked();

    RemoteExecutor m_executor;
    OvVISA* m_server = nullptr;
    QPointer<OvVISAMonitorDlg> m_manager;
};
