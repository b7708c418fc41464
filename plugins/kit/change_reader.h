#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "common/decode/plugin_interface.h"

namespace kit {

inline bool StopRequested(const _PLUGINCFG& context) {
    return context.stopFlag && std::atomic_ref{*context.stopFlag}.load(std::memory_order_relaxed) != 0;
}

/// Positions in samples; it is cut to the wave.
struct SampleRange {
    int64_t start = 0;
    int64_t end = INT64_MAX;
};

/// Moves the context's progress to where a walk of `range` stands at `position`, up to `share` per mille, and gives the
/// position from which it is worth moving it again.
int64_t ShowWalkProgress(_PLUGINCFG& context, SampleRange range, int64_t position, int share);

/// The steps of a walk over a host's wave, kept so that a later walk of the same inputs over the same range follows
/// them rather than asking the host for each change again. The first steps are held as they stand, which a short wave
/// is followed through at no cost; each later one is kept in a byte or two: the samples since the step before and the
/// input that changed, in one variable-length number, then the levels themselves only when several inputs changed at
/// once.
class KeptWalk {
public:
    struct Step {
        int64_t position;
        uint32_t levels;
    };

    /// Forgets the steps; `first` is where the walk stands before its first one.
    void Begin(const _PLUGINCFG& context, int inputCount, SampleRange range, Step first);
    void Append(std::span<const Step> steps);
    /// From the step after the first, and where that of `Next` left off.
    void Rewind();
    /// The first steps after the first, as they stand.
    std::span<const Step> Held() const { return m_held; }
    /// Up to `most` of the steps after those held and those that it gave, into `steps`, which it clears first.
    void Next(std::vector<Step>& steps, size_t most);

    bool Follows(const _PLUGINCFG& context, int inputCount, SampleRange range) const {
        return whole && m_context == &context && m_inputCount == inputCount && m_range.start == range.start &&
               m_range.end == range.end;
    }
    Step First() const { return m_first; }
    int64_t Count() const { return m_count; }
    /// The bytes in which the steps are kept.
    size_t Bytes() const;

    /// Whether the walk reached the end of its range: a walk that was stopped is not followed.
    bool whole = false;

private:
    /// A megabyte of them.
    static constexpr size_t kHeldSteps = size_t{1} << 16;
    static constexpr size_t kFirstChunkBytes = size_t{4} << 10;
    static constexpr size_t kChunkBytes = size_t{1} << 20;
    /// The longest step: a number of ten bytes and the levels of five.
    static constexpr size_t kMostStepBytes = 15;

    const _PLUGINCFG* m_context = nullptr;
    int m_inputCount = 0;
    SampleRange m_range;
    Step m_first{};
    /// The number of a step holds the input that changed in its low `m_codeBits`: below the number of inputs, the input
    /// whose level alone changed; equal to it, the new levels follow; one above, the position follows in full too.
    int m_codeBits = 1;
    struct Chunk {
        std::unique_ptr<uint8_t[]> bytes;
        size_t size = 0;
        size_t capacity = 0;
    };
    std::vector<Step> m_held;
    std::vector<Chunk> m_chunks;
    Step m_last{};
    int64_t m_count = 0;
    /// Where `Next` stands: its chunk, its byte in it, and the step before.
    size_t m_readChunk = 0;
    size_t m_readByte = 0;
    Step m_read{};
};

/// Walks the host's wave from one change of a decoder's inputs to the next:
///
///     ChangeReader reader(context, kInputCount);      // stands on the first sample
///     while (reader.Next())
///         OnChange(reader.Position(), reader.Level(kClock), reader.Level(kData));
///     return !reader.Stopped();
///
/// The last step may be the wave's closing entry, at which nothing changes.
///
/// A decoder that walks a wave twice gives both walks one `KeptWalk`: the first keeps its steps there, and the second
/// follows them. A live host's wave may grow between walks, so each walk of it asks the host. A kept walk serves one
/// reader at a time.
class ChangeReader {
public:
    /// The walk moves the context's progress up to `progressShare`, per mille; the host labels the items afterwards.
    ChangeReader(_PLUGINCFG& context, int inputCount, SampleRange range = {}, int progressShare = kOvProgressDone / 2,
                 KeptWalk* kept = nullptr);
    // It points into its own steps.
    ChangeReader(const ChangeReader&) = delete;
    ChangeReader& operator=(const ChangeReader&) = delete;

    /// False at the end of the range, or when the host asks to stop.
    bool Next() {
        if (m_step == m_stepsEnd && !ReadAhead()) [[unlikely]]
            return false;
        if (Stopped())
            return false;
        m_position = m_step->position;
        m_levels = m_step->levels;
        ++m_step;
        if (m_position >= m_nextProgressAt)
            ShowProgress();
        return true;
    }
    bool Stopped() const { return StopRequested(m_context); }

    int64_t Position() const { return m_position; }
    /// Input k in bit k, for the first `kMostInputs` inputs. An input on a channel that does not exist is low.
    uint32_t Levels() const { return m_levels; }
    bool Level(int input) const { return (m_levels >> input & 1) != 0; }

    static constexpr int kMostInputs = 32;

private:
    using Step = KeptWalk::Step;

    /// Reads the host's next changes into the steps to give; false when there are none, where the walk stands at the
    /// last entry that it read.
    bool ReadAhead();
    /// Up to `most` changes from the host, appended to `steps`.
    template <typename Access, typename ToLevels>
    void ReadChanges(std::vector<Step>& steps, size_t most, Access access, ToLevels levelsOf);
    uint32_t Read(int64_t position);
    uint32_t LevelsOf(const uint8_t* sample) const;
    void ShowProgress();

    _PLUGINCFG& m_context;
    /// The inputs' levels for each value of a byte of the host's record that holds any of them, made once: the host
    /// answers every change, and decoders mostly read one or two bytes.
    struct ByteLevels {
        size_t byte;
        std::array<uint32_t, 256> levels;
    };
    std::vector<ByteLevels> m_bytes;
    bool m_live;
    SampleRange m_range;
    int m_progressShare;
    int64_t m_nextProgressAt = 0;
    int64_t m_position = 0;
    uint32_t m_levels = 0;
    /// The changes read but not given yet: each call to the host then costs a few instructions of the reader rather
    /// than the whole of a step. They lie in `m_ahead`, read from the host or from the kept walk.
    const Step* m_step = nullptr;
    const Step* m_stepsEnd = nullptr;
    std::vector<Step> m_ahead;
    /// How many changes the next read ahead takes: more each time, so that a decoder that stops early has asked the
    /// host for few more than it needed.
    size_t m_readAhead;
    /// The last entry read: where the wave changes next (-1 at its end), and where it was read and its levels.
    int64_t m_next = -1;
    int64_t m_readPosition = 0;
    uint32_t m_readLevels = 0;
    int m_stalls = 0;
    /// The walk that this one keeps, or follows.
    KeptWalk* m_kept = nullptr;
    bool m_follows = false;
    bool m_followedHeld = false;  ///< the kept walk's held steps have been given
};

}  // namespace kit
