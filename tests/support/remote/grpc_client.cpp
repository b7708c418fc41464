#include "tests/support/remote/grpc_client.h"

#include <grpcpp/create_channel.h>

using namespace osq::rpc;

namespace {

template <typename Request, typename Response>
GrpcClient::Reply Call(RemoteControl::Stub& stub,
                       grpc::Status (RemoteControl::Stub::*method)(grpc::ClientContext*, const Request&, Response*),
                       const Request& request) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(60));
    context.set_wait_for_ready(std::is_same_v<Request, WriteRequest>);
    Response response;
    GrpcClient::Reply reply{(stub.*method)(&context, request, &response).ok() ? response.code() : -1};
    if constexpr (std::is_same_v<Response, DataReply>) {
        reply.data = QByteArray::fromStdString(response.data());
    }
    return reply;
}

}  // namespace

GrpcClient::GrpcClient(quint16 port) {
    grpc::ChannelArguments arguments;
    arguments.SetMaxReceiveMessageSize(-1);
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, 100);
    m_stub = RemoteControl::NewStub(
        grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials(), arguments));
}

int GrpcClient::Write(const QByteArray& command) {
    WriteRequest request;
    request.set_command(command.toStdString());
    return Call(*m_stub, &RemoteControl::Stub::Write, request).code;
}

GrpcClient::Reply GrpcClient::Read(qint64 size) {
    ReadRequest request;
    request.set_size(size);
    return Call(*m_stub, &RemoteControl::Stub::Read, request);
}

int GrpcClient::WaitStatus() {
    return Call(*m_stub, &RemoteControl::Stub::WaitStatus, StatusRequest()).code;
}

int GrpcClient::JsonUpload(const QByteArray& json) {
    JsonUploadRequest request;
    request.set_json(json.toStdString());
    return Call(*m_stub, &RemoteControl::Stub::JsonUpload, request).code;
}

GrpcClient::Reply GrpcClient::JsonRequest(int type, quint64 size) {
    JsonFetchRequest request;
    request.set_type(type);
    request.set_size(size);
    return Call(*m_stub, &RemoteControl::Stub::JsonRequest, request);
}

void PrintTo(const GrpcClient::Reply& reply, std::ostream* out) {
    *out << reply.code << " \"" << reply.data.left(200).toStdString() << '"';
}
