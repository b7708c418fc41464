#include "sim/trigger.h"

namespace sim {
namespace {

constexpr int kStandardEngine = 0;
constexpr int kVideoEngine = 1;
constexpr int kMaxEdgesPerSearch = 200'000;
constexpr double kExternalThresholdVolts = 1.6;
/// The pattern engine answers to the logic inputs this much ahead of the samples.
constexpr double kLogicPatternLead = 193e-9;

/// Where the control block of a bus engine lists the inputs of its lines.
constexpr size_t kBusLinesAt = 8;
constexpr size_t kBusLinesEnd = 16;

Crossings AnalogLine(const SignalChain& chain, int input) {
    const Registers& registers = chain.registers;
    const int source = registers.TriggerSource(input);
    if (source >= Registers::kExternalSource) {
        return chain.spec->external.CrossingsOf(kExternalThresholdVolts, 0);
    }
    AnalogPath path = chain.Analog(source);
    if (registers.RejectsLowFrequencies()) {
        path.codeAtZeroVolts = AnalogPath::kMidCode - path.signal->Mean() * path.codesPerVolt;
    }
    return path.signal->CrossingsOf(path.VoltsAt(registers.TriggerLevel(input)),
                                    registers.TriggerHysteresis() / path.codesPerVolt);
}

bool IsBusLine(const Registers& registers, int input) {
    if (!registers.TriggersOnLogic()) {
        return registers.TriggerLevel(input) != 0;
    }
    const std::vector<uint8_t>& block = registers.controlBlock;
    return block.size() >= kBusLinesEnd && std::count(&block[kBusLinesAt], block.data() + kBusLinesEnd, input) != 0;
}

/// How many trigger inputs the standard engine reads: the edge, width and timeout triggers need only one.
int StandardLineCount(const Registers& registers) {
    constexpr uint32_t kTwoLineTypes = 0x7FFC30;
    return (registers.words[16] & kTwoLineTypes) != 0 ? 2 : 1;
}

std::vector<Crossings> LinesOf(const SignalChain& chain) {
    const Registers& registers = chain.registers;
    const int engine = registers.TriggerEngine();
    if (engine == kVideoEngine || (IsBusEngine(engine) && !chain.image.DecodesBus())) {
        return {};
    }
    const bool logic = registers.TriggersOnLogic();
    std::vector<Crossings> lines(logic                       ? kLogicInputs
                                 : engine == kStandardEngine ? StandardLineCount(registers)
                                                             : kAnalogInputs);
    for (int input = 0; input < std::ssize(lines); ++input) {
        if (IsBusEngine(engine) && !IsBusLine(registers, input)) {
            continue;
        }
        if (!logic) {
            lines[input] = AnalogLine(chain, input);
        } else if (const Waveform* signal = chain.LogicSignal(input)) {
            lines[input] = signal->CrossingsOf(chain.LogicThreshold(input), 0);
        }
    }
    return lines;
}

Condition ConditionOf(const Registers& registers, EdgeStream& lines) {
    if (IsBusEngine(registers.TriggerEngine())) {
        return AfterIdleCondition(lines);
    }
    return IsPatternEngine(registers.TriggerEngine()) ? PatternCondition(registers) : StandardCondition(registers);
}

}  // namespace

bool IsBusEngine(int engine) {
    return engine != kStandardEngine && engine != kVideoEngine && !IsPatternEngine(engine);
}

Trigger::Trigger(const SignalChain& chain)
    : m_lines(LinesOf(chain)),
      m_unused(ConditionOf(chain.registers, m_lines)),
      m_lead(chain.registers.TriggersOnLogic() && IsPatternEngine(chain.registers.TriggerEngine()) ? kLogicPatternLead
                                                                                                   : 0) {}

void Trigger::Restart(double time) {
    m_position = time;
    m_condition = m_unused;
    m_fireTime = m_condition(m_lines.Seek(time));
}

std::optional<double> Trigger::Search(double until) {
    for (int edges = 0; edges < kMaxEdgesPerSearch; ++edges) {
        const double next = m_lines.NextTime();
        if (m_fireTime <= std::min(next, until)) {
            return m_fireTime - m_lead;
        }
        if (next > until) {
            m_position = std::max(m_position, until);
            break;
        }
        m_position = next;
        m_fireTime = m_condition(m_lines.Next());
    }
    return std::nullopt;
}

}  // namespace sim
