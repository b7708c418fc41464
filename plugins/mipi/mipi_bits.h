#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "plugins/kit/decoder_descriptor.h"

namespace mipi {

enum Input { kSclk, kSdata, kInputCount };

/// One clocked bit: its clock rises, and the receiver samples the data when the clock falls.
struct Bit {
    int64_t rise;
    int64_t fall;
    bool value;
};

/// What a two-wire MIPI bus does, as its lines show it.
class BusListener {
public:
    virtual ~BusListener() = default;
    /// SDATA rose and fell again while SCLK stayed low; `rise` is where it rose.
    virtual void OnSequenceStart(int64_t rise) = 0;
    virtual void OnBit(const Bit& bit) = 0;
    /// At the last change of the wave, which may be its closing entry.
    virtual void OnEnd(int64_t position) = 0;
    /// No sequence is open: until the next sequence start nothing is decoded, and what the listener keeps of earlier
    /// bits is then forgotten.
    virtual bool BetweenSequences() const = 0;
};

/// Makes the listener that appends the items of one stretch of the wave to `items`; the one of the stretch that
/// begins the wave also marks its beginning.
using ListenerMaker = std::function<std::unique_ptr<BusListener>(kit::ItemList& items, bool beginsWave)>;

/// The bits that a frame has gathered so far.
class FrameBits {
public:
    void Add(const Bit& bit) { m_bits.push_back(bit); }
    void Clear() { m_bits.clear(); }
    size_t Count() const { return m_bits.size(); }
    const Bit& operator[](size_t bit) const { return m_bits[bit]; }
    /// `count` bits from `first` on, the first the most significant.
    uint32_t Value(size_t first, int count) const;

private:
    std::vector<Bit> m_bits;
};

/// The changes of SCLK and SDATA of a whole wave, compact: each one's position and both levels. The first is where the
/// wave begins; the last may be its closing entry, at which nothing changes.
class Changes {
public:
    /// Told on the reading thread how far the reading has come.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        /// Now and then, with the changes read so far.
        virtual void Read(const Changes& changes) = 0;
        /// The changes are about to move in memory: the words given before are no longer to be read.
        virtual void Moving() = 0;
    };

    /// Reads the wave through a host that is not live, once and in order, on the calling thread. False when the host
    /// asked to stop.
    bool Read(_PLUGINCFG& context, Watcher* watcher = nullptr);

    size_t Count() const { return m_words.size(); }
    int64_t Position(size_t change) const { return PositionOf(m_words[change]); }
    /// Input k in bit k.
    uint32_t Levels(size_t change) const { return LevelsOf(m_words[change]); }
    /// The first change after `position`, or `Count()`.
    size_t After(int64_t position) const;

    /// The changes read so far, a word each, which stay where they are until the watcher is told that they move.
    std::span<const uint64_t> Words() const { return m_words; }
    static int64_t PositionOf(uint64_t word) { return int64_t(word) >> kLevelBits; }
    static uint32_t LevelsOf(uint64_t word) { return uint32_t(word & kLevelsMask); }
    static uint64_t WordOf(int64_t position, uint32_t levels) { return uint64_t(position) << kLevelBits | levels; }

private:
    static constexpr int kLevelBits = 2;
    static_assert(kInputCount <= kLevelBits);
    static constexpr uint64_t kLevelsMask = (uint64_t{1} << kLevelBits) - 1;

    static uint64_t Word(int64_t position, uint32_t levels) { return WordOf(position, levels); }

    std::vector<uint64_t> m_words;
};

/// Stretches that a wave is walked in: 1 for a wave too short to be worth threads, or of a live host.
int StretchesOf(const _PLUGINCFG& context);

/// Where a wave is cut into `stretches` stretches at most, walked side by side: the first sample of each stretch after
/// the first, ascending. Each lies inside a span in which both lines stay low, the widest of those that begin in the
/// first changes after an even share of the wave.
std::vector<int64_t> FindCuts(const Changes& changes, int stretches);

/// Where the rows of a decoder's default report go that are made beside the walks of the stretches.
struct RowsAside {
    const kit::DecoderDescriptor& decoder;  ///< without group labels
    std::vector<kit::ReportRows>& rows;
    /// Given the joining of the stretches' items, once their rows are in `rows`, where it is given.
    std::function<bool()>* finish = nullptr;
};

/// Walks the changes of SCLK and SDATA in as many stretches as `StretchesOf` gives, each on a thread of its own that
/// follows the reading from the stretch's first change on; only the calling thread reads the host. False when the host
/// asked to stop.
/// With `aside`, and a host that asks for a report, each walk also makes the rows of its items, which go to
/// `aside->rows` when the wave is walked in stretches; the items are then joined into `items` by `aside->finish`, where
/// it is given, which also lets go of the changes and the stretches.
bool WalkBus(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::optional<RowsAside> aside = std::nullopt);

/// Walks the wave as the first `WalkBus` does, for a host that lets its callback be called on several threads at once
/// (`kOvFlagReadsOnThreads`): the part of the wave before the first of `starts`, and the part from each of them on to
/// the next, are each read through the host on a thread of their own, and each stretch is walked on the thread that
/// reads the part where it begins, from a cut found in the part's first changes. `starts` are samples inside the wave,
/// ascending. The items are those of one walk of the whole wave. False when the host asked to stop.
bool WalkBusInParts(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf,
                    std::span<const int64_t> starts, std::optional<RowsAside> aside = std::nullopt);

/// Walks `changes`, the stretches between `cuts` each on a thread of its own, and joins their items in order. A
/// stretch's walk stands only where the one before it ended between sequences; otherwise the listener of the one
/// before walks on through it. Either way the items are those of one walk of the whole wave, provided that both lines
/// are low from the change before each cut to the change after it. Only the stop flag of the context is read. False
/// when the host asked to stop.
bool WalkBus(const _PLUGINCFG& context, const Changes& changes, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::span<const int64_t> cuts);

/// 1 when the bits hold an even number of ones.
bool OddParityBit(uint32_t bits);

}  // namespace mipi
