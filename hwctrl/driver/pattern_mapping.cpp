#include "hwctrl/driver/pattern_mapping.h"

#include <cstddef>
#include <cstring>

#include "hwctrl/driver/trigger_engine.h"

namespace {

constexpr int kProgramBytes = 412;
constexpr int kInputs = 4;

/// The program of the two pattern engines: up to 16 terms, any of which triggers. Mask bit n is input n.
struct PatternProgram {
    using Masks = std::array<quint32, 16>;
    enum Timing : quint64 { kShorter = 0, kLonger = 1ULL << 61, kWithin = 2ULL << 61, kUntimed = 4ULL << 61 };

    std::array<quint8, 32> header{};
    quint64 firstDuration = 0;  ///< timer ticks, with a `Timing`
    quint64 secondDuration = 0;
    std::array<quint16, 16> termBits{1};
    std::array<quint8, 64> unusedLinks{};
    quint16 reserved1 = 0;
    quint16 activeTerms = 1;
    quint16 reserved2 = 0;
    quint16 immediateTerms = 0;  ///< those that trigger as soon as they hold
    quint32 reserved3 = 0;
    Masks levelHigh{};
    Masks levelCare{};
    Masks rising{};
    Masks falling{};

    PatternProgram() { unusedLinks.fill(0xFF); }

    /// `cares` tells whether the input's level counts.
    void SetInput(int term, int input, PatternState state, bool cares) {
        const auto bitIf = [input](bool condition) { return quint32{condition} << input; };
        levelHigh[term] |= bitIf(state == PatternState::High);
        levelCare[term] |= bitIf(cares);
        rising[term] |= bitIf(state == PatternState::Rising || state == PatternState::Changing);
        falling[term] |= bitIf(state == PatternState::Falling || state == PatternState::Changing);
    }

    QByteArray Bytes() const { return {reinterpret_cast<const char*>(this), kProgramBytes}; }
};
static_assert(offsetof(PatternProgram, termBits) == 48 && offsetof(PatternProgram, activeTerms) == 146);
static_assert(offsetof(PatternProgram, levelHigh) == 156 && offsetof(PatternProgram, falling) + 64 == kProgramBytes);

/// The program of the sequence engine: up to 40 inputs, each with the time for which it must hold its level.
struct SequenceProgram {
    using Int48 = std::array<quint8, 6>;

    std::array<quint8, 8> header{};
    std::array<quint8, 40> inputs{0, 1, 2, 3};
    quint8 control = 0x3;  ///< enabled, and triggers when the time has passed
    std::array<quint8, 5> reserved{};
    std::array<quint8, 5> levelHigh{};
    std::array<quint8, 5> levelCare{0xF};
    std::array<Int48, 40> ticks{};
};
static_assert(offsetof(SequenceProgram, levelHigh) == 54 && sizeof(SequenceProgram) == 304);

bool IsLevel(PatternState state) {
    return state == PatternState::High || state == PatternState::Low;
}

PatternProgram AllInputsInOneTerm(const TrigParam_Pattern& pattern) {
    PatternProgram program;
    for (int input = 0; input < kInputs; ++input) {
        program.SetInput(0, input, pattern.state[input], IsLevel(pattern.state[input]));
    }
    return program;
}

/// In this form the codes of "low" and "don't care" have changed places.
PatternProgram WithEdgeProgram(const TrigParam_Pattern& pattern) {
    PatternProgram program;
    program.firstDuration = PatternProgram::kUntimed;
    program.immediateTerms = 1;
    for (int input = 0; input < kInputs; ++input) {
        const PatternState state = pattern.state[input];
        program.SetInput(0, input, state, state == PatternState::High || state == PatternState::DontCare);
    }
    if (pattern.condition == PatternCondition::Exited) {
        program.levelHigh[0] = program.levelHigh[0] == 0;
    }
    return program;
}

PatternProgram AnyInputProgram(const TrigParam_Pattern& pattern) {
    PatternProgram program;
    program.firstDuration = PatternProgram::kUntimed;
    program.activeTerms = program.immediateTerms = 0xF;
    for (int input = 0; input < kInputs; ++input) {
        program.termBits[input] = 1 << input;
        program.SetInput(input, input, pattern.state[input], IsLevel(pattern.state[input]));
    }
    return program;
}

/// The standard engine's bounds take part in all conditions but "longer".
PatternProgram MapTimedProgram(RegisterImage& image, const TrigParam_Pattern& pattern) {
    const bool range = pattern.condition == PatternCondition::Range;
    PatternProgram program = AllInputsInOneTerm(pattern);
    program.firstDuration = TimerTicks(image, pattern.time.Ns());
    program.secondDuration = TimerTicks(image, (range ? pattern.time2 : pattern.time).Ns());
    if (pattern.condition == PatternCondition::PresentLonger) {
        program.firstDuration |= PatternProgram::kLonger;
        return program;
    }
    image.Set(Reg::kTimeComparison, range ? TimeComparison::kWithin : TimeComparison::kShorter);
    image.Set(Reg::kLowerBound, program.firstDuration);
    image.Set(Reg::kUpperBound, program.secondDuration);
    program.firstDuration |= range ? PatternProgram::kWithin : PatternProgram::kShorter;
    return program;
}

PatternProgram ExitProgram(const RegisterImage& image, const TrigParam_Pattern& pattern) {
    PatternProgram program = AllInputsInOneTerm(pattern);
    program.secondDuration = TimerTicks(image, pattern.time.Ns());
    program.firstDuration = program.secondDuration | PatternProgram::kLonger;
    return program;
}

/// The sequence engine counts ADC clocks. A time beyond its 48 bits leaves the program empty.
QByteArray TimeoutProgram(const RegisterImage& image, const TrigParam_Pattern& pattern) {
    const auto ticks = static_cast<quint64>(Truncate(pattern.time.Ns()) / (1'000'000'000 / image.Traits().adcRate));
    if (ticks >> 48 != 0) {
        return QByteArray(kProgramBytes, '\0');
    }
    SequenceProgram program;
    for (int input = 0; input < kInputs; ++input) {
        program.levelHigh[0] |= (pattern.state[input] == PatternState::High) << input;
    }
    for (SequenceProgram::Int48& each : program.ticks) {
        std::memcpy(each.data(), &ticks, each.size());
    }
    return QByteArray(reinterpret_cast<const char*>(&program), sizeof program).leftJustified(kProgramBytes, '\0');
}

}  // namespace

void MapPattern(RegisterImage& image, const TrigParam_Pattern& pattern) {
    const auto use = [&image](quint8 engine, const QByteArray& program) {
        image.Set(Reg::kTriggerEngine, engine);
        image.controlBlock = program;
    };
    image.Set(Reg::kPattern, true);
    image.Set(Reg::kTimeComparison, static_cast<quint32>(pattern.trigPoint));

    const bool levels = pattern.mode == PatternMode::Levels;
    const bool exited = pattern.condition == PatternCondition::Exited;
    const bool timed =
        !exited && pattern.condition >= PatternCondition::Entered && pattern.condition <= PatternCondition::Range;
    if (pattern.mode == PatternMode::WithEdge) {
        use(TrigEngineId::kLogicPattern, WithEdgeProgram(pattern).Bytes());
    } else if (pattern.condition == PatternCondition::Or) {
        use(TrigEngineId::kLogicPattern, AnyInputProgram(pattern).Bytes());
    } else if (levels && timed) {
        use(TrigEngineId::kTimedPattern, MapTimedProgram(image, pattern).Bytes());
    } else if (pattern.trigPoint == PatternTrigPoint::Timeout) {
        use(TrigEngineId::kSequence, TimeoutProgram(image, pattern));
    } else {
        use(levels && exited ? TrigEngineId::kLogicPattern : TrigEngineId::kStandard,
            ExitProgram(image, pattern).Bytes());
    }
}
