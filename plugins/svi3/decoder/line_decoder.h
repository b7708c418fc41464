#pragma once

#include <array>
#include <deque>

#include "plugins/svi3/decoder/bus_state.h"

namespace svi3 {

/// What the decoders of SVD and SVT have in common: they gather bits into fields, queue an event for each, keep a CRC,
/// and after an error wait for a quiet line.
class LineDecoder {
public:
    /// The events that nobody has taken yet, oldest first.
    std::deque<Svi3Event>& Events() { return m_events; }
    /// False in the middle of a field, whose event a later one of the other line must not overtake.
    bool AtBoundary() const { return m_atBoundary; }

    void OnLineEdge(int64_t position);
    /// The clock has stopped, or is too slow or too fast, between two of its edges.
    void OnClockLost(int64_t previousEdge, int64_t edge);
    /// Marks a field that the end of the capture cuts off, and tells whether there was one.
    bool EndCapture();

protected:
    enum class State { Idle, InField, Resynchronising };

    struct Markers {
        Svi3EventCode idle;
        Svi3EventCode unknown;
        Svi3EventCode timeoutError;
    };

    LineDecoder(BusState& bus, Markers markers, int64_t startPosition);

    /// Notes a bit's position and returns the state in which the bit is to be handled.
    State BeginBit(int64_t position);
    /// Makes the current bit the first of a packet.
    void BeginPacket(int64_t position, Svi3EventCode startKind);
    /// Adds a bit to the expected field; true when that is complete.
    bool TakeBit(bool bit);

    Svi3EventCode Field() const { return m_field->kind; }
    uint32_t FieldValue() const { return m_value; }
    int64_t FieldPosition() const { return *m_position; }

    void Queue(int64_t position, uint32_t code) { m_events.push_back({position, code}); }
    /// Queues the complete field under `code`.
    void EndField(uint32_t code);
    /// Queues the complete field as what it was expected to be, and expects the next.
    void Advance(Svi3EventCode next);
    void Expect(Svi3EventCode next);
    void ExpectIdle() { m_state = State::Idle; }
    /// Queues the complete CRC field as right or wrong, and starts the next CRC.
    void EndCrcField(Svi3EventCode failKind);
    /// Queues the complete field under `code` and gives up the packet.
    void Abort(uint32_t code);
    void MarkIdle(int64_t position);
    /// At a start: reports too few clock cycles since an interface time-out.
    void CheckSvcInit();

    BusState& m_bus;
    bool m_idleMarked = false;

private:
    void ClearField();

    Markers m_markers;
    std::deque<Svi3Event> m_events;
    State m_state = State::Idle;
    bool m_atBoundary = true;

    const EventKind* m_field = nullptr;
    std::optional<int64_t> m_position;
    uint32_t m_value = 0;
    int m_bits = 0;
    uint32_t m_crc = 0;

    std::array<int64_t, 2> m_lineEdges{};  ///< the last two, older first
    int m_lineEdgeCount = 0;               ///< up to two
};

}  // namespace svi3
