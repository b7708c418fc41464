#pragma once

#include <array>
#include <type_traits>
#include <vector>

#include "common/trigger/trig_param.h"

// The values of these enums are stored in files and mapped to hardware bits. A loaded object may
// hold a value outside its enum: check before using one as an index.
enum class TrigSlope : qint32 { Rising, Falling, Either };
enum class TrigPolarity : qint32 { Positive, Negative, Either };
enum class TrigLevelState : qint32 { High, Low, Either };
/// How a duration compares with `time`; the two ranges are bounded by `time` and `time2`.
enum class TrigCondition : qint32 { Less, Greater, Equal, NotEqual, InRange, OutOfRange };
enum class TrigTimeUnit : qint32 { Ns, Us, Ms, S };
enum class VideoTrigOn : qint32 { ScanLine, Field, OddField, EvenField };
enum class WindowTrigType : qint32 { Exit, Enter };
enum class PatternState : qint32 { High, Low, DontCare, Rising, Falling, Changing };
enum class PatternMode : qint32 { Levels, WithEdge };
/// With PatternMode::WithEdge the first two values mean "And" and "Nand".
enum class PatternCondition : qint32 { Entered, Exited, PresentLonger, PresentShorter, Range, Or };
enum class PatternTrigPoint : qint32 { PatternExits, Timeout };
enum class BAfterA : qint32 { RiseAfterRise, FallAfterRise, RiseAfterFall, FallAfterFall };
enum class ClockViolation : qint32 { RisingEdge, FallingEdge, ChangingEdge };

/// A duration as the user entered it: a number and its unit.
struct TrigTime {
    /// The longest duration that a trigger can be set to wait for.
    static constexpr double kLongestNs = 68e9;

    double value = 0.0;
    TrigTimeUnit unit = TrigTimeUnit::Ns;

    /// The duration in nanoseconds; an unknown unit counts as nanoseconds.
    double Ns() const;
    /// The duration in the largest unit that keeps the number at least 1.
    static TrigTime FromNs(double ns);

    bool operator==(const TrigTime&) const = default;
};

/// Base of the twelve plain types: saves and loads the fields that the type lists.
class PlainTrigParam : public TrigParam {
public:
    QByteArray Save() const override;
    /// An array that ends early leaves zeros in the rest of the main fields.
    bool Load(const QByteArray& bytes) override;

protected:
    /// A 4- or 8-byte member.
    struct Field {
        template <typename T>
        requires(std::is_scalar_v<T> && (sizeof(T) == 4 || sizeof(T) == 8))
            Field(T& member)  // NOLINT(google-explicit-constructor)
            : address(&member), size(sizeof(T)) {}

        void* address;
        int size;
    };

    struct Fields {
        std::vector<Field> main;
        /// Stored behind the main fields. Older files lack them, and then they keep their values.
        std::vector<Field> appended = {};
    };

    virtual Fields StoredFields() = 0;
};

/// Holds the sources and levels of a plain type. A lone source or level answers to every index;
/// otherwise an index out of range reads 0 and writes nothing.
template <qint32 Type, int Sources, int Levels>
class BasicTrigParam : public PlainTrigParam {
public:
    static constexpr qint32 kTypeId = Type;

    std::array<qint32, Sources> source{};
    std::array<qint64, Levels> level{};

    qint32 SourceCount() const override { return Sources > Levels ? Sources : Levels; }
    qint32 GetSource(qint32 index) const override { return Get(source, index); }
    void SetSource(qint32 index, qint32 channel) override { Set(source, index, channel); }
    qint64 GetLevel(qint32 index) const override { return Get(level, index); }
    void SetLevel(qint32 index, qint64 value) override { Set(level, index, value); }
    bool HasLevel() const override { return Levels > 0; }
    qint32 TypeId() const override { return Type; }

protected:
    BasicTrigParam() {
        for (int i = 0; i < Sources; ++i)
            source[i] = i;
        level.fill(kDefaultTrigLevelUv);
    }

private:
    template <typename T, size_t N>
    static T Get(const std::array<T, N>& values, qint32 index) {
        const qint32 slot = N == 1 ? 0 : index;
        return slot >= 0 && slot < qint32(N) ? values[slot] : 0;
    }

    template <typename T, size_t N>
    static void Set(std::array<T, N>& values, qint32 index, T value) {
        const qint32 slot = N == 1 ? 0 : index;
        if (slot >= 0 && slot < qint32(N))
            values[slot] = value;
    }
};

// Members named spare mean nothing to the instrument; they hold their place in the stored form.

class TrigParam_Edge final : public BasicTrigParam<TrigType::Edge, 1, 1> {
public:
    TrigSlope slope = TrigSlope::Rising;

private:
    Fields StoredFields() override;
    std::array<TrigTime, 2> m_spare{};
};

class TrigParam_Video final : public BasicTrigParam<TrigType::Video, 1, 0> {
public:
    VideoTrigOn triggerOn = VideoTrigOn::ScanLine;
    qint32 line = 0;

private:
    Fields StoredFields() override;
    std::array<TrigTime, 2> m_spare{};
};

class TrigParam_Width final : public BasicTrigParam<TrigType::Width, 1, 1> {
public:
    TrigPolarity polarity = TrigPolarity::Positive;
    TrigCondition condition = TrigCondition::Less;
    TrigTime time{1.0};
    TrigTime time2;

private:
    Fields StoredFields() override;
    TrigTime m_spare;
};

class TrigParam_Timeout final : public BasicTrigParam<TrigType::Timeout, 1, 1> {
public:
    /// The unit times out only when the level lasts longer than `time`, whatever `condition` holds.
    static constexpr TrigCondition kUnitCondition = TrigCondition::Greater;

    TrigLevelState state = TrigLevelState::High;
    TrigCondition condition = TrigCondition::Less;  ///< stored and carried along; see kUnitCondition
    TrigTime time{1.0};
    TrigTime time2;

private:
    Fields StoredFields() override;
    TrigTime m_spare;
};

class TrigParam_Runt final : public BasicTrigParam<TrigType::Runt, 1, 2> {
public:
    TrigParam_Runt();

    TrigPolarity polarity = TrigPolarity::Positive;
    TrigCondition condition = TrigCondition::Less;
    TrigTime time;  ///< 0: a runt of any width triggers.
    TrigTime time2;

private:
    Fields StoredFields() override;
    TrigTime m_spare;
};

class TrigParam_Transition final : public BasicTrigParam<TrigType::Transition, 1, 2> {
public:
    TrigSlope slope = TrigSlope::Rising;
    TrigCondition condition = TrigCondition::Less;
    TrigTime time;
    TrigTime time2;

private:
    Fields StoredFields() override;
    TrigTime m_spare;
};

class TrigParam_Window final : public BasicTrigParam<TrigType::Window, 1, 2> {
public:
    TrigParam_Window();

    WindowTrigType type = WindowTrigType::Exit;

private:
    Fields StoredFields() override;
    std::array<qint32, 2> m_spareWord{};
    std::array<TrigTime, 2> m_spare{};
};

class TrigParam_Pattern final : public BasicTrigParam<TrigType::Pattern, 4, 4> {
public:
    /// Input n is always channel n, whatever `source` holds.
    qint32 GetSource(qint32 index) const override { return index; }
    bool HasEdge() const;

    std::array<PatternState, 4> state{};
    /// The first two inputs' states as the two-source form of this trigger sets them; only stored.
    qint32 methodA = 0;
    qint32 methodB = 0;
    PatternMode mode = PatternMode::Levels;
    PatternCondition condition = PatternCondition::Entered;
    PatternTrigPoint trigPoint = PatternTrigPoint::PatternExits;
    TrigTime time;
    TrigTime time2;

private:
    Fields StoredFields() override;
    TrigTime m_spare;
};

class TrigParam_State final : public BasicTrigParam<TrigType::State, 2, 2> {
public:
    qint32 method = 0;

private:
    Fields StoredFields() override;
    std::array<qint32, 2> m_spareWord{};
    std::array<TrigTime, 2> m_spare{};
};

/// Source 0 is the clock, source 1 the data line.
class TrigParam_SetupHold final : public BasicTrigParam<TrigType::SetupHold, 2, 2> {
public:
    ClockViolation clockEdge = ClockViolation::RisingEdge;
    ClockViolation dataEdge = ClockViolation::RisingEdge;
    /// The instrument reads both numbers as nanoseconds, so writers keep them in that unit.
    TrigTime setupTime;
    TrigTime holdTime;
    TrigCondition condition = TrigCondition::Less;

private:
    Fields StoredFields() override;
    std::array<double, 2> m_spareValue{};
    TrigTime m_spare;
};

/// Triggers on an edge of source 1 (B) that comes `delay` after an edge of source 0 (A).
class TrigParam_B_Trig final : public BasicTrigParam<TrigType::BTrig, 2, 2> {
public:
    BAfterA sequence = BAfterA::RiseAfterRise;
    TrigCondition condition = TrigCondition::Less;
    TrigTime delay{1.0};

private:
    Fields StoredFields() override;
    std::array<TrigTime, 2> m_spare{};
};

/// Triggers on the `eventCount`-th edge of source 1 (B) after an edge of source 0 (A).
class TrigParam_B_Event final : public BasicTrigParam<TrigType::BEvent, 2, 2> {
public:
    BAfterA sequence = BAfterA::RiseAfterRise;
    qint32 eventCount = 0;

private:
    Fields StoredFields() override;
    std::array<qint32, 2> m_spareWord{};
    std::array<TrigTime, 2> m_spare{};
};

/// The trigger as plain type T; null when it is null or of another type. It goes by the type id, so
/// it also works on an object that another library created.
template <typename T>
T* TrigCast(TrigParam* trigger) {
    return trigger && trigger->TypeId() == T::kTypeId ? static_cast<T*>(trigger) : nullptr;
}

template <typename T>
const T* TrigCast(const TrigParam* trigger) {
    return trigger && trigger->TypeId() == T::kTypeId ? static_cast<const T*>(trigger) : nullptr;
}
