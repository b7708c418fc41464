#include "app/remote/server/rpc_exchange.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

/// With this much waiting to run, a further request waits in its own thread.
constexpr qint64 kMaxWaitingBytes = 32 << 20;
/// Counted for each request, which keeps their number below that of the job ids.
constexpr qint64 kBytesPerJob = 4 << 10;

std::atomic<RpcExchange*> g_current = nullptr;

QString AddressText(const void* address) {
    return QStringLiteral("0x%1").arg(quintptr(address), 16, 16, QChar('0'));
}

qint64 CopyOut(const QByteArray& data, char* buffer, qint64 size) {
    const qint64 count = std::min<qint64>(data.size(), size);
    std::copy_n(data.constData(), count, buffer);
    if (count == 0 && size > 0) {
        buffer[0] = '\0';
    }
    return count;
}

}  // namespace

RpcExchange::RpcExchange(Server server, std::chrono::milliseconds replyTimeout)
    : m_server(std::move(server)), m_replyTimeout(replyTimeout) {
    g_current = this;
}

RpcExchange::~RpcExchange() {
    g_current = nullptr;
}

template <auto Member, typename... Arguments>
int32_t RpcExchange::Forward(Arguments... arguments) {
    RpcExchange* exchange = g_current;
    return exchange ? (exchange->*Member)(arguments...) : rpc::kNoServer;
}

rpc::Handlers RpcExchange::Handlers() {
    return {&Forward<&RpcExchange::onWrite>, &Forward<&RpcExchange::onRead>, &Forward<&RpcExchange::onWaitStatus>,
            &Forward<&RpcExchange::onJsonUpload>, &Forward<&RpcExchange::onJsonRequest>};
}

void RpcExchange::SetClosed(bool closed) {
    const std::scoped_lock lock(m_mutex);
    m_closed = closed;
    m_changed.notify_all();
}

int32_t RpcExchange::Open(RemoteJob job) {
    const qint64 bytes = kBytesPerJob + qint64(job.command.size() * sizeof(QChar)) + job.json.size();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || m_waitingBytes < kMaxWaitingBytes; });
    if (m_closed) {
        return rpc::kNoServer;
    }
    m_waitingBytes += bytes;
    m_reply.reset();
    job.deliver = [this, bytes, request = ++m_requestCount](const RemoteReply& reply) {
        const std::scoped_lock storing(m_mutex);
        m_waitingBytes -= bytes;
        if (request == m_requestCount) {
            m_reply = reply;
        }
        m_changed.notify_all();
    };
    m_server.submit(std::move(job));
    return rpc::kOk;
}

int32_t RpcExchange::AwaitReply(bool limited, rpc::Code timeoutCode, QByteArray& data) {
    std::unique_lock lock(m_mutex);
    const auto settled = [this] { return m_reply || m_closed; };
    // Before the first request nothing is on its way, and an endless wait would use up a thread.
    if (limited || m_requestCount == 0) {
        m_changed.wait_for(lock, m_replyTimeout, settled);
    } else {
        m_changed.wait(lock, settled);
    }
    if (!m_reply) {
        return m_closed ? rpc::kNoServer : timeoutCode;
    }
    data = m_reply->data;
    return int32_t(m_reply->status);
}

int32_t RpcExchange::onWrite(uint32_t* jobOut, const char* utf8) {
    *jobOut = m_server.nextJobId();
    return Open({.command = QString::fromUtf8(utf8), .id = *jobOut});
}

int32_t RpcExchange::onRead(uint32_t job, char* buffer, int64_t size, int64_t* length) {
    m_server.logCall(
        QStringLiteral("ViRead(%1, %2, %3, %4)").arg(job).arg(AddressText(buffer)).arg(size).arg(AddressText(length)));
    if (size <= 0) {
        return rpc::kNoBuffer;
    }
    QByteArray data;
    const int32_t code = AwaitReply(true, rpc::kReadTimedOut, data);
    if (code == rpc::kOk) {
        *length = CopyOut(data, buffer, size);
    }
    return code;
}

int32_t RpcExchange::onWaitStatus(uint32_t) {
    QByteArray data;
    return AwaitReply(false, rpc::kReadTimedOut, data);
}

int32_t RpcExchange::onJsonUpload(uint32_t* job, const char* json) {
    return Open({.kind = RemoteJob::Kind::JsonUpload, .json = json, .id = *job});
}

int32_t RpcExchange::onJsonRequest(int32_t job, int32_t type, char* buffer, uint64_t size, uint64_t* length) {
    const auto capacity = qint64(std::min<uint64_t>(size, std::numeric_limits<qint64>::max()));
    int32_t code =
        Open({.kind = RemoteJob::Kind::JsonRequest, .configType = type, .capacity = capacity, .id = uint(job)});
    QByteArray data;
    if (code == rpc::kOk) {
        code = AwaitReply(true, rpc::kJsonTimedOut, data);
    }
    if (code == rpc::kOk) {
        *length = uint64_t(CopyOut(data, buffer, capacity));
    }
    return code;
}
