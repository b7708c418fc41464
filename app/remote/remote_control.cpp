#include "app/remote/remote_control.h"

#include <QAbstractButton>

#include "app/context/scope_context.h"
#include "app/controls/remote_host_config.h"
#include "app/files/file_commands.h"
#include "app/remote/commands/file_commands.h"
#include "app/remote/ov_visa_monitor_dlg.h"
#include "common/widgets/status_line.h"

static_assert(RemoteHostConfig::kTcp == int(HostType::Tcp) && RemoteHostConfig::kGrpc == int(HostType::Grpc));

void StartRemoteHost(OvVISA& server, bool primary, const QString& host, quint16 port, const QString& address) {
    const QString bound = address.isEmpty() ? QString(rpc::kLoopbackAddress) : address;
    if (!primary) {
        server.markSecondary();
    } else if (host.compare(QLatin1String("grpc"), Qt::CaseInsensitive) == 0 && server.startRpc(port, bound)) {
        WriteRemoteHostConfig({RemoteHostConfig::kGrpc, bound, port});
    } else {
        server.startLocal();
    }
}

RemoteControl::RemoteControl(ScopeContext& context, QAbstractButton* managerButton) : m_executor(context) {
    connect(managerButton, &QAbstractButton::clicked, this, &RemoteControl::on_btnVISAMonitor_clicked);
}

RemoteControl::~RemoteControl() {
    delete m_manager;
    if (m_server) {
        m_server->SetExecutorReady(false);
        m_server->StopAllHosts();
    }
}

void RemoteControl::UseFiles(FileCommands& files) {
    Host().exportFile = [&files, &context = Host().context](const RemoteExportRequest& request) -> RemoteReply {
        if (files.Write(SaveSettingFor(request, files.LastSaveAs()), request.picture) != FileOutcome::Done) {
            // A save that could tell why it failed says so to the user, as the client learns only the code.
            if (!files.refusal.isEmpty()) {
                ShowStatusLine(context.Window(), files.refusal);
            }
            return RemoteError::FileFailed;
        }
        if (files.leftOut.isEmpty()) {
            return RemoteReply::Done();
        }
        // Saved, but without something that the client should know of.
        ShowStatusLine(context.Window(), files.leftOut);
        return RemoteReply::Text(files.leftOut);
    };
    Host().openFile = [&files, &context = Host().context](const QString& path) -> RemoteReply {
        switch (files.Load(path, FileCommands::Target::CurrentTab)) {
        // Opened, but the client should know what was not read.
        case WaveFileError::None:
            return files.leftOut.isEmpty() ? RemoteReply::Done() : RemoteReply::Text(files.leftOut);
        case WaveFileError::TooManyTabs:
            // Nobody is asked during a remote command, and only the user closes tabs.
            ShowStatusLine(context.Window(), FileCommands::ErrorText(WaveFileError::TooManyTabs));
            return RemoteError::CannotExecute;
        case WaveFileError::NoRoom:
            // The file is sound: the user is to know what to do about it.
            ShowStatusLine(context.Window(), FileCommands::ErrorText(WaveFileError::NoRoom));
            return RemoteError::FileFailed;
        default: return RemoteError::FileFailed;
        }
    };
}

void RemoteControl::Serve(OvVISA& server, const ImportSchemaRegistry& schemas) {
    m_server = &server;
    m_executor.Serve(server, schemas);
}

void RemoteControl::on_btnVISAMonitor_clicked() {
    if (!m_server) {
        return;
    }
    if (!m_manager) {
        m_manager = new OvVISAMonitorDlg(*m_server, Host().context.Window());
        const RemoteHostConfig config = ReadRemoteHostConfig();
        m_manager->setHostConfig(config.hostType, config.address, config.port);
        m_manager->addCommands(ReadRemoteCommandList());
        connect(m_manager, &OvVISAMonitorDlg::saveConfig, [](uint type, const QString& address, ushort port) {
            WriteRemoteHostConfig({int(type), address, port});
        });
        connect(m_manager, &OvVISAMonitorDlg::saveCommand, &WriteRemoteCommandList);
    }
    m_manager->show();
    m_manager->raise();
    m_manager->activateWindow();
}
