#pragma once

#include "plugins/svi3/decoder/line_decoder.h"

namespace svi3 {

/// Decodes the telemetry line. A transfer is one of:
///
///     00 ACK response
///     01 a 0 for each regulator, then 1                      (the answer to INIT)
///     01 header and telemetry packets, addresses descending  (a burst)
///
/// With the CRC on, every header of a burst but the first is followed by one, and that of address 0 ends the burst.
class SvtDecoder : public LineDecoder {
public:
    SvtDecoder(BusState& bus, int64_t startPosition);

    /// The level at one rising clock edge.
    void DecodeSvtBit(int64_t position, bool bit);
    /// Closes the line at the end of the capture. `lastCycle` is the position of the last clock cycle.
    void Finish(int64_t lastCycle);

private:
    enum class LastPacket { Other, AckResponse, Crc };

    void OnIdleBit();
    void OnAddressOffsetBit(int64_t position, bool bit);
    void OnField();
    void OnAckStart();
    void OnResponseStart();
    void MarkIdleBeforeStart();
    void OnPacketType();
    void OnHeaderAddress();
    void OnExpandedType();
    void OnAckResponse();
    void OnCrc();

    LastPacket m_lastPacket = LastPacket::Other;
    bool m_expanded = false;
    bool m_headerSeen = false;
    std::optional<uint32_t> m_headerAddress;  ///< the last one that was in sequence
};

}  // namespace svi3
