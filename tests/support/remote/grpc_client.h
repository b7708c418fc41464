#pragma once

#include <memory>

#include <QByteArray>

#include "remote_control.grpc.pb.h"

/// A client of the gRPC host on 127.0.0.1. Its calls block; one that fails as a call gives the code -1.
class GrpcClient {
public:
    struct Reply {
        bool operator==(const Reply&) const = default;

        int code = 0;
        QByteArray data = {};
    };

    explicit GrpcClient(quint16 port);

    /// Waits until the server is there.
    int Write(const QByteArray& command);
    Reply Read(qint64 size = 1 << 20);
    int WaitStatus();
    int JsonUpload(const QByteArray& json);
    Reply JsonRequest(int type, quint64 size);

private:
    std::unique_ptr<osq::rpc::RemoteControl::Stub> m_stub;
};

void PrintTo(const GrpcClient::Reply& reply, std::ostream* out);
