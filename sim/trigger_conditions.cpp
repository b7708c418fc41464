#include "sim/trigger_conditions.h"

#include <cstring>
#include <utility>

namespace sim {
namespace {

constexpr int kConditionWord = 16;
constexpr uint64_t kTimerMask = (uint64_t{1} << 36) - 1;

constexpr uint64_t kAnalogInputMask = 0xF;

constexpr int kUntimedPatternEngine = 2;
constexpr int kSequenceEngine = 16;
constexpr int kTimedPatternEngine = 31;

double FireIf(bool met, const Edge& edge) {
    return met ? edge.time : kNever;
}

/// Two register bits: the lower selects rising, positive or high, the upper the opposite.
struct Selection {
    uint32_t bits;

    bool Takes(bool positive) const { return (bits & (positive ? 1 : 2)) != 0; }
    bool Takes(const Edge& edge, int line) const { return edge.line == line && Takes(edge.rising); }
};

struct TimeBounds {
    enum Comparison { kShorter, kLonger, kWithin, kOutside };

    explicit TimeBounds(const Registers& registers)
        : comparison(registers.Bits(kConditionWord, 24, 2)),
          lower(registers.Bits36(20) * registers.TimerTick()),
          upper(registers.Bits36(22) * registers.TimerTick()),
          any(registers.Bits36(20) == kTimerMask) {}

    /// A duration that began before the search did is infinite, and never accepted.
    bool Accept(double duration) const {
        const bool within = duration >= lower && duration <= upper;
        const bool met[] = {duration<lower, duration> upper, within, !within};
        return duration != kNever && (any || met[comparison]);
    }

    uint32_t comparison;
    double lower;
    double upper;
    bool any;
};

/// For the conditions that judge the time from one edge to the next. `ends` tells whether the two make a candidate.
template <typename Ends>
Condition BetweenEdges(const Registers& registers, Ends ends) {
    return [bounds = TimeBounds(registers), ends, previous = Edge()](const Edge& edge) mutable {
        if (edge.line == Edge::kNoLine) {
            return kNever;
        }
        const Edge before = std::exchange(previous, edge);
        return FireIf(ends(before, edge) && bounds.Accept(edge.time - before.time), edge);
    };
}

Condition EdgeOf(const Registers&, Selection slope) {
    return [slope](const Edge& edge) { return FireIf(slope.Takes(edge, 0), edge); };
}

Condition Width(const Registers& registers, Selection polarity) {
    return BetweenEdges(registers, [polarity](const Edge&, const Edge& edge) { return polarity.Takes(!edge.rising); });
}

Condition Timeout(const Registers& registers, Selection state) {
    return [state, time = TimeBounds(registers).upper](const Edge& edge) {
        return state.Takes((edge.levels & 1) != 0) ? edge.time + time : kNever;
    };
}

/// A pulse that comes back through the level that it first crossed without having reached the other.
Condition Runt(const Registers& registers, Selection polarity) {
    return BetweenEdges(registers, [polarity](const Edge& before, const Edge& edge) {
        const bool positive = edge.line == 1;
        return before.line == edge.line && edge.rising != positive && polarity.Takes(positive);
    });
}

Condition Transition(const Registers& registers, Selection slope) {
    return BetweenEdges(registers, [slope](const Edge& before, const Edge& edge) {
        return before.line != edge.line && slope.Takes(edge.rising);
    });
}

Condition Window(const Registers& registers, Selection) {
    return [onExit = registers.Bits(kConditionWord, 0, 1) != 0](const Edge& edge) {
        const bool exits = edge.rising == (edge.line == 0);
        return FireIf(edge.line != Edge::kNoLine && exits == onExit, edge);
    };
}

Condition SetupHold(const Registers& registers, Selection clock) {
    return [clock, data = Selection{registers.Bits(kConditionWord, 16, 2)}, bounds = TimeBounds(registers),
            lastClock = -kNever, lastData = -kNever](const Edge& edge) mutable {
        if (clock.Takes(edge, 0)) {
            lastClock = edge.time;
            return FireIf(edge.time - lastData < bounds.lower, edge);
        }
        if (data.Takes(edge, 1)) {
            lastData = edge.time;
            return FireIf(edge.time - lastClock < bounds.upper, edge);
        }
        return kNever;
    };
}

/// The `count`-th edge of line 1 that comes at least `delay` after an edge of line 0.
Condition BAfterA(const Registers& registers, Selection b, double delay, uint32_t count) {
    return [a = Selection{registers.Bits(17, 0, 1) + 1}, b, delay, count, from = kNever](const Edge& edge) mutable {
        if (a.Takes(edge, 0)) {
            from = std::min(from, edge.time + delay);
        }
        return FireIf(b.Takes(edge, 1) && edge.time >= from && count-- <= 1, edge);
    };
}

Condition DelayedB(const Registers& registers, Selection b) {
    return BAfterA(registers, b, TimeBounds(registers).upper, 1);
}

Condition CountedB(const Registers& registers, Selection b) {
    return BAfterA(registers, b, 0, registers.Bits(18, 0, 24));
}

struct StandardType {
    int shift;
    int bits;
    Condition (*make)(const Registers&, Selection);
};

/// The window trigger comes first, as it borrows the edge trigger's bits.
constexpr StandardType kStandardTypes[] = {
    {22, 1, Window}, {0, 2, EdgeOf},      {4, 2, DelayedB},   {6, 2, Width},     {8, 2, Timeout},
    {10, 2, Runt},   {12, 2, Transition}, {14, 2, SetupHold}, {20, 2, CountedB},
};

/// A little-endian value of the control block; what the block lacks is zero.
uint64_t ProgramValue(const Registers& registers, size_t at, size_t size) {
    uint64_t value = 0;
    if (at + size <= registers.controlBlock.size()) {
        std::memcpy(&value, &registers.controlBlock[at], size);
    }
    return value;
}

struct Term {
    uint64_t high;
    uint64_t care;
    uint64_t rising = 0;
    uint64_t falling = 0;

    bool Holds(unsigned levels) const { return ((levels ^ high) & care) == 0; }

    bool BecomesTrue(const Edge& edge) const {
        const unsigned line = 1U << edge.line;
        const bool hasEdges = (rising | falling) != 0;
        return Holds(edge.levels) && (hasEdges ? ((edge.rising ? rising : falling) & line) != 0 : (care & line) != 0);
    }
};

Term TermOf(const Registers& registers, int term) {
    const auto mask = [&](size_t at) { return ProgramValue(registers, at + 4 * term, 4); };
    return {mask(156), mask(220), mask(284), mask(348)};
}

Condition AnyTerm(const Registers& registers) {
    std::vector<Term> terms;
    for (int term = 0; term < 16; ++term) {
        if (ProgramValue(registers, 146, 2) >> term & 1) {
            terms.push_back(TermOf(registers, term));
        }
    }
    // A lone untimed term on the analog inputs marks the inputs to ignore, and wants the unmarked ones low.
    if (terms.size() == 1 && registers.TriggerEngine() == kUntimedPatternEngine && !registers.TriggersOnLogic()) {
        Term& term = terms.front();
        term.care = term.high | (~(term.care | term.rising | term.falling) & kAnalogInputMask);
    }
    return [terms](const Edge& edge) {
        const auto becomesTrue = [&edge](const Term& term) { return term.BecomesTrue(edge); };
        return FireIf(edge.line != Edge::kNoLine && std::ranges::any_of(terms, becomesTrue), edge);
    };
}

/// Fires once the term has held for `time`.
Condition HeldFor(Term term, double time) {
    return [term, time, since = kNever](const Edge& edge) mutable {
        since = term.Holds(edge.levels) ? std::min(since, edge.time) : kNever;
        return since + time;
    };
}

/// Fires when the term ends after a time that the bounds accept.
Condition EndsAfter(Term term, TimeBounds bounds) {
    return [term, bounds, since = -kNever, held = true](const Edge& edge) mutable {
        const bool wasHeld = std::exchange(held, term.Holds(edge.levels));
        if (held && !wasHeld) {
            since = edge.time;
        }
        return FireIf(wasHeld && !held && bounds.Accept(edge.time - since), edge);
    };
}

}  // namespace

Condition StandardCondition(const Registers& registers) {
    for (const StandardType& type : kStandardTypes) {
        if (const uint32_t bits = registers.Bits(kConditionWord, type.shift, type.bits)) {
            return type.make(registers, {bits});
        }
    }
    return [](const Edge&) { return kNever; };
}

bool IsPatternEngine(int engine) {
    return engine == kUntimedPatternEngine || engine == kSequenceEngine || engine == kTimedPatternEngine;
}

Condition PatternCondition(const Registers& registers) {
    if (registers.TriggerEngine() == kSequenceEngine) {
        return HeldFor({ProgramValue(registers, 54, 5), ProgramValue(registers, 59, 5)},
                       ProgramValue(registers, 64, 6) / registers.AdcRate());
    }
    const uint64_t timing = ProgramValue(registers, 32, 8);
    TimeBounds bounds(registers);
    const bool onTimeout = bounds.comparison == TimeBounds::kLonger;
    bounds.any = false;
    bounds.comparison = timing >> 61 & 3;
    bounds.lower = (timing & kTimerMask) * registers.TimerTick();
    bounds.upper = (ProgramValue(registers, 40, 8) & kTimerMask) * registers.TimerTick();
    // "Shorter than no time" is how a pattern that is merely entered looks on the wire.
    if (timing >> 63 || timing == 0) {
        return AnyTerm(registers);
    }
    const Term term = TermOf(registers, 0);
    return onTimeout && bounds.comparison == TimeBounds::kLonger ? HeldFor(term, bounds.upper)
                                                                 : EndsAfter(term, bounds);
}

Condition AfterIdleCondition(EdgeStream& lines) {
    constexpr size_t kMaxGaps = 1'000'000;
    constexpr double kTypicalGapsWhenIdle = 20;

    std::vector<double> gaps;
    lines.Seek(0);
    const double first = lines.NextTime();
    while (gaps.size() < kMaxGaps && lines.NextTime() < first + lines.LongestPeriod()) {
        const double time = lines.Next().time;
        gaps.push_back(lines.NextTime() - time);
    }
    std::ranges::sort(gaps);
    const double idle =
        gaps.empty() ? kNever : std::min(gaps.back() / 2, kTypicalGapsWhenIdle * gaps[gaps.size() * 3 / 4]);
    return [idle, last = kNever](const Edge& edge) mutable {
        return FireIf(edge.time - std::exchange(last, edge.time) >= idle, edge);
    };
}

}  // namespace sim
