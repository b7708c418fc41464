#pragma once

#include <cstdint>

/// What the program and the gRPC host library agree on. No Qt.
namespace rpc {

/// What the handlers return besides 0 and the status of a failed command.
enum Code : int32_t {
    kOk = 0,
    kReadTimedOut = 7,
    kNoBuffer = 9,
    kJsonTimedOut = 15,
    kNoServer = 1000,
};

/// The first argument of `SetHandler`.
enum HandlerIndex : int32_t { kWrite, kRead, kWaitStatus, kJsonUpload, kJsonRequest };

/// The program's side of the five calls. The library calls them on its own threads, where they may wait.
struct Handlers {
    int32_t (*write)(uint32_t* jobOut, const char* utf8) = nullptr;
    /// Copies at most `size` bytes of the last request's reply, without a NUL.
    int32_t (*read)(uint32_t job, char* buffer, int64_t size, int64_t* length) = nullptr;
    int32_t (*waitStatus)(uint32_t job) = nullptr;
    int32_t (*jsonUpload)(uint32_t* job, const char* json) = nullptr;
    int32_t (*jsonRequest)(int32_t job, int32_t type, char* buffer, uint64_t size, uint64_t* length) = nullptr;
};

/// Every network interface.
inline constexpr char kAnyAddress[] = "0.0.0.0";
/// Only this machine. There is no login, and the commands read, write and delete files, so a server listens here unless
/// the user names another address.
inline constexpr char kLoopbackAddress[] = "127.0.0.1";

}  // namespace rpc
