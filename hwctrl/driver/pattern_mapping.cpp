#include "hwctrl/driver/pattern_mapping.h"

#include <cstddef>
#include <cstring>

#include "common/trigger/pattern_program.h"
#include "hwctrl/driver/trigger_engine.h"

namespace {

constexpr int kInputs = 4;

/// `cares` tells whether the input's level counts.
void SetInput(PatternProgram& program, int term, int input, PatternState state, bool cares) {
    const auto bitIf = [input](bool condition) { return quint32{condition} << input; };
    program.levelHigh[term] |= bitIf(state == PatternState::High);
    program.levelCare[term] |= bitIf(cares);
    program.rising[term] |= bitIf(state == PatternState::Rising || state == PatternState::Changing);
    program.falling[term] |= bitIf(state == PatternState::Falling || state == PatternState::Changing);
}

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
        SetInput(program, 0, input, pattern.state[input], IsLevel(pattern.state[input]));
    }
    return program;
}

/// In this form the codes of "low" and "don't care" have changed places.
PatternProgram WithEdgeProgram(const TrigParam_Pattern& pattern) {
    PatternProgram program = PatternProgram::Immediate();
    for (int input = 0; input < kInputs; ++input) {
        const PatternState state = pattern.state[input];
        SetInput(program, 0, input, state, state == PatternState::High || state == PatternState::DontCare);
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
        SetInput(program, input, input, pattern.state[input], IsLevel(pattern.state[input]));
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
        return QByteArray(PatternProgram::kBytes, '\0');
    }
    SequenceProgram program;
    for (int input = 0; input < kInputs; ++input) {
        program.levelHigh[0] |= (pattern.state[input] == PatternState::High) << input;
    }
    for (SequenceProgram::Int48& each : program.ticks) {
        std::memcpy(each.data(), &ticks, each.size());
    }
    return QByteArray(reinterpret_cast<const char*>(&program), sizeof program)
        .leftJustified(PatternProgram::kBytes, '\0');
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
