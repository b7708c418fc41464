// The gRPC host library, but deaf to the address that the program asks for: a test must not open a port to the network.

#define SetAddress FixAddress
#include "rpc/rpc_host.cpp"  // NOLINT(bugprone-suspicious-include)

namespace {

const bool kOnLoopback = (FixAddress("127.0.0.1"), true);

}  // namespace
