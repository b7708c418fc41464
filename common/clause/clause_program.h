#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/clause/block_codec.h"

/// Clause objects by number: the bus's conditions, then the counters, then the timers. States are numbered alike: 0 to
/// 7 test conditions, and each counter is a state of its own.
namespace ClauseObject {
constexpr int kConditionCount = 8;
constexpr int kFirstCounter = 8;
constexpr int kFirstTimer = 10;
constexpr int kCount = 12;

constexpr bool IsCondition(int object) {
    return object < kFirstCounter;
}
constexpr bool IsCounter(int object) {
    return object >= kFirstCounter && object < kFirstTimer;
}
}  // namespace ClauseObject

struct ClauseState {
    static constexpr int kNoState = -1;

    bool operator==(const ClauseState&) const = default;

    bool IsUsed() const { return objects != 0; }
    bool Has(int object) const { return (objects >> object & 1) != 0; }
    std::vector<int> ObjectList() const;

    quint16 objects = 0;  ///< a bit an object; each belongs to one state at most
    bool allMustHold = false;
    // When the objects hold:
    int trueTarget = kNoState;
    bool triggers = false;
    quint8 resets = 0;  ///< a bit for each counter and timer, from `kFirstCounter`
    /// The state whose objects are tried when these do not hold.
    int falseTarget = kNoState;
    /// Where the engine goes when nothing holds; none stays in this state.
    int fallback = kNoState;
};

/// The state machine of a protocol trigger. app/trigger/README.md gives its bytes.
struct ClauseProgram {
    static constexpr int kStateCount = ClauseObject::kFirstTimer;
    static constexpr quint32 kDefaultCount = 1;
    static constexpr double kDefaultTimerUs = 5;

    /// One state that triggers on condition 0.
    ClauseProgram();

    /// Any bytes give a sound program, which uses no more than `conditionLimit` conditions and states for them.
    static ClauseProgram Decode(const BlockCodec& block, int conditionLimit = ClauseObject::kConditionCount);
    /// Into a cleared block: the button table, the enable bits and the start of the protocol area.
    void Encode(BlockCodec& block) const;

    bool operator==(const ClauseProgram&) const = default;

    std::vector<int> UsedStates() const;
    /// The state that an object belongs to.
    std::optional<int> OwnerOf(int object) const;
    /// The first of the objects [first, end) that no state has.
    std::optional<int> FreeObject(int first, int end) const;

    /// Each adds a state that takes over the trigger from the last one, and returns its number; nothing when none is
    /// free.
    std::optional<int> AddState(int conditionLimit);
    std::optional<int> AddCounter();
    /// The last state that tests conditions stays.
    bool CanRemoveState(int state) const;
    /// What led to the state then leads to where it led.
    void RemoveState(int state);
    void RemoveObject(int state, int object);

    int firstState = 0;
    std::array<ClauseState, kStateCount> states;
    std::array<quint32, 2> counts{kDefaultCount, kDefaultCount};
    std::array<double, 2> timersUs{kDefaultTimerUs, kDefaultTimerUs};

private:
    int Append(int state, int object);
    void DropDanglingLinks();
};
