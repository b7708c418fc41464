// The library's exports. All are called from one thread of the program.

#include <arpa/inet.h>
#include <grpcpp/resource_quota.h>
#include <grpcpp/server_builder.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/export.h"
#include "rpc/handler_service.h"

namespace {

constexpr int kMaxThreads = 64;
/// Leaves a request's other fields room beside the largest document.
constexpr int kMaxRequestBytes = HandlerService::kMaxJsonBytes + 1024;
/// For replies that are still on their way, such as that to the command that ends the program.
constexpr std::chrono::seconds kShutdownGrace(1);

/// What `GetError` tells of the last `Start`.
enum StartError : int32_t { kNoError, kAlreadyServing, kBadAddress, kCannotListen };

struct Host {
    rpc::Handlers handlers;
    std::string address = rpc::kLoopbackAddress;
    uint16_t port = 0;
    StartError error = kNoError;
    std::unique_ptr<HandlerService> service;
    std::unique_ptr<grpc::Server> server;
} g_host;

StartError Listen(uint16_t port) {
    if (g_host.server) {
        return kAlreadyServing;
    }
    // Port 0 would let the system choose one that no client knows.
    if (in_addr parsed{}; port == 0 || inet_pton(AF_INET, g_host.address.c_str(), &parsed) != 1) {
        return kBadAddress;
    }
    g_host.service = std::make_unique<HandlerService>(g_host.handlers);
    grpc::ServerBuilder builder;
    // Or two programs could share a port, and each get some of the calls.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.SetMaxReceiveMessageSize(kMaxRequestBytes);
    builder.SetMaxSendMessageSize(-1);
    builder.SetResourceQuota(grpc::ResourceQuota().SetMaxThreads(kMaxThreads));
    builder.AddListeningPort(g_host.address + ':' + std::to_string(port), grpc::InsecureServerCredentials());
    builder.RegisterService(g_host.service.get());
    g_host.server = builder.BuildAndStart();
    if (!g_host.server) {
        return kCannotListen;
    }
    g_host.port = port;
    return kNoError;
}

template <typename Handler>
void Assign(Handler*& handler, void* function) {
    handler = reinterpret_cast<Handler*>(function);
}

}  // namespace

extern "C" {

/// `index` is an rpc::HandlerIndex. It counts from the next `Start` on.
OSQ_EXPORT void SetHandler(int32_t index, void* function) {
    switch (index) {
    case rpc::kWrite: return Assign(g_host.handlers.write, function);
    case rpc::kRead: return Assign(g_host.handlers.read, function);
    case rpc::kWaitStatus: return Assign(g_host.handlers.waitStatus, function);
    case rpc::kJsonUpload: return Assign(g_host.handlers.jsonUpload, function);
    case rpc::kJsonRequest: return Assign(g_host.handlers.jsonRequest, function);
    default: return;
    }
}

/// The IPv4 address that the next `Start` binds; at first the loopback address.
OSQ_EXPORT void SetAddress(const char* address) {
    g_host.address = address ? address : "";
}

OSQ_EXPORT bool Start(uint16_t port) {
    g_host.error = Listen(port);
    return g_host.error == kNoError;
}

/// Returns when no handler runs any more.
OSQ_EXPORT void Close() {
    if (g_host.server) {
        g_host.server->Shutdown(std::chrono::system_clock::now() + kShutdownGrace);
    }
    g_host.server.reset();
    g_host.service.reset();
    g_host.port = 0;
}

OSQ_EXPORT bool IsListening() {
    return g_host.server != nullptr;
}

/// 0 while stopped.
OSQ_EXPORT uint16_t GetPort() {
    return g_host.port;
}

OSQ_EXPORT int32_t GetError() {
    return g_host.error;
}

OSQ_EXPORT const char* get_version_string() {
    return OSQ_VERSION;
}
}
