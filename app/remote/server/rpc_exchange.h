#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "app/remote/server/remote_job.h"
#include "common/rpc/rpc_interface.h"

/// Where the gRPC library's threads hand in requests and wait for replies. There is one open request, the last one
/// made, and only its reply can be read; that reply stays until the next request.
///
/// The five calls are those of rpc::Handlers. They reach the one living exchange, and answer rpc::kNoServer without it.
class RpcExchange {
public:
    /// All three are called on the library's threads.
    struct Server {
        std::function<uint()> nextJobId;
        JobSink submit;
        std::function<void(const QString&)> logCall;
    };

    /// `replyTimeout` bounds the waits of a read and of a JSON request.
    explicit RpcExchange(Server server, std::chrono::milliseconds replyTimeout = std::chrono::seconds(3));
    /// No call may be running, and no job that it submitted may be answered afterwards.
    ~RpcExchange();

    static rpc::Handlers Handlers();

    /// While closed, every call that would wait returns rpc::kNoServer, also those that are waiting already.
    void SetClosed(bool closed);

private:
    int32_t onWrite(uint32_t* jobOut, const char* utf8);
    int32_t onRead(uint32_t job, char* buffer, int64_t size, int64_t* length);
    int32_t onWaitStatus(uint32_t job);
    int32_t onJsonUpload(uint32_t* job, const char* json);
    int32_t onJsonRequest(int32_t job, int32_t type, char* buffer, uint64_t size, uint64_t* length);

    template <auto Member, typename... Arguments>
    static int32_t Forward(Arguments... arguments);

    /// Makes `job` the open request, once there is room in the queue.
    int32_t Open(RemoteJob job);
    /// The open request's status, with its data in `data`; `timeoutCode` when none comes in time.
    int32_t AwaitReply(bool limited, rpc::Code timeoutCode, QByteArray& data);

    const Server m_server;
    const std::chrono::milliseconds m_replyTimeout;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_requestCount = 0;  ///< Also names the open request: clients choose the job ids of JSON calls.
    std::optional<RemoteReply> m_reply;
    qint64 m_waitingBytes = 0;
    bool m_closed = false;
};
