#pragma once

#include "plugins/svi3/decoder/line_decoder.h"

namespace svi3 {

/// Decodes the command line. A packet is the start bits 01, a payload, a CRC when that is on, and the end bits 10:
///
///     1 address VID
///     0 1 address
///     0 0 command type, then PSI | MFG reserved offset [data] | register types | global command
class SvdDecoder : public LineDecoder {
public:
    SvdDecoder(BusState& bus, int64_t startPosition);

    /// The level at one rising clock edge, and at the next.
    void DecodeSvdBit(int64_t position, bool bit, bool nextBit);

private:
    void OnField();
    void OnCommandType();
    void OnGlobalCommand();
    void OnEndBits();
    Svi3EventCode AfterPayload() const { return m_bus.crcOn ? SVI3_SVD_CRC : SVI3_SVD_END; }

    bool m_vidPacket = false;
    uint32_t m_commandType = 0;
    VrType m_vrType = VrType::Type1;
};

}  // namespace svi3
