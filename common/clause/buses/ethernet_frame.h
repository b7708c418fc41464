#pragma once

#include "common/clause/typed_pattern.h"

/// The fields of an Ethernet frame that a condition compares, in the order they are sent.
struct EthernetFrame {
    static constexpr int kAddressBytes = 6;
    static constexpr int kDataBytes = 8;
    static constexpr int kLastOffset = 1499;

    std::array<TypedPattern, kAddressBytes> destination;
    std::array<TypedPattern, kAddressBytes> source;
    std::array<TypedPattern, 2> type;  ///< Ethertype or length
    bool offsetInForce = false;
    int offset = 0;  ///< of the first compared byte of the data field
    std::array<TypedPattern, kDataBytes> data;
};

/// The 47 bytes of a frame condition's record from `record` + 1 on, which the Ethernet buses share: the addresses,
/// the type, the data offset, the number of data bytes compared and the data.
void TransferEthernetFrame(BlockCodec& record, EthernetFrame& frame);
