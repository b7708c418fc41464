#include "apicore/analysers/i3c/i3c_engine.h"

#include "apicore/analysers/i3c/i3c_items.h"
#include "common/validation/models/ev_i3c_struct.h"

namespace ev {
namespace {

using namespace I3cCondition;

constexpr uint32_t kContext = 1u << 24;
constexpr uint32_t kBit = 1u << 27;
constexpr int kFieldShift = 16;
constexpr size_t kHistory = EVTestItem::kMaxStates;

/// The state of a field's bit item; 0 drops it.
int32_t StateOfField(uint32_t field) {
    using namespace I3cState;
    switch (field) {
    case 1: return Idle;
    case 7: return ReadWrite;
    case 8: return TBit;
    case 10:
    case 11:
    case 13: return Address;
    case 12: return Broadcast;
    case 14:
    case 15: return Data;
    case 17: return Command;
    case 18:
    case 19:
    case 20:
    case 21: return EntdaaData;
    case 24: return HdrCommand;
    case 25:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31: return HdrData;
    case 26: return HdrCrc;
    case 33: return TernaryCommand;
    case 34:
    case 35:
    case 36:
    case 37:
    case 38: return TernaryData;
    default: return 0;
    }
}

bool IsOpenDrainField(uint32_t field, uint32_t previous, bool legacy) {
    switch (field) {
    case 10:
    case 11:
    case 12:
    case 13:
    case 18:
    case 19:
    case 20:
    case 21: return true;
    case 7: return true;  // the R/W bit of a header that is not optimised
    case 8: return legacy || previous == 7 || (previous >= 10 && previous <= 13) || (previous >= 18 && previous <= 21);
    default: return legacy && (field == 14 || field == 15 || field == 17);
    }
}

uint32_t ClassOfField(uint32_t field, bool legacy, uint32_t before) {
    if (legacy) {
        return kLegacy;
    }
    if (field >= 24 && field <= 31) {
        return kDdr;
    }
    if (field >= 33 && field <= 38) {
        return kTernary;
    }
    return field >= 7 ? kSdr : before;
}

}  // namespace

I3cBusState I3cWordReader::Read(uint32_t word) {
    m_current.newTransfer = false;
    if ((word & kContext) != 0) {
        const uint32_t code = word & 0xFF'FFFF;
        constexpr int32_t kConditionStates[] = {0, I3cState::Idle, I3cState::Start, I3cState::Restart, I3cState::Stop};
        if (code >= 1 && code <= 4) {
            m_current.state = kConditionStates[code];
            m_current.newTransfer = code == 2 || code == 3;
            m_legacy = m_legacy && code == 4;
            const uint32_t transferClass = m_current.segment & (kLegacy | kSdr | kDdr | kTernary | 0x0140'0000);
            m_current.segment = kOpenDrain | m_busBit | (code == 1 ? kSdr : transferClass);
        }
        m_previousField = m_field;
        m_field = code;
        return m_current;
    }
    if ((word & kBit) == 0 || StateOfField(m_field) == 0) {
        return m_current;
    }
    m_legacy = m_legacy || m_field == 10;
    m_current.state = StateOfField(m_field);
    // The target answers a header, sends read data and its ID, and ends read data with its T bit.
    m_current.targetDrives = m_field == 15 || (m_field >= 18 && m_field <= 20) ||
                             (m_field == 8 && (m_previousField == 7 || m_previousField == 15));
    const uint32_t before = m_current.segment & (kLegacy | kSdr | kDdr | kTernary);
    m_current.segment = (IsOpenDrainField(m_field, m_previousField, m_legacy) ? kOpenDrain : kPushPull) | m_busBit |
                        ClassOfField(m_field, m_legacy, before);
    return m_current;
}

I3cEngine::I3cEngine(const EngineInput& input, bool mixedBus)
    : m_input(input), m_tracker(input.tracker), m_history(kHistory, I3cState::Idle) {
    I3cWordReader reader(mixedBus);
    m_states.reserve(input.items.codes.size());
    for (const uint32_t word : input.items.codes) {
        m_states.push_back(reader.Read(word));
    }
    if (!m_states.empty()) {
        m_current = m_ended = m_states.front();
    }
    for (const EVTestItem& definition : input.definitions) {
        const auto sameEnd = [&](const auto& entry) {
            return entry.first.channel == definition.end.channel && entry.first.edge == definition.end.edge;
        };
        auto found = std::ranges::find_if(m_byEnd, sameEnd);
        if (found == m_byEnd.end()) {
            m_byEnd.push_back({definition.end, {}});
            found = std::prev(m_byEnd.end());
        }
        found->second.push_back(&definition);
    }
}

void I3cEngine::OnItem(size_t index) {
    const I3cBusState& next = m_states[index];
    if (next.state == m_current.state && next.segment == m_current.segment && !next.newTransfer) {
        return;
    }
    m_ended = m_current;
    m_current = next;
    m_changeSample = m_tracker.Sample();
    if (next.state != m_history.back() || next.newTransfer) {
        m_history.erase(m_history.begin());
        m_history.push_back(next.state);
    }
    if (next.newTransfer) {
        ++m_transfer;
        m_periodEdges = 0;
    }
}

void I3cEngine::OnEdges() {
    const I3cBusState& bus = m_tracker.Sample() == m_changeSample ? m_ended : m_current;
    for (const auto& [end, definitions] : m_byEnd) {
        if (m_tracker.EdgeOf(end.channel) == end.edge) {
            Measure(definitions, bus);
        }
    }
}

void I3cEngine::Measure(std::span<const EVTestItem* const> definitions, const I3cBusState& bus) {
    using namespace I3cTiming;
    for (const EVTestItem* each : definitions) {
        const EVTestItem& definition = *each;
        if (!InState(definition) || !InSegment(definition)) {
            continue;
        }
        const int row = definition.ref.group == EvGroup::Timing ? definition.ref.index : -1;
        // The bus idle time counts only before a hot-join, and the lock time only after GETACCCR; neither is followed.
        if (row == BusIdle || row == NewControllerLock) {
            continue;
        }
        if ((row == ClockToDataOut || row == HoldTarget) && !bus.targetDrives) {
            continue;
        }
        if ((row == HoldController || row == SetupPushPull) && bus.targetDrives &&
            (bus.state == I3cState::Data || bus.state == I3cState::HdrData)) {
            continue;
        }
        MeasureByGroup(*this, definition, &I3cEngine::MeasureFrequency, &I3cEngine::MeasureTiming,
                       &I3cEngine::MeasureLevel);
    }
}

bool I3cEngine::InState(const EVTestItem& definition) const {
    if (definition.stateCount > 1) {
        for (int step = 0; step < definition.stateCount; ++step) {
            if (definition.states[definition.stateCount - 1 - step] != m_history[kHistory - 1 - step]) {
                return false;
            }
        }
        return true;
    }
    const I3cBusState& state = m_tracker.Sample() == m_changeSample ? m_ended : m_current;
    return definition.states[0] == state.state;
}

bool I3cEngine::InSegment(const EVTestItem& definition) const {
    if (definition.stateCount > 1) {
        return true;
    }
    const uint32_t segment = (m_tracker.Sample() == m_changeSample ? m_ended : m_current).segment;
    return (segment & kCompared & ~definition.conditionMask) == 0 && (segment & (kOpenDrain | kPushPull)) != 0;
}

void I3cEngine::MeasureFrequency(const EVTestItem& definition) {
    m_periodEdges += definition.ref.index == I3cFrequency::PushPullScl ? 2 : 1;
    if (const auto record = m_tracker.Frequency(definition); m_periodEdges >= 2 && record) {
        Record(definition, *record, record->value, record->value);
    }
}

void I3cEngine::MeasureTiming(const EVTestItem& definition) {
    const bool acrossLines = definition.start.channel != definition.end.channel;
    if (acrossLines && !m_tracker.StartsInSameCycle(definition)) {
        return;
    }
    const auto record = m_tracker.Interval(definition);
    const int32_t state = definition.states[0];
    if (!record || record->value <= 0 ||
        (definition.stateCount == 1 && (state == I3cState::Idle || state == I3cState::Stop) && !acrossLines)) {
        return;
    }
    Record(definition, *record, record->value, record->value);
}

void I3cEngine::MeasureLevel(const EVTestItem& definition) {
    if (const auto record = m_tracker.Level(definition)) {
        Record(definition, *record, record->minValue, record->maxValue);
    }
}

void I3cEngine::Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest) {
    record.packetIndex = m_transfer;
    // Values are judged in whole units.
    record.pass = definition.Admits(std::trunc(lowest), std::trunc(highest));
    m_input.records[definition.ref].push_back(record);
}

}  // namespace ev
