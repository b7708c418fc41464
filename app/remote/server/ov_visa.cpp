#include "app/remote/server/ov_visa.h"

#include <algorithm>

#include <QDateTime>
#include <QScopedValueRollback>
#include <QThread>

#include "app/remote/server/ov_visa_rpc.h"
#include "app/remote/server/socket_hosts.h"
#include "platform/system.h"

namespace {

constexpr uint kJobIdCount = 32768;
/// A query in name only: it ends the program, which must not happen inside another command.
constexpr char kEndingQuery[] = "*SHUTDOWN?";
constexpr char kRpcLibrary[] = "libOvRPC64.so";

QString OutcomeText(const RemoteReply& reply) {
    // Enough bytes for the longest text that the log shows, and for it to see that there was more.
    constexpr int kShownBytes = 4 * (RemoteLogModel::kMaxTextLength + 1);
    switch (reply.kind) {
    case ReplyKind::Error: return OvVISA::tr("Error Code: %1").arg(reply.status);
    case ReplyKind::Block: return OvVISA::tr("Large Data");
    default: return QString::fromUtf8(reply.data.left(kShownBytes));
    }
}

}  // namespace

OvVISA::OvVISA(QString localName)
    : m_localName(std::move(localName)),
      m_results({QT_TR_NOOP("Timestamp"), QT_TR_NOOP("Command"), QT_TR_NOOP("Return")}),
      m_history({QT_TR_NOOP("Timestamp"), QT_TR_NOOP("Input")}) {}

OvVISA::~OvVISA() {
    StopAllHosts();
}

qint64 OvVISA::heldClientBytes() const {
    return (m_local ? m_local->heldBytes() : 0) + (m_tcp ? m_tcp->heldBytes() : 0);
}

bool OvVISA::startLocal() {
    if (isHostRunning(HostType::Local)) {
        return false;
    }
    m_local = std::make_unique<OvVISALocal>(SinkForSockets(), m_clientLimits);
    return m_local->listen(m_localName);
}

bool OvVISA::startTcp(const QString& address, quint16 port) {
    if (isHostRunning(HostType::Tcp)) {
        return false;
    }
    m_tcp = std::make_unique<OvVISATCP>(SinkForSockets(), m_clientLimits);
    return m_tcp->listen(address, port);
}

bool OvVISA::startRpc(quint16 port, const QString& address) {
    if (isHostRunning(HostType::Grpc)) {
        return false;
    }
    stopHost(HostType::Grpc);
    m_rpcExchange.SetClosed(false);
    m_rpc = std::make_unique<OvVISARPC>(platform::ProgramFolder() + kRpcLibrary, RpcExchange::Handlers());
    return m_rpc->start(port, address);
}

void OvVISA::stopHost(HostType type) {
    switch (type) {
    case HostType::Secondary: m_secondary = false; break;
    case HostType::Local: m_local.reset(); break;
    case HostType::Tcp: m_tcp.reset(); break;
    case HostType::Grpc:
        // The library waits for its calls to end, and they may be waiting for this thread.
        m_rpcExchange.SetClosed(true);
        m_rpc.reset();
        break;
    }
}

void OvVISA::StopAllHosts() {
    for (const HostType type : {HostType::Tcp, HostType::Grpc, HostType::Local}) {
        stopHost(type);
    }
}

bool OvVISA::isHostRunning(HostType type) const {
    switch (type) {
    case HostType::Secondary: return m_secondary;
    case HostType::Local: return m_local && m_local->isListening();
    case HostType::Tcp: return m_tcp && m_tcp->isListening();
    case HostType::Grpc: return m_rpc && m_rpc->isListening();
    }
    return false;
}

QString OvVISA::hostErrorString(HostType type) const {
    if (type == HostType::Local && m_local) {
        return m_local->errorString();
    }
    if (type == HostType::Tcp && m_tcp) {
        return m_tcp->errorString();
    }
    return type == HostType::Grpc && m_rpc ? m_rpc->errorString() : QString();
}

uint OvVISA::NextJobId() {
    return ++m_jobCount % kJobIdCount;
}

RpcExchange::Server OvVISA::ServicesForRpc() {
    const auto post = [this](auto work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); };
    return {.nextJobId = [this] { return NextJobId(); },
            .submit =
                [this, post](RemoteJob job) {
                    job.arrivalMs = QDateTime::currentMSecsSinceEpoch();
                    post([this, job] { Enqueue(job); });
                },
            .logCall =
                [this, post](const QString& call) {
                    post([this, call, now = QDateTime::currentMSecsSinceEpoch()] { m_history.Append({now, call}); });
                }};
}

JobSink OvVISA::SinkForSockets() {
    return [this](RemoteJob job) {
        job.id = NextJobId();
        job.arrivalMs = QDateTime::currentMSecsSinceEpoch();
        Enqueue(std::move(job));
    };
}

void OvVISA::Write(const QString& command) {
    Enqueue({.command = command, .id = NextJobId(), .arrivalMs = QDateTime::currentMSecsSinceEpoch()});
}

void OvVISA::Enqueue(RemoteJob job) {
    if (job.kind == RemoteJob::Kind::Command) {
        m_history.Append(
            {job.arrivalMs, QStringLiteral("ViWrite(%1, \"%2\")").arg(QString::number(job.id), job.command)});
    }
    m_queue.push_back(std::move(job));
    // At once when it is the only one: a round trip then costs no further turn of the event loop. Not while a job is
    // being run or answered, where the next request of a client that sends many would nest ever deeper.
    // While a job waits, a query may pass those that wait behind it, so each arrival is a reason to look again.
    if (m_queue.size() == 1 && !m_inJob) {
        RunNextJob();
    } else if (m_queue.size() == 1 || !m_running.empty()) {
        ScheduleNextJob();
    }
}

void OvVISA::SetExecutorReady(bool ready) {
    m_executorReady = ready;
    ScheduleNextJob();
}

void OvVISA::ScheduleNextJob() {
    // On the next turn of the event loop: this is called while a job is run or answered, and running the next one here
    // would nest ever deeper.
    if (!m_queue.empty()) {
        QMetaObject::invokeMethod(this, &OvVISA::RunNextJob, Qt::QueuedConnection);
    }
}

void OvVISA::RunNextJob() {
    if (!m_executorReady || m_queue.empty()) {
        return;
    }
    const int loopLevel = QThread::currentThread()->loopLevel();
    auto next = m_queue.begin();
    if (!m_running.empty()) {
        // A job is running, so this is a turn of an event loop that its command runs while it waits: for a file that is
        // written, a run that stops, a question. Other clients' queries are answered meanwhile; what would change
        // something keeps its turn, and a client sends nothing more before its own reply.
        if (loopLevel <= m_running.back().loopLevel) {
            return;
        }
        next = std::ranges::find_if(m_queue, [](const RemoteJob& job) {
            const QString header = parseCommand(job.command).header.join(u':');
            return job.kind == RemoteJob::Kind::Command && header.endsWith(u'?') && header != kEndingQuery;
        });
        if (next == m_queue.end()) {
            return;
        }
    }
    // A copy, since the answer ends the running entry while the signal is still being emitted.
    const RemoteJob job = m_running.emplace_back(RunningJob{std::move(*next), loopLevel}).job;
    m_queue.erase(next);
    const QScopedValueRollback inJob(m_inJob, true);
    switch (job.kind) {
    case RemoteJob::Kind::Command: {
        const ParsedCommand parsed = parseCommand(job.command);
        const CommandMatch match = m_tree.matchCommand(parsed.header);
        emit receivedCommand(job.id, match.fnpIndex, match.flags, parsed.arguments, match.numbered);
        break;
    }
    case RemoteJob::Kind::JsonUpload: emit receivedJSONFile(job.id, job.json); break;
    case RemoteJob::Kind::JsonRequest: emit requestJSONFile(job.id, job.configType, job.capacity); break;
    }
}

RemoteJob* OvVISA::RunningJobOf(uint id) {
    const auto running = std::ranges::find(m_running, id, [](const RunningJob& each) { return each.job.id; });
    return running == m_running.end() ? nullptr : &running->job;
}

std::optional<RemoteJob> OvVISA::TakeRunningJob(uint id) {
    const auto running = std::ranges::find(m_running, id, [](const RunningJob& each) { return each.job.id; });
    if (running == m_running.end()) {
        return std::nullopt;
    }
    RemoteJob job = std::move(running->job);
    m_running.erase(running);
    ScheduleNextJob();
    return job;
}

void OvVISA::SetAside(uint uiJobId) {
    if (std::optional<RemoteJob> running = TakeRunningJob(uiJobId)) {
        m_setAside.push_back(std::move(*running));
    }
}

void OvVISA::storeResponse(uint uiJobId, uint uiCmdResult, uint uiStatus, QByteArray baResponse) {
    std::optional<RemoteJob> answered = TakeRunningJob(uiJobId);
    if (const auto waiting = std::ranges::find(m_setAside, uiJobId, &RemoteJob::id);
        !answered && waiting != m_setAside.end()) {
        answered = std::move(*waiting);
        m_setAside.erase(waiting);
    }
    if (!answered) {
        return;
    }
    const RemoteJob job = std::move(*answered);
    const RemoteReply reply(ReplyKind(uiCmdResult), uiStatus, std::move(baResponse));
    if (job.deliver) {
        job.deliver(reply);
    }
    m_results.Append({job.arrivalMs, job.command, OutcomeText(reply), reply.kind == ReplyKind::Error});
}

void OvVISA::storeJSONResponse(uint uiJobId, uint uiCmdResult, uint uiStatus, QString strConfigType,
                               QByteArray baResponse) {
    if (RemoteJob* running = RunningJobOf(uiJobId)) {
        running->command = tr("JSON configuration: %1").arg(strConfigType.isEmpty() ? tr("Unknown") : strConfigType);
        storeResponse(uiJobId, uiCmdResult, uiStatus, std::move(baResponse));
    }
}
