#include "plugins/mipi/mipi_bits.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <thread>

#include "plugins/kit/change_reader.h"

namespace mipi {
namespace {

/// Changes of the lines that a stretch has at least, and the stretches at most.
constexpr int64_t kLeastChangesAStretch = 65'536;
constexpr int kMostStretches = 8;
/// Changes after an even share of the wave among which a cut is looked for: a few rounds of most traffic, and far
/// fewer than a stretch has.
constexpr int kChangesSearchedForACut = 2'048;

/// Walks the changes in `range`, with the listener where the walk before it left it. A walk that begins at a cut
/// stands where both lines are low, so it needs nothing of what came before it: neither a start pulse under way nor the
/// rise of a clock that is low.
bool WalkStretch(_PLUGINCFG& context, BusListener& listener, kit::SampleRange range, bool endsWave) {
    kit::ChangeReader reader(context, kInputCount, range);
    bool sclk = reader.Level(kSclk);
    bool sdata = reader.Level(kSdata);
    int64_t rise = 0;
    // Where SDATA rose with SCLK low and no clock edge since.
    std::optional<int64_t> pulse;
    while (reader.Next()) {
        const bool newSclk = reader.Level(kSclk);
        const bool newSdata = reader.Level(kSdata);
        const int64_t position = reader.Position();
        if (newSclk != sclk) {
            pulse.reset();
            if (newSclk) {
                rise = position;
            } else {
                // Data that changes with the falling clock is the next bit's.
                listener.OnBit({rise, position, sdata});
            }
        } else if (newSdata != sdata && !newSclk) {
            if (newSdata) {
                pulse = position;
            } else if (pulse) {
                listener.OnSequenceStart(*pulse);
                pulse.reset();
            }
        }
        sclk = newSclk;
        sdata = newSdata;
    }
    if (endsWave) {
        listener.OnEnd(reader.Position());
    }
    return !reader.Stopped();
}

/// The middle of the widest span of both lines low that begins in the first changes from `from` on, if one is wide
/// enough to have a sample inside it.
std::optional<int64_t> CutAfter(_PLUGINCFG& context, int64_t from) {
    kit::ChangeReader reader(context, kInputCount, {from});
    std::optional<int64_t> cut;
    int64_t widest = 1;
    // Both lines have been low since `low`, which is a change that the search has seen.
    bool bothLow = false;
    int64_t low = 0;
    for (int change = 0; change < kChangesSearchedForACut && reader.Next(); ++change) {
        if (bothLow && reader.Position() - low > widest) {
            widest = reader.Position() - low;
            cut = low + widest / 2;
        }
        bothLow = reader.Levels() == 0;
        low = reader.Position();
    }
    return cut;
}

}  // namespace

std::vector<int64_t> FindCuts(_PLUGINCFG& context) {
    const int64_t stretches = context.itemCount / kLeastChangesAStretch;
    // Asking for the processors reads the system's files, which is worth it only for a wave long enough to cut.
    return stretches <= 1 ? std::vector<int64_t>()
                          : FindCuts(context, static_cast<int>(std::min<int64_t>(
                                                  {stretches, std::thread::hardware_concurrency(), kMostStretches})));
}

std::vector<int64_t> FindCuts(_PLUGINCFG& context, int stretches) {
    std::vector<int64_t> cuts;
    // A live host answers while it receives, and only from its own thread.
    if (context.liveUserData != nullptr || context.sampleAccess == nullptr) {
        return cuts;
    }
    const kit::SampleRange wave = kit::ChangeReader(context, kInputCount).Range();
    for (int stretch = 1; stretch < stretches; ++stretch) {
        const int64_t share = wave.start + (wave.end - wave.start) / stretches * stretch;
        const std::optional<int64_t> cut = CutAfter(context, share);
        if (cut && (cuts.empty() || *cut > cuts.back())) {
            cuts.push_back(*cut);
        }
    }
    return cuts;
}

bool WalkBus(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::span<const int64_t> cuts) {
    if (cuts.empty()) {
        return WalkStretch(context, *listenerOf(items, true), {}, true);
    }
    const size_t count = cuts.size() + 1;
    const auto rangeOf = [&](size_t stretch) {
        return kit::SampleRange{stretch == 0 ? 0 : cuts[stretch - 1], stretch + 1 == count ? INT64_MAX : cuts[stretch]};
    };
    std::vector<kit::ItemList> lists(count);
    std::vector<std::unique_ptr<BusListener>> listeners(count);
    const auto walk = [&](size_t stretch) {
        listeners[stretch] = listenerOf(lists[stretch], stretch == 0);
        WalkStretch(context, *listeners[stretch], rangeOf(stretch), stretch + 1 == count);
    };
    std::vector<std::thread> threads;
    for (size_t stretch = 1; stretch < count; ++stretch) {
        threads.emplace_back(walk, stretch);
    }
    walk(0);
    for (std::thread& thread : threads) {
        thread.join();
    }

    // A stretch whose walk began within a sequence missed its start, and so is walked again by the listener that
    // holds the sequence, into its own list.
    std::vector<bool> joined(count, true);
    size_t holder = 0;
    for (size_t stretch = 1; stretch < count && !kit::StopRequested(context); ++stretch) {
        if (listeners[holder]->BetweenSequences()) {
            holder = stretch;
        } else {
            joined[stretch] = false;
            WalkStretch(context, *listeners[holder], rangeOf(stretch), stretch + 1 == count);
        }
    }
    if (kit::StopRequested(context)) {
        return false;
    }
    for (size_t stretch = 0; stretch < count; ++stretch) {
        kit::ItemList& list = lists[stretch];
        if (!joined[stretch]) {
            continue;
        }
        // Items that a long stretch could not keep on disk would read as zeros.
        if (!list.Finish() || !items.Append(list)) {
            return false;
        }
    }
    return true;
}

uint32_t FrameBits::Value(size_t first, int count) const {
    uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit) {
        value = value << 1 | m_bits[first + bit].value;
    }
    return value;
}

bool OddParityBit(uint32_t bits) {
    return std::popcount(bits) % 2 == 0;
}

}  // namespace mipi
