#include "rpc/handler_service.h"

#include <algorithm>
#include <memory>

using namespace osq::rpc;

namespace {

template <typename Handler, typename... Arguments>
int32_t Call(Handler* handler, Arguments... arguments) {
    return handler ? handler(arguments...) : ::rpc::kNoServer;
}

grpc::Status TooLong() {
    return {grpc::StatusCode::INVALID_ARGUMENT, "The text is too long."};
}

/// Lets `fill` write into a buffer of `size` bytes. Only the pages that it touches cost memory.
template <typename Length, typename Fill>
grpc::Status ReplyWithData(Length size, DataReply& reply, Fill fill) {
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[size_t(size)]);
    if (!buffer) {
        return {grpc::StatusCode::RESOURCE_EXHAUSTED, "There is no room for a buffer of that size."};
    }
    Length length = 0;
    reply.set_code(fill(buffer.get(), &length));
    reply.set_data(buffer.get(), size_t(std::clamp<Length>(length, 0, size)));
    return grpc::Status::OK;
}

}  // namespace

grpc::Status HandlerService::Write(grpc::ServerContext*, const WriteRequest* request, JobReply* reply) {
    if (request->command().size() > kMaxCommandBytes) {
        return TooLong();
    }
    uint32_t job = 0;
    reply->set_code(Call(m_handlers.write, &job, request->command().c_str()));
    reply->set_job(job);
    return grpc::Status::OK;
}

grpc::Status HandlerService::Read(grpc::ServerContext*, const ReadRequest* request, DataReply* reply) {
    const int64_t size = std::clamp<int64_t>(request->size(), 0, kMaxReadBytes);
    return ReplyWithData(size, *reply, [&](char* buffer, int64_t* length) {
        return Call(m_handlers.read, request->job(), buffer, size, length);
    });
}

grpc::Status HandlerService::WaitStatus(grpc::ServerContext*, const StatusRequest* request, StatusReply* reply) {
    reply->set_code(Call(m_handlers.waitStatus, request->job()));
    return grpc::Status::OK;
}

grpc::Status HandlerService::JsonUpload(grpc::ServerContext*, const JsonUploadRequest* request, JobReply* reply) {
    if (request->json().size() > kMaxJsonBytes) {
        return TooLong();
    }
    uint32_t job = request->job();
    reply->set_code(Call(m_handlers.jsonUpload, &job, request->json().c_str()));
    reply->set_job(job);
    return grpc::Status::OK;
}

grpc::Status HandlerService::JsonRequest(grpc::ServerContext*, const JsonFetchRequest* request, DataReply* reply) {
    const uint64_t size = std::min<uint64_t>(request->size(), kMaxJsonBytes);
    return ReplyWithData(size, *reply, [&](char* buffer, uint64_t* length) {
        return Call(m_handlers.jsonRequest, request->job(), request->type(), buffer, size, length);
    });
}
