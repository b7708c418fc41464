#pragma once

#include <array>
#include <atomic>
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
/// them rather than asking the host for each change again.
struct KeptWalk {
    struct Step {
        int64_t position;
        uint32_t levels;
    };
    std::vector<Step> steps;  ///< where the walk stood first, and each step
    const _PLUGINCFG* context = nullptr;
    int inputCount = 0;
    SampleRange range;
    /// Whether the walk reached the end of its range: a walk that was stopped is not followed.
    bool whole = false;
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
/// follows them. A live host's wave may grow between walks, so each walk of it asks the host.
class ChangeReader {
public:
    /// The walk moves the context's progress up to `progressShare`, per mille; the host labels the items afterwards.
    ChangeReader(_PLUGINCFG& context, int inputCount, SampleRange range = {}, int progressShare = kOvProgressDone / 2,
                 KeptWalk* kept = nullptr);

    /// False at the end of the range, or when the host asks to stop.
    bool Next();
    bool Stopped() const { return StopRequested(m_context); }

    int64_t Position() const { return m_position; }
    /// Input k in bit k, for the first `kMostInputs` inputs. An input on a channel that does not exist is low.
    uint32_t Levels() const { return m_levels; }
    bool Level(int input) const { return (m_levels >> input & 1) != 0; }

    static constexpr int kMostInputs = 32;

private:
    /// A step of a walk that is kept or followed.
    bool NextKept();
    /// A step through the host's answers.
    bool Step();
    uint32_t Read(int64_t position);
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
    int64_t m_next = -1;  ///< where the wave changes next; -1 at its end
    uint32_t m_levels = 0;
    int m_stalls = 0;
    /// The walk that this one keeps, or follows from its step `m_keptStep`.
    KeptWalk* m_kept = nullptr;
    bool m_follows = false;
    size_t m_keptStep = 0;
};

}  // namespace kit
