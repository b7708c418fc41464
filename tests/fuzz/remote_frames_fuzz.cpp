#include "app/remote/server/wire_frames.h"
#include "tests/fuzz/fuzz_input.h"

// The first byte picks the transport and where the rest is cut, since a socket hands bytes over in any pieces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    FrameDecoder decoder(data[0] & 1 ? Transport::Tcp : Transport::Local);
    const size_t piece = 1 + (data[0] >> 1);
    for (size_t at = 1; at < size; at += piece) {
        for (const ClientFrame& frame : decoder.Feed(InputBytes(data + at, std::min(piece, size - at)))) {
            if (frame.command.size() > kMaxCommandBytes || frame.json.size() > kMaxJsonBytes) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
