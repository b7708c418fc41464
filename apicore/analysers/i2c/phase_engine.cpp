#include "apicore/analysers/i2c/phase_engine.h"

#include <algorithm>

namespace ev {
namespace {

using namespace i2c_terms;

/// From this packet on the idle phase has nothing to be timed.
constexpr int kFirstPacketWithoutIdleTiming = 2;

/// These would reach back over the pause before a byte if they were measured on its first clock.
bool WaitsForEdgesInPhase(ItemRef item) {
    return item == kFrequency || item == Timing(I2cTiming::SetupData) || item == Timing(I2cTiming::Low) ||
           item == Timing(I2cTiming::TargetSetupData);
}

}  // namespace

PhaseEngine::PhaseEngine(const EngineInput& input, std::vector<I2cEvent> events, int leadingPacket)
    : m_input(input),
      m_tracker(input.tracker),
      m_scl(input.channels[I2cLine::Scl]),
      m_sda(input.channels[I2cLine::Sda]),
      m_events(std::move(events)),
      m_packet(leadingPacket) {}

void PhaseEngine::OnItem(size_t index) {
    // The first item, the first START of the frame, is not entered as a phase; but what is measured from it on
    // belongs to its transfer, whose detail row shows it.
    if (index == 0) {
        m_packet = m_events.empty() ? m_packet : m_events.front().transfer;
        return;
    }
    m_event = index;
    std::shift_right(m_history.begin(), m_history.end(), 1);
    m_history[0] = Event().phase;
    m_packet = Event().transfer;
    m_busFreeDue = m_busFreeDue || Event().IsStart();
    m_edgesInPhase = 0;
    OnPhase();
}

I2cEvent PhaseEngine::Event(int offset) const {
    const size_t index = m_event + offset;
    return index < m_events.size() ? m_events[index] : I2cEvent();
}

bool PhaseEngine::MatchesPhases(const EVTestItem& definition) const {
    // What begins in one phase often ends on the first edges of the next.
    if (definition.stateCount == 1 && definition.states[0] == PreviousPhase() &&
        m_edgesInPhase <= definition.gates.minEdgeCount) {
        return true;
    }
    const bool lowTime = definition.start.channel == definition.end.channel && definition.start.edge == Edge::Falling &&
                         definition.end.edge == Edge::Rising;
    const auto phases = std::span(definition.states).first(definition.stateCount);
    return std::equal(phases.rbegin(), phases.rend(), m_history.begin()) &&
           (!lowTime || m_edgesInPhase > definition.gates.minEdgeCount);
}

bool PhaseEngine::Applies(const EVTestItem& definition) const {
    if (!m_tracker.Completes(definition.end) || !MatchesPhases(definition)) {
        return false;
    }
    if (WaitsForEdgesInPhase(definition.ref) && Phase() == definition.states[0] &&
        m_edgesInPhase < definition.gates.minEdgeCountInState) {
        return false;
    }
    return definition.ref.group == EvGroup::Voltage || definition.states[0] != EVP_I2C_IDLE ||
           m_packet < kFirstPacketWithoutIdleTiming;
}

std::optional<EVAcqRecord> PhaseEngine::MeasureTime(const EVTestItem& definition) {
    // A byte that the frame cuts off is not decoded, so its bits pass by in the phase of the START before it.
    switch (definition.ref.index) {
    case I2cTiming::SetupStart:
    case I2cTiming::SetupStop:
        if (!m_tracker.IsHigh(m_scl)) {
            return std::nullopt;
        }
        break;
    case I2cTiming::BusFree:
        if (!std::exchange(m_busFreeDue, false)) {
            return std::nullopt;
        }
        break;
    default: break;
    }
    return m_tracker.Interval(definition);
}

void PhaseEngine::Record(const EVTestItem& definition, EVAcqRecord record) {
    Record(definition, record, record.value, record.value);
}

void PhaseEngine::Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest) {
    AddRecord(m_input.records, definition, record, m_packet, lowest, highest);
}

}  // namespace ev
