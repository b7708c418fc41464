#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

#include "common/validation/ev_results.h"
#include "common/validation/limits/ev_spec_row.h"

// Spill files and saved states hold these records as little-endian memory images, so their layouts are fixed.

namespace ev {

/// The rows that a group can have.
constexpr int kGroupRows = 128;

/// A test item: a row of one of the bus's limit tables.
struct ItemRef {
    /// Its place in files, which list every row of every group.
    int Slot() const { return group * kGroupRows + index; }
    static ItemRef OfSlot(int slot) { return {slot / kGroupRows, slot % kGroupRows}; }

    auto operator<=>(const ItemRef&) const = default;

    int32_t group = 0;  ///< an `EvGroup`
    int32_t index = 0;
};

enum class Edge : int32_t { Falling, Rising };

constexpr Edge Opposite(Edge edge) {
    return edge == Edge::Rising ? Edge::Falling : Edge::Rising;
}

/// Where an edge of a line passes a level.
struct CrossingPoint {
    int32_t channel = 0;
    Edge edge = Edge::Falling;
    int32_t levelMv = 0;
};

/// Counts of edges since the bus entered its state; each engine says which edges it counts.
struct EdgeGates {
    int32_t minEdgeCount = 0;
    int32_t minEdgeCountInState = 0;
    int32_t spareCount = 0;  ///< only stored
};

/// One way of measuring an item: between which crossings, in which bus states and against which limits.
struct EVTestItem {
    static constexpr int kMaxStates = 7;
    static constexpr int64_t kNoLimit = -1;

    /// Values on a limit pass.
    bool Admits(double lowest, double highest) const {
        return !(hasMin && lowest < static_cast<double>(minLimit)) &&
               !(hasMax && highest > static_cast<double>(maxLimit));
    }

    ItemRef ref;
    int32_t stateCount = 0;
    std::array<int32_t, kMaxStates> states{};  ///< the latest states of the bus, oldest first
    uint32_t conditionMask = 0;                ///< for engines that have a condition word
    EdgeGates gates;
    uint8_t strictEdgeOrder = 0;
    std::array<uint8_t, 7> padding57{};
    CrossingPoint start;
    CrossingPoint end;
    uint8_t hasMin = 0;
    uint8_t hasMax = 0;
    std::array<uint8_t, 6> padding90{};
    int64_t minLimit = kNoLimit;  ///< Hz, ps or µV
    int64_t maxLimit = kNoLimit;
};
static_assert(sizeof(EVTestItem) == 112 && std::has_unique_object_representations_v<EVTestItem>);

/// Hands a definition to the engine's measurement of its group: the frequencies, the timings, or else the levels.
template <typename Engine>
void MeasureByGroup(Engine& engine, const EVTestItem& definition, void (Engine::*frequency)(const EVTestItem&),
                    void (Engine::*timing)(const EVTestItem&), void (Engine::*level)(const EVTestItem&)) {
    switch (definition.ref.group) {
    case EvGroup::Frequency: (engine.*frequency)(definition); break;
    case EvGroup::Timing: (engine.*timing)(definition); break;
    default: (engine.*level)(definition); break;
    }
}
static_assert(offsetof(EVTestItem, conditionMask) == 40 && offsetof(EVTestItem, gates) == 44);
static_assert(offsetof(EVTestItem, start) == 64 && offsetof(EVTestItem, hasMin) == 88);
static_assert(offsetof(EVTestItem, minLimit) == 96);

/// One measured value.
struct EVAcqRecord {
    EVAcqMark ToMark() const;

    double anchor = 0;        ///< where it starts: ps, or samples for a frequency or a peak
    double value = 0;         ///< Hz, ps or µV
    int64_t acqNumber = 0;    ///< from 1
    int32_t packetIndex = 0;  ///< from 0; a value with a negative one fails no test
    int32_t startChannel = 0;
    int32_t endChannel = 0;
    int32_t padding36 = 0;
    double startSample = 0;
    double endSample = 0;
    double startLevel = 0;  ///< µV
    double endLevel = 0;
    double minValue = 0;  ///< of a voltage level: its lowest, mean and highest sample, µV
    double typValue = 0;
    double maxValue = 0;
    uint8_t pass = 0;
    std::array<uint8_t, 7> padding97{};
};
static_assert(sizeof(EVAcqRecord) == 104 && std::is_trivially_copyable_v<EVAcqRecord>);
static_assert(offsetof(EVAcqRecord, packetIndex) == 24 && offsetof(EVAcqRecord, startSample) == 40);
static_assert(offsetof(EVAcqRecord, minValue) == 72 && offsetof(EVAcqRecord, pass) == 96);
static_assert(sizeof(EVAcqMark) == 48 && offsetof(EVAcqMark, markKind) == 40);

/// One item in one packet.
struct PacketSummary {
    int64_t min = 0;
    int64_t mean = 0;
    int64_t max = 0;
};
static_assert(sizeof(PacketSummary) == 24);

using Records = std::vector<EVAcqRecord>;

/// What one acquisition has yielded, by item. An engine adds a record for every few samples, so an item's list is found
/// by its slot, not looked up. It iterates over the items that have records, in the order of their slots.
class FrameRecords {
public:
    template <typename List>
    class Iterator {
    public:
        Iterator(std::span<List> lists, size_t slot) : m_slots(lists), m_slot(slot) { SkipEmpty(); }
        std::pair<ItemRef, List&> operator*() const {
            return {ItemRef::OfSlot(static_cast<int>(m_slot)), m_slots[m_slot]};
        }
        Iterator& operator++() {
            ++m_slot;
            SkipEmpty();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_slot == other.m_slot; }

    private:
        void SkipEmpty() {
            while (m_slot < m_slots.size() && m_slots[m_slot].empty()) {
                ++m_slot;
            }
        }

        std::span<List> m_slots;
        size_t m_slot;
    };

    FrameRecords() = default;
    FrameRecords(std::initializer_list<std::pair<ItemRef, Records>> items);

    Records& operator[](ItemRef item) {
        // Engines ask for a list at every value they measure.
        const auto slot = static_cast<size_t>(item.Slot());
        return slot < m_slots.size() ? m_slots[slot] : Grow(slot);
    }
    /// Empty for an item without records.
    std::span<const EVAcqRecord> Of(ItemRef item) const;
    bool empty() const { return begin() == end(); }
    /// Every slot's list up to the last one used, empty or not.
    std::span<Records> Lists() { return m_slots; }
    /// The number of the acquisition whose records are made into these lists, which each takes as it is made: the store
    /// then need not write it into records that have left the caches since. 0 for none.
    int64_t Acquisition() const { return m_acquisition; }
    void SetAcquisition(int64_t acquisition) { m_acquisition = acquisition; }

    Iterator<Records> begin() { return {m_slots, 0}; }
    Iterator<Records> end() { return {m_slots, m_slots.size()}; }
    Iterator<const Records> begin() const { return {m_slots, 0}; }
    Iterator<const Records> end() const { return {m_slots, m_slots.size()}; }

private:
    /// The list of a slot beyond the last one, and those before it.
    Records& Grow(size_t slot);

    std::vector<Records> m_slots;
    int64_t m_acquisition = 0;
};

/// Towards zero. Defined for any double, since a loaded state can hold any.
inline int64_t Truncated(double value) {
    // Small enough for 128 bits to hold the sum of any run's squares.
    constexpr double kLargest = 1e14;
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLargest, kLargest));
}

/// What `std::round` gives, halves away from zero, without a call into the library: the measurements round every
/// interval. Below 2^52 the whole part of a double is exact, and so is what is left of it.
inline double Rounded(double value) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52
    if (!(std::abs(value) < kAllWhole)) {
        return value;
    }
    const double whole = std::copysign(static_cast<double>(static_cast<int64_t>(value)), value);
    return std::abs(value - whole) >= 0.5 ? whole + std::copysign(1.0, value) : whole;
}

}  // namespace ev
