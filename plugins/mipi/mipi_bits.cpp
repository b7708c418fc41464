#include "plugins/mipi/mipi_bits.h"

#include <algorithm>
#include <array>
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
/// Changes walked between two looks at the stop flag.
constexpr size_t kChangesBetweenStopChecks = 4'096;

/// Steps through the changes from `first` to before `end`, standing first on the change before `first`: the reader of
/// a stretch of changes that were read before, with the calls of a `kit::ChangeReader`.
class StoredChanges {
public:
    StoredChanges(const _PLUGINCFG& context, const Changes& changes, size_t first, size_t end)
        : m_context(context), m_changes(changes), m_index(first - 1), m_end(end) {}

    bool Next() {
        if (m_index + 1 >= m_end || (m_index % kChangesBetweenStopChecks == 0 && Stopped())) {
            return false;
        }
        ++m_index;
        return true;
    }
    bool Stopped() const { return kit::StopRequested(m_context); }
    int64_t Position() const { return m_changes.Position(m_index); }
    bool Level(int input) const { return (m_changes.Levels(m_index) >> input & 1) != 0; }

private:
    const _PLUGINCFG& m_context;
    const Changes& m_changes;
    size_t m_index;
    size_t m_end;
};

/// Walks the changes that `reader` gives, with the listener where the walk before it left it. A walk that begins at a
/// cut stands where both lines are low, so it needs nothing of what came before it: neither a start pulse under way nor
/// the rise of a clock that is low.
template <typename Reader>
bool WalkStretch(Reader& reader, BusListener& listener, bool endsWave) {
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

/// The middle of the widest span of both lines low that begins in the first changes after `from`, if one is wide
/// enough to have a sample inside it.
std::optional<int64_t> CutAfter(const Changes& changes, int64_t from) {
    std::optional<int64_t> cut;
    int64_t widest = 1;
    // Both lines have been low since `low`, which is a change that the search has seen.
    bool bothLow = false;
    int64_t low = 0;
    const size_t first = changes.After(from);
    const size_t end = std::min(changes.Count(), first + kChangesSearchedForACut);
    for (size_t change = first; change < end; ++change) {
        const int64_t position = changes.Position(change);
        if (bothLow && position - low > widest) {
            widest = position - low;
            cut = low + widest / 2;
        }
        bothLow = changes.Levels(change) == 0;
        low = position;
    }
    return cut;
}

}  // namespace

bool Changes::Read(_PLUGINCFG& context) {
    // The steps of a `kit::ChangeReader` over the whole wave, with the callback called directly: the reader's own work
    // for each entry would cost as much again as the host's answer. A host that is not live always answers with a
    // later entry or none.
    const kit::SampleRange wave{std::max<int64_t>(0, context.firstSample),
                                context.lastSample != 0 ? context.lastSample : context.positions[0]};
    struct Line {
        size_t byte = 0;
        int shift = 0;
        uint32_t mask = 0;  ///< 0 for an input on a channel that does not exist, which is low
    };
    std::array<Line, kInputCount> lines;
    for (size_t input = 0; input < lines.size(); ++input) {
        const auto channel = uint32_t(context.channelMap[input]);
        if (channel < 8 * kOvSampleBytes) {
            lines[input] = {channel / 8, int(channel % 8), 1};
        }
    }
    int64_t next = -1;
    const auto read = [&](int64_t position) {
        std::array<uint8_t, kOvSampleBytes> sample{};
        next = context.sampleAccess(position, sample.data());
        uint32_t levels = 0;
        for (size_t input = 0; input < lines.size(); ++input) {
            levels |= (uint32_t(sample[lines[input].byte]) >> lines[input].shift & lines[input].mask) << input;
        }
        return levels;
    };

    m_words.clear();
    // The host's count of entries bounds the changes; a wrong one only costs a few more allocations.
    m_words.reserve(size_t(std::clamp<int64_t>(context.itemCount + 1, 1, int64_t{1} << 26)));
    int64_t position = wave.start;
    uint32_t levels = context.sampleAccess != nullptr && wave.start <= wave.end ? read(position) : 0;
    m_words.push_back(Word(position, levels));
    int64_t nextProgressAt = 0;
    size_t entries = 0;
    while (next > position && next < wave.end) {
        const uint32_t before = levels;
        do {
            if (next > wave.end || (++entries % kChangesBetweenStopChecks == 0 && kit::StopRequested(context))) {
                break;
            }
            position = next;
            levels = read(position);
        } while (levels == before && next > position);
        if (position == Position(Count() - 1)) {
            break;
        }
        m_words.push_back(Word(position, levels));
        if (position >= nextProgressAt) {
            nextProgressAt = kit::ShowWalkProgress(context, wave, position, kOvProgressDone / 2);
        }
    }
    return !kit::StopRequested(context);
}

size_t Changes::After(int64_t position) const {
    return size_t(std::ranges::upper_bound(m_words, position, {}, [](uint64_t word) { return PositionOf(word); }) -
                  m_words.begin());
}

int StretchesOf(const _PLUGINCFG& context) {
    // A live host answers while it receives, and only from its own thread.
    if (context.liveUserData != nullptr || context.sampleAccess == nullptr) {
        return 1;
    }
    const int64_t stretches = context.itemCount / kLeastChangesAStretch;
    // Asking for the processors reads the system's files, which is worth it only for a wave long enough to cut.
    return stretches <= 1
               ? 1
               : int(std::min<int64_t>({stretches, std::max(1u, std::thread::hardware_concurrency()), kMostStretches}));
}

std::vector<int64_t> FindCuts(const Changes& changes, int stretches) {
    std::vector<int64_t> cuts;
    if (changes.Count() == 0) {
        return cuts;
    }
    const int64_t start = changes.Position(0);
    const int64_t end = changes.Position(changes.Count() - 1);
    for (int stretch = 1; stretch < stretches; ++stretch) {
        const std::optional<int64_t> cut = CutAfter(changes, start + (end - start) / stretches * stretch);
        if (cut && (cuts.empty() || *cut > cuts.back())) {
            cuts.push_back(*cut);
        }
    }
    return cuts;
}

bool WalkBus(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf) {
    const int stretches = StretchesOf(context);
    if (stretches <= 1) {
        kit::ChangeReader reader(context, kInputCount);
        return WalkStretch(reader, *listenerOf(items, true), true);
    }
    // The host is read on this thread alone, once and in order; the stretches are walked from what it gave.
    Changes changes;
    if (!changes.Read(context)) {
        return false;
    }
    return WalkBus(context, changes, items, listenerOf, FindCuts(changes, stretches));
}

bool WalkBus(const _PLUGINCFG& context, const Changes& changes, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::span<const int64_t> cuts) {
    if (changes.Count() == 0) {
        return true;
    }
    const size_t count = cuts.size() + 1;
    // Stretch s holds the changes from bounds[s] to before bounds[s + 1]; the first change is where the wave begins.
    std::vector<size_t> bounds(count + 1);
    bounds[0] = 1;
    for (size_t stretch = 1; stretch < count; ++stretch) {
        bounds[stretch] = std::max(bounds[stretch - 1], changes.After(cuts[stretch - 1]));
    }
    bounds[count] = changes.Count();
    const auto walkWith = [&](BusListener& listener, size_t stretch) {
        StoredChanges reader(context, changes, bounds[stretch], bounds[stretch + 1]);
        return WalkStretch(reader, listener, stretch + 1 == count);
    };
    if (count == 1) {
        return walkWith(*listenerOf(items, true), 0);
    }

    std::vector<kit::ItemList> lists(count);
    std::vector<std::unique_ptr<BusListener>> listeners(count);
    const auto walk = [&](size_t stretch) {
        listeners[stretch] = listenerOf(lists[stretch], stretch == 0);
        walkWith(*listeners[stretch], stretch);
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
            walkWith(*listeners[holder], stretch);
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
