#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include <QObject>

#include "app/remote/server/client_connection.h"
#include "app/remote/server/command_tree.h"
#include "app/remote/server/remote_log_model.h"
#include "app/remote/server/rpc_exchange.h"

class OvVISALocal;
class OvVISARPC;
class OvVISATCP;

/// The numbers are stored in the user's settings.
enum class HostType {
    Secondary = 1,  ///< No host: another instance of the program serves remote control.
    Local = 2,
    Tcp = 4,
    Grpc = 8,
};

/// The remote-control server. Its hosts put requests into one queue, from which the executor gets one at a time, each
/// from the event loop and only after it has answered the one before; every reply goes to whoever asked.
///
/// It belongs to the GUI thread, where all signals are emitted. There is at most one.
class OvVISA : public QObject {
    Q_OBJECT

public:
    explicit OvVISA(QString localName);
    ~OvVISA() override;

    /// The rows' texts must outlive the server.
    void setCommandTable(std::span<const OvVISACommandNode> nodes) { m_tree = CommandTree(nodes); }
    const CommandTree& commandTree() const { return m_tree; }
    /// Requests wait in the queue until this is switched on.
    void SetExecutorReady(bool ready);

    // ---- Hosts. Starting one that runs gives false. ----

    bool startLocal();
    bool startTcp(const QString& address, quint16 port);
    bool startRpc(quint16 port, const QString& address = rpc::kLoopbackAddress);
    /// True when the mark is new.
    bool markSecondary() { return !std::exchange(m_secondary, true); }
    void stopHost(HostType type);
    void StopAllHosts();
    bool isHostRunning(HostType type) const;
    /// Why the last start failed; empty for a host that is stopped.
    QString hostErrorString(HostType type) const;

    /// For the socket hosts that start after this.
    void setClientLimits(const ClientLimits& limits) { m_clientLimits = limits; }
    /// What the clients of the socket hosts hold in unfinished frames and waiting requests.
    qint64 heldClientBytes() const;

    /// Queues a command whose reply goes only into the result log.
    void Write(const QString& command);

    /// One row for each reply, and one for each write and read.
    RemoteLogModel& resultModel() { return m_results; }
    RemoteLogModel& historyModel() { return m_history; }

signals:
    // The executor answers each of these exactly once, with one of the two slots.

    /// `iaPara` holds the arguments, `iaRegExpStr` the numbered keywords.
    void receivedCommand(uint uiJobId, uint uiFnpIndex, uint uiFlag, QStringList iaPara, QStringList iaRegExpStr);
    void receivedJSONFile(uint uiJobId, QByteArray baPayload);
    void requestJSONFile(uint uiJobId, int iConfigType, qlonglong i64Count);

public slots:
    /// `uiCmdResult` is a ReplyKind.
    void storeResponse(uint uiJobId, uint uiCmdResult, uint uiStatus, QByteArray baResponse);
    void storeJSONResponse(uint uiJobId, uint uiCmdResult, uint uiStatus, QString strConfigType, QByteArray baResponse);
    /// Lets the next requests run while the running one waits for its reply, which `storeResponse` still takes.
    void SetAside(uint uiJobId);

private:
    /// For any thread.
    uint NextJobId();
    RpcExchange::Server ServicesForRpc();
    JobSink SinkForSockets();
    void Enqueue(RemoteJob job);
    void ScheduleNextJob();
    void RunNextJob();
    /// The job of this id among those running, or none.
    RemoteJob* RunningJobOf(uint id);
    /// Takes the job of this id from those running, which lets the next one run.
    std::optional<RemoteJob> TakeRunningJob(uint id);

    const QString m_localName;
    CommandTree m_tree;
    RemoteLogModel m_results;
    RemoteLogModel m_history;

    std::atomic<uint> m_jobCount = 0;
    std::deque<RemoteJob> m_queue;
    struct RunningJob {
        RemoteJob job;
        int loopLevel = 0;  ///< Of the GUI thread's event loops when it started.
    };
    /// The first is the one that the queue handed on; each further one is a query of another client, answered in an
    /// event loop that the one before it turns while it waits.
    std::vector<RunningJob> m_running;
    std::vector<RemoteJob> m_setAside;  ///< waiting for their replies, which may come in any order
    bool m_executorReady = false;
    bool m_inJob = false;  ///< while a job is handed to the executor, which may answer it at once

    RpcExchange m_rpcExchange{ServicesForRpc()};
    std::unique_ptr<OvVISALocal> m_local;
    std::unique_ptr<OvVISATCP> m_tcp;
    std::unique_ptr<OvVISARPC> m_rpc;
    bool m_secondary = false;
    ClientLimits m_clientLimits;
};
