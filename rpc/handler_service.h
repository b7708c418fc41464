#pragma once

#include "common/rpc/rpc_interface.h"
#include "remote_control.grpc.pb.h"

/// Turns each call of the service into a call of the program's handler, within bounds on what a client can ask for.
class HandlerService final : public osq::rpc::RemoteControl::Service {
public:
    static constexpr size_t kMaxCommandBytes = size_t{64} << 10;
    static constexpr size_t kMaxJsonBytes = size_t{16} << 20;
    static constexpr int64_t kMaxReadBytes = int64_t{1} << 30;

    explicit HandlerService(const rpc::Handlers& handlers) : m_handlers(handlers) {}

    grpc::Status Write(grpc::ServerContext*, const osq::rpc::WriteRequest* request, osq::rpc::JobReply* reply) override;
    grpc::Status Read(grpc::ServerContext*, const osq::rpc::ReadRequest* request, osq::rpc::DataReply* reply) override;
    grpc::Status WaitStatus(grpc::ServerContext*, const osq::rpc::StatusRequest* request,
                            osq::rpc::StatusReply* reply) override;
    grpc::Status JsonUpload(grpc::ServerContext*, const osq::rpc::JsonUploadRequest* request,
                            osq::rpc::JobReply* reply) override;
    grpc::Status JsonRequest(grpc::ServerContext*, const osq::rpc::JsonFetchRequest* request,
                             osq::rpc::DataReply* reply) override;

private:
    const rpc::Handlers m_handlers;
};
