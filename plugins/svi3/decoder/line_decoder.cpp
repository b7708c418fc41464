#include "plugins/svi3/decoder/line_decoder.h"

#include <utility>

namespace svi3 {
namespace {

/// A line that has kept its level this long is between packets.
constexpr double kQuietNs = 2100;

/// CRC-3 with the polynomial x^3 + x + 1, starting from 0.
uint32_t NextCrc3(uint32_t crc, bool bit) {
    const bool feedback = bit != ((crc & 0b100) != 0);
    return (crc << 1 & 0b111) ^ (feedback ? 0b011 : 0);
}

}  // namespace

LineDecoder::LineDecoder(BusState& bus, Markers markers, int64_t startPosition) : m_bus(bus), m_markers(markers) {
    Queue(startPosition, markers.idle);
}

void LineDecoder::OnLineEdge(int64_t position) {
    m_lineEdges = {m_lineEdges[1], position};
    m_lineEdgeCount = std::min(m_lineEdgeCount + 1, 2);
}

void LineDecoder::OnClockLost(int64_t previousEdge, int64_t edge) {
    if (m_state == State::Resynchronising)
        return;
    if (m_state == State::InField && m_field->role != Role::Start) {
        Queue(m_bits > 0 ? FieldPosition() : previousEdge, m_markers.unknown);
        Queue(edge, m_markers.idle);
        m_state = State::Resynchronising;
        m_crc = 0;
    } else {
        if (!m_idleMarked)
            Queue(m_position.value_or(previousEdge), m_markers.idle);
        m_state = State::Idle;
    }
    ClearField();
    m_idleMarked = true;
}

bool LineDecoder::EndCapture() {
    const bool cutOff = m_bits > 0;
    if (cutOff)
        Queue(FieldPosition(), m_markers.unknown);
    m_atBoundary = true;
    return cutOff;
}

LineDecoder::State LineDecoder::BeginBit(int64_t position) {
    if (!m_position)
        m_position = position;
    const State state = m_state;
    if (state == State::Resynchronising && m_lineEdgeCount == 2 &&
        double(m_lineEdges[1] - m_lineEdges[0]) * 1e9 / double(m_bus.sampleRate) >= kQuietNs)
        m_state = State::Idle;
    return state;
}

void LineDecoder::BeginPacket(int64_t position, Svi3EventCode startKind) {
    m_position = position;
    Expect(startKind);
}

bool LineDecoder::TakeBit(bool bit) {
    m_value = m_value << 1 | bit;
    m_atBoundary = false;
    if (m_bus.crcOn && m_field->role == Role::Payload)
        m_crc = NextCrc3(m_crc, bit);
    return ++m_bits == m_field->bits;
}

void LineDecoder::EndField(uint32_t code) {
    Queue(FieldPosition(), code);
    ClearField();
}

void LineDecoder::Advance(Svi3EventCode next) {
    EndField(Field() | m_value);
    Expect(next);
}

void LineDecoder::Expect(Svi3EventCode next) {
    m_state = State::InField;
    m_field = FindKind(next);
}

void LineDecoder::EndCrcField(Svi3EventCode failKind) {
    EndField((m_value == m_crc ? Field() : failKind) | m_value);
    m_crc = 0;
}

void LineDecoder::Abort(uint32_t code) {
    EndField(code);
    MarkIdle(m_bus.newestEdge);
    m_state = State::Resynchronising;
    m_crc = 0;
}

void LineDecoder::MarkIdle(int64_t position) {
    Queue(position, m_markers.idle);
    m_idleMarked = true;
}

void LineDecoder::CheckSvcInit() {
    CycleCounter& cycles = m_bus.svcInit;
    if (std::exchange(cycles.running, false) && cycles.count < kSvcInitCycles)
        Queue(cycles.first.value_or(FieldPosition()), CountCode(m_markers.timeoutError, cycles.count));
}

void LineDecoder::ClearField() {
    m_position.reset();
    m_value = 0;
    m_bits = 0;
    m_atBoundary = true;
}

}  // namespace svi3
