#include "plugins/svi3/decoder/svd_decoder.h"

namespace svi3 {
namespace {

constexpr uint32_t kEndBits = 0b10;

}  // namespace

SvdDecoder::SvdDecoder(BusState& bus, int64_t startPosition)
    : LineDecoder(bus, {SVI3_SVD_IDLE, SVI3_SVD_UNKNOWN, SVI3_SVC_TIMEOUTERR_SVD}, startPosition) {}

void SvdDecoder::DecodeSvdBit(int64_t position, bool bit, bool nextBit) {
    const State state = BeginBit(position);
    if (state == State::Resynchronising)
        return;
    if (state == State::Idle) {
        if (bit || !nextBit) {
            if (!m_idleMarked)
                MarkIdle(position);
            return;
        }
        BeginPacket(position, SVI3_SVD_START);
        m_idleMarked = false;
    }
    if (TakeBit(bit))
        OnField();
}

void SvdDecoder::OnField() {
    const uint32_t value = FieldValue();
    switch (Field()) {
    case SVI3_SVD_START:
        CheckSvcInit();
        m_bus.ackWait.running = false;
        return Advance(SVI3_VIDSEL);
    case SVI3_VIDSEL: m_vidPacket = value != 0; return Advance(m_vidPacket ? SVI3_ADDRESS : SVI3_ADRSEL);
    case SVI3_ADRSEL: return Advance(value != 0 ? SVI3_ADDRESS : SVI3_CMD_TYP);
    case SVI3_ADDRESS:
        m_vrType = m_bus.vrTable.ForAddress(value).type;
        return Advance(m_vidPacket ? SVI3_VID : AfterPayload());
    case SVI3_VID: EndField(SVI3_VID | uint32_t(m_vrType) << kVidBits | value); return Expect(AfterPayload());
    case SVI3_CMD_TYP: return OnCommandType();
    case SVI3_MFG: return Advance(SVI3_SVD_RESRV);
    case SVI3_SVD_RESRV: return Advance(SVI3_REG_OFS);
    case SVI3_REG_OFS: return Advance(m_commandType == kRegisterWrite ? SVI3_SVD_DATA : AfterPayload());
    case SVI3_GCMD_TYP: return OnGlobalCommand();
    case SVI3_SVD_CRC: EndCrcField(SVI3_SVD_CRC_FAIL); return Expect(SVI3_SVD_END);
    case SVI3_SVD_END: return OnEndBits();
    default: return Advance(AfterPayload());
    }
}

void SvdDecoder::OnCommandType() {
    m_commandType = FieldValue();
    switch (m_commandType) {
    case kChangePowerState: return Advance(SVI3_PSI);
    case kRegisterWrite:
    case kRegisterRead: return Advance(SVI3_MFG);
    case kRegisterReset: return Advance(SVI3_REG_TYP);
    case kGlobalCommand: return Advance(SVI3_GCMD_TYP);
    default: return Abort(SVI3_CMD_TYP | m_commandType);
    }
}

void SvdDecoder::OnGlobalCommand() {
    const uint32_t command = FieldValue();
    m_bus.globalCommand = command;
    // The packet that switches the CRC still ends in the old way.
    Advance(AfterPayload());
    if (m_bus.crcFollowsCommands && (command == kEnableCrc || command == kDisableCrc))
        m_bus.crcOn = command == kEnableCrc;
}

void SvdDecoder::OnEndBits() {
    m_bus.ackWait.running = true;
    if (FieldValue() != kEndBits)
        return Abort(SVI3_SVD_UNKNOWN);
    EndField(SVI3_SVD_END | kEndBits);
    ExpectIdle();
}

}  // namespace svi3
