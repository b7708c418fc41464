#include "common/clause/clause_program.h"

#include <cmath>

#include "common/clause/trigger_clock.h"

namespace {

using namespace ClauseObject;

constexpr int kNoState = ClauseState::kNoState;

constexpr int kButtonTable = offsetof(ProtocolTrigBlock, clauseButtons);
constexpr quint32 kButtonUsed = 0x80000000;
constexpr quint32 kButtonTableEnd = 0xFFFFFFFF;
constexpr int kButtonStateShift = 16;

constexpr int kCounterTimerEnableByte = 230;
constexpr int kConditionEnableByte = 231;
constexpr BitField kFirstStateField{243, 0, 4};
constexpr int kEntries = 244;
constexpr int kEntryBytes = 7;
constexpr int kFalseHalf = 3;
constexpr BitField kFallbackField{6, 0, 4};
constexpr int kCounterWords = 300;
constexpr int kCounts = 304;
constexpr int kTimers = 312;
/// The engine is sent no more of a timer.
constexpr int kTimerBits = 56;

BitField ButtonField(int index) {
    return {kButtonTable + 4 * index, 0, 32};
}

/// Stored as the state's number plus one, with 0 for none.
void TransferLink(BlockCodec block, int& state, BitField field) {
    int stored = state + 1;
    block.Field(stored, field);
    state = stored - 1;
}

/// The word that says what a state does when it holds.
void TransferActions(BlockCodec word, ClauseState& state) {
    if (word.IsEncoding()) {
        word.Put({0, 0, 4}, state.objects >> kFirstCounter);
    }
    TransferLink(word, state.trueTarget, {0, 4, 4});
    word.Flag(state.allMustHold, 1, 0);
    word.Flag(state.triggers, 1, 1);
    word.Field(state.resets, {1, 2, 4});
}

void EncodeHalf(BlockCodec half, ClauseState state) {
    half.Put({0}, state.objects);
    TransferActions(half.From(1), state);
}

BlockCodec Entry(const BlockCodec& block, int state) {
    return block.From(kEntries + kEntryBytes * state);
}

BlockCodec ActionWord(const BlockCodec& block, int state) {
    return IsCounter(state) ? block.From(kCounterWords + 2 * (state - kFirstCounter)) : Entry(block, state).From(1);
}

double TicksPerMicrosecond(const BlockCodec& block) {
    return static_cast<double>(std::max<qint64>(TriggerClockRate(block.SampleRate()), 1)) / 1e6;
}

/// The button table alone says which states are in use and what they hold.
void DecodeButtons(ClauseProgram& program, const BlockCodec& block, int conditionLimit) {
    auto free = static_cast<quint16>(((1 << conditionLimit) - 1) | 3 << kFirstTimer);
    for (int index = 0; index < std::ssize(ProtocolTrigBlock().clauseButtons); ++index) {
        const auto word = static_cast<quint32>(block.Get(ButtonField(index)));
        const int state = word >> kButtonStateShift & 0xFF;
        if (word == 0 || word == kButtonTableEnd) {
            return;
        }
        if (IsCounter(state)) {
            program.states[state].objects = static_cast<quint16>(1 << state);
        } else if (state < conditionLimit) {
            program.states[state].objects |= word & free;
            free &= ~word;
        }
    }
}

void DecodeFalseLink(ClauseProgram& program, const BlockCodec& block, int state) {
    const BlockCodec half = Entry(block, state).From(kFalseHalf);
    const std::vector<int> objects = ClauseState{static_cast<quint16>(half.Get({0, 0, kCount}))}.ObjectList();
    const int target = objects.empty() ? kNoState : program.OwnerOf(objects.front()).value_or(kNoState);
    if (target == kNoState || target == state || IsCounter(target)) {
        return;
    }
    program.states[state].falseTarget = target;
    // A state that is reached only this way may have no entry of its own.
    if (Entry(block, target).Get({0, 0, 8 * kFalseHalf}) == 0) {
        TransferActions(half.From(1), program.states[target]);
    }
}

}  // namespace

std::vector<int> ClauseState::ObjectList() const {
    std::vector<int> list;
    for (int object = 0; object < kCount; ++object) {
        if (Has(object)) {
            list.push_back(object);
        }
    }
    return list;
}

ClauseProgram::ClauseProgram() {
    states[0] = {.objects = 1, .triggers = true};
}

ClauseProgram ClauseProgram::Decode(const BlockCodec& block, int conditionLimit) {
    ClauseProgram program;
    program.states = {};
    DecodeButtons(program, block, conditionLimit);
    const std::vector<int> used = program.UsedStates();
    if (used.empty() || IsCounter(used.front())) {
        return {};
    }
    for (const int state : used) {
        TransferActions(ActionWord(block, state), program.states[state]);
    }
    for (const int state : used) {
        if (!IsCounter(state)) {
            DecodeFalseLink(program, block, state);
            TransferLink(Entry(block, state), program.states[state].fallback, kFallbackField);
        }
    }
    TransferLink(block, program.firstState, kFirstStateField);
    for (int i = 0; i < 2; ++i) {
        if (program.OwnerOf(kFirstCounter + i)) {
            program.counts[i] = static_cast<quint32>(block.Get({kCounts + 4 * i, 0, 32}));
        }
        if (program.OwnerOf(kFirstTimer + i)) {
            program.timersUs[i] =
                static_cast<double>(block.Get({kTimers + 8 * i, 0, kTimerBits})) / TicksPerMicrosecond(block);
        }
    }
    program.DropDanglingLinks();
    return program;
}

void ClauseProgram::Encode(BlockCodec& block) const {
    block.Put(kFirstStateField, firstState + 1);
    int button = 0;
    quint16 inUse = 0;
    for (const int number : UsedStates()) {
        ClauseState state = states[number];
        inUse |= state.objects;
        block.Put(ButtonField(button++), kButtonUsed | number << kButtonStateShift | state.objects);
        if (IsCounter(number)) {
            TransferActions(ActionWord(block, number), state);
            continue;
        }
        BlockCodec entry = Entry(block, number);
        EncodeHalf(entry, state);
        if (state.falseTarget != kNoState) {
            EncodeHalf(entry.From(kFalseHalf), states[state.falseTarget]);
        }
        entry.Put(kFallbackField, (state.fallback != kNoState ? state.fallback : number) + 1);
    }
    block.Put({kConditionEnableByte}, inUse);
    block.Put({kCounterTimerEnableByte, 0, 2}, inUse >> kFirstCounter | inUse >> kFirstTimer);
    for (int i = 0; i < 2; ++i) {
        if (OwnerOf(kFirstCounter + i)) {
            block.Put({kCounts + 4 * i, 0, 32}, counts[i]);
        }
        if (OwnerOf(kFirstTimer + i)) {
            block.PutSaturated({kTimers + 8 * i, 0, kTimerBits},
                               std::llround(timersUs[i] * TicksPerMicrosecond(block)));
        }
    }
}

std::vector<int> ClauseProgram::UsedStates() const {
    std::vector<int> used;
    for (int state = 0; state < kStateCount; ++state) {
        if (states[state].IsUsed()) {
            used.push_back(state);
        }
    }
    return used;
}

std::optional<int> ClauseProgram::OwnerOf(int object) const {
    const auto owner = std::ranges::find_if(states, [=](const ClauseState& state) { return state.Has(object); });
    return owner != states.end() ? std::optional(static_cast<int>(owner - states.begin())) : std::nullopt;
}

std::optional<int> ClauseProgram::FreeObject(int first, int end) const {
    for (int object = first; object < end; ++object) {
        if (!OwnerOf(object)) {
            return object;
        }
    }
    return std::nullopt;
}

std::optional<int> ClauseProgram::AddState(int conditionLimit) {
    const auto condition = FreeObject(0, conditionLimit);
    for (int state = 0; state < conditionLimit && condition; ++state) {
        if (!states[state].IsUsed()) {
            return Append(state, *condition);
        }
    }
    return std::nullopt;
}

std::optional<int> ClauseProgram::AddCounter() {
    const auto counter = FreeObject(kFirstCounter, kFirstTimer);
    return counter ? std::optional(Append(*counter, *counter)) : std::nullopt;
}

int ClauseProgram::Append(int state, int object) {
    const auto last = std::find_if(states.rbegin(), states.rend(),
                                   [](const ClauseState& s) { return s.triggers && s.trueTarget == kNoState; });
    if (last != states.rend()) {
        last->triggers = false;
        last->trueTarget = state;
    }
    states[state] = {.objects = static_cast<quint16>(1 << object), .triggers = true};
    return state;
}

bool ClauseProgram::CanRemoveState(int state) const {
    return IsCounter(state) ||
           std::count_if(states.begin(), states.begin() + kFirstCounter, std::mem_fn(&ClauseState::IsUsed)) > 1;
}

void ClauseProgram::RemoveState(int state) {
    const ClauseState removed = std::exchange(states[state], {});
    for (ClauseState& other : states) {
        if (other.trueTarget == state) {
            other.trueTarget = removed.trueTarget;
            other.triggers = other.triggers || removed.triggers;
        }
    }
    firstState = firstState == state ? removed.trueTarget : firstState;
    DropDanglingLinks();
}

void ClauseProgram::RemoveObject(int state, int object) {
    states[state].objects &= ~(1 << object);
    DropDanglingLinks();
}

void ClauseProgram::DropDanglingLinks() {
    const auto exists = [this](int state) { return state >= 0 && state < kStateCount && states[state].IsUsed(); };
    for (int number = 0; number < kStateCount; ++number) {
        ClauseState& state = states[number];
        for (int* link : {&state.trueTarget, &state.falseTarget, &state.fallback}) {
            *link = exists(*link) ? *link : kNoState;
        }
        state.fallback = state.fallback == number ? kNoState : state.fallback;
        for (int object = kFirstCounter; object < kCount; ++object) {
            state.resets &= OwnerOf(object) ? UINT8_MAX : ~(1 << (object - kFirstCounter));
        }
    }
    if (!exists(firstState) || IsCounter(firstState)) {
        firstState = UsedStates().front();
    }
}
