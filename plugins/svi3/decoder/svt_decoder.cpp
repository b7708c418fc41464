#include "plugins/svi3/decoder/svt_decoder.h"

#include <utility>

namespace svi3 {
namespace {

constexpr uint32_t kAckStartBits = 0b00;
constexpr uint32_t kReadBackReservedBits = 0b11;

/// The wait counters have counted the start bits too by the time they are checked.
constexpr int kStartBitCount = 2;
/// The line counts as idle after this many high cycles.
constexpr int kIdleCycles = 2;

}  // namespace

SvtDecoder::SvtDecoder(BusState& bus, int64_t startPosition)
    : LineDecoder(bus, {SVI3_SVT_IDLE, SVI3_SVT_UNKNOWN, SVI3_SVC_TIMEOUTERR_SVT}, startPosition) {}

void SvtDecoder::DecodeSvtBit(int64_t position, bool bit) {
    const State state = BeginBit(position);
    if (state == State::Resynchronising)
        return;
    if (state == State::Idle) {
        if (bit)
            return OnIdleBit();
        BeginPacket(position, SVI3_SVT_START);
    }
    if (Field() == SVI3_SVT_ADDR_OFS_PKT_TYP)
        OnAddressOffsetBit(position, bit);
    else if (TakeBit(bit))
        OnField();
}

void SvtDecoder::Finish(int64_t lastCycle) {
    if (EndCapture())
        return;
    const CycleCounter& wait = m_bus.tlmWait;
    if (m_bus.checkTlmWait && m_bus.globalCommand == kTelemetryRequest) {
        Queue(wait.running ? wait.first.value_or(lastCycle) : lastCycle,
              wait.count == kTlmWaitCycles ? SVI3_SVT_IDLE : CountCode(SVI3_INVALID_TLM_CLKCNT, wait.count));
    } else if (m_bus.responseEnd.running && !m_idleMarked) {
        MarkIdle(m_bus.responseEnd.first.value_or(m_bus.newestEdge));
    }
}

/// A wait that is being checked is not marked yet: it may turn out to be an error.
void SvtDecoder::OnIdleBit() {
    if (m_idleMarked)
        return;
    const CycleCounter* wait = nullptr;
    if (m_lastPacket == LastPacket::AckResponse && !m_bus.checkTlmWait)
        wait = &m_bus.tlmWait;
    else if (m_lastPacket == LastPacket::Crc && m_bus.globalCommand != kTelemetryRequest)
        wait = &m_bus.responseEnd;
    if (wait && wait->count == kIdleCycles)
        MarkIdle(*wait->first);
}

void SvtDecoder::OnAddressOffsetBit(int64_t position, bool bit) {
    if (m_bus.globalCommand != kInit)
        return;
    if (!bit) {
        ++m_bus.regulators;
        return;
    }
    EndField(CountCode(SVI3_SVT_ADDR_OFS_PKT_TYP, m_bus.regulators));
    Queue(position, SVI3_SVT_IDLE);
    m_bus.globalCommand.reset();
    ExpectIdle();
}

void SvtDecoder::OnField() {
    const uint32_t value = FieldValue();
    switch (Field()) {
    case SVI3_SVT_START: CheckSvcInit(); return value == kAckStartBits ? OnAckStart() : OnResponseStart();
    case SVI3_ACK_RESP: return OnAckResponse();
    case SVI3_SVT_PKT_TYPS: return OnPacketType();
    case SVI3_SVT_ADDRESS: return OnHeaderAddress();
    case SVI3_SVT_CRC: return OnCrc();
    case SVI3_SVT_EXP: m_expanded = value != 0; return Advance(m_expanded ? SVI3_SVT_EXP_TEL_TYP : SVI3_SVT_REG_IDX);
    case SVI3_SVT_EXP_TEL_TYP: return OnExpandedType();
    case SVI3_SVT_REG_IDX: return Advance(m_expanded ? SVI3_SVT_TEL_DATA16BIT : SVI3_SVT_TEL_DATA10BIT);
    case SVI3_SVT_MFG: return Advance(SVI3_SVT_RESRV);
    case SVI3_SVT_RESRV:
        return value == kReadBackReservedBits ? Advance(SVI3_SVT_REG_OFS) : Abort(SVI3_SVT_UNKNOWN | value);
    case SVI3_SVT_REG_OFS: return Advance(SVI3_SVT_REG_DATA);
    default: return Advance(SVI3_SVT_PKT_TYPS);
    }
}

void SvtDecoder::OnAckStart() {
    CycleCounter& wait = m_bus.ackWait;
    const int64_t cycles = wait.count - kStartBitCount;
    if (m_bus.checkAckWait && wait.running && cycles != kAckWaitCyclesPerRegulator * m_bus.regulators) {
        const int64_t waitStart = std::min(wait.first.value_or(FieldPosition()), FieldPosition());
        if (!m_idleMarked && m_bus.tlmWait.first && *m_bus.tlmWait.first < waitStart)
            Queue(*m_bus.tlmWait.first, SVI3_SVT_IDLE);
        Queue(waitStart, CountCode(SVI3_INVALID_ACK_CLKCNT, cycles));
        wait = {};
    } else {
        MarkIdleBeforeStart();
    }
    m_bus.tlmWait.running = m_bus.responseEnd.running = false;
    EndField(SVI3_SVT_ACKPKT);
    Expect(SVI3_ACK_RESP);
}

void SvtDecoder::OnResponseStart() {
    // Only a response to an ACK has a wait to check; one burst may follow another at any time.
    CycleCounter& wait = m_bus.tlmWait;
    const int64_t cycles = wait.count - kStartBitCount;
    if (m_bus.checkTlmWait && wait.running && cycles != kTlmWaitCycles)
        Queue(wait.first.value_or(FieldPosition()), CountCode(SVI3_INVALID_TLM_CLKCNT, cycles));
    else
        MarkIdleBeforeStart();
    wait.running = false;

    if (m_bus.globalCommand == kInit) {
        m_bus.regulators = 0;
        return Advance(SVI3_SVT_ADDR_OFS_PKT_TYP);
    }
    if (m_bus.globalCommand == kTelemetryRequest) {
        m_headerAddress.reset();
        m_headerSeen = false;
    }
    Advance(SVI3_SVT_PKT_TYPS);
}

void SvtDecoder::MarkIdleBeforeStart() {
    const CycleCounter& gap = m_lastPacket == LastPacket::AckResponse ? m_bus.tlmWait : m_bus.responseEnd;
    if (!m_idleMarked && gap.first && *gap.first != FieldPosition())
        Queue(*gap.first, SVI3_SVT_IDLE);
    m_idleMarked = true;
}

void SvtDecoder::OnPacketType() {
    const uint32_t type = FieldValue();
    m_bus.responseEnd.running = false;
    if (type != kHeaderPacket && type != kTelemetryPacket)
        return Abort(SVI3_SVT_PKT_TYPS | type);
    m_lastPacket = LastPacket::Other;
    Advance(type == kHeaderPacket ? SVI3_SVT_ADDRESS : SVI3_SVT_EXP);
}

void SvtDecoder::OnHeaderAddress() {
    const uint32_t address = FieldValue();
    const bool crcFollows = std::exchange(m_headerSeen, true) && m_bus.crcOn;
    const bool first = !m_headerAddress;
    const bool inSequence =
        first ? m_bus.regulators == 0 || m_bus.regulators == address : address + 1 == m_headerAddress;
    if (first || inSequence)
        m_headerAddress = address;
    if (!inSequence)
        return Abort(SVI3_SVT_ADDR_ERR | address);
    Advance(crcFollows ? SVI3_SVT_CRC : SVI3_SVT_PKT_TYPS);
}

void SvtDecoder::OnExpandedType() {
    const uint32_t type = FieldValue();
    if (type == kWideTelemetry || type == kRegisterReadBack)
        return Advance(type == kWideTelemetry ? SVI3_SVT_REG_IDX : SVI3_SVT_MFG);
    EndField(SVI3_SVT_RESRV | type);
    Expect(SVI3_SVT_EXP_TEL_TYP_EXCP);
}

void SvtDecoder::OnAckResponse() {
    EndField(SVI3_ACK_RESP | FieldValue());
    m_lastPacket = LastPacket::AckResponse;
    m_bus.tlmWait.running = m_bus.responseEnd.running = true;
    m_idleMarked = false;
    ExpectIdle();
}

void SvtDecoder::OnCrc() {
    EndCrcField(SVI3_SVT_CRC_FAIL);
    m_lastPacket = LastPacket::Crc;
    if (m_headerAddress != 0u)
        return Expect(SVI3_SVT_PKT_TYPS);
    m_bus.globalCommand.reset();
    m_bus.responseEnd.running = true;
    m_bus.tlmWait.running = false;
    m_idleMarked = m_headerSeen = false;
    ExpectIdle();
}

}  // namespace svi3
