#include "common/clause/buses/ethernet_frame.h"

namespace {

using Frame = EthernetFrame;

constexpr int kOffsetBits = 11;

}  // namespace

void TransferEthernetFrame(BlockCodec& record, EthernetFrame& frame) {
    for (int byte = 0; byte < Frame::kAddressBytes; ++byte) {
        TransferPattern(record, frame.destination[byte], {1 + byte}, {7 + byte});
        TransferPattern(record, frame.source[byte], {13 + byte}, {19 + byte});
    }
    for (int byte = 0; byte < 2; ++byte) {
        TransferPattern(record, frame.type[byte], {25 + byte}, {27 + byte});
    }
    record.Bounded(frame.offset, {29, 0, kOffsetBits}, 0, Frame::kLastOffset);
    record.Flag(frame.offsetInForce, 30, 7);
    int compared = 0;
    for (int byte = 0; byte < Frame::kDataBytes; ++byte) {
        TransferPattern(record, frame.data[byte], {32 + byte}, {40 + byte});
        compared += record.Get({40 + byte}) != 0 ? 1 : 0;
    }
    // Not the last compared byte's place: the engine counts the bytes that are compared.
    if (record.IsEncoding()) {
        record.Put({31, 0, 4}, compared);
    }
}
