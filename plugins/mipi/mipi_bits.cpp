#include "plugins/mipi/mipi_bits.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <latch>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "plugins/kit/change_reader.h"
#include "plugins/kit/default_report.h"

namespace mipi {
namespace {

/// Changes of the lines that a stretch has at least, and the stretches at most. A walk that makes rows is slower than
/// the reading, so what is left to walk when the reading ends shrinks with the stretches' length: with 8 of them, a
/// long wave's decode waited for its last walks about half as long as it had read.
constexpr int64_t kLeastChangesAStretch = 65'536;
constexpr int kMostStretches = 16;
/// Changes after an even share of the wave among which a cut is looked for: a few rounds of most traffic, and far
/// fewer than a stretch has.
constexpr int kChangesSearchedForACut = 2'048;
/// Changes walked between two looks at the stop flag.
constexpr size_t kChangesBetweenStopChecks = 4'096;
/// Changes read between two looks for the cuts that they allow, when they are handed to the walks that follow.
constexpr size_t kChangesBetweenLooks = 4'096;
/// Changes that the reading gathers before it hands them on; the looks fall at multiples of it.
constexpr size_t kChangesARun = 512;
static_assert(kChangesBetweenLooks % kChangesARun == 0);
/// Changes that a walk which has caught up with the reading waits for before it goes on: waking it costs the reading
/// thread a call into the system.
constexpr size_t kChangesAWake = 32'768;

/// A walk's place among the changes that were read, with the calls of a `kit::ChangeReader` but `Next`: it stands first
/// on the change before `first`.
class ChangePlace {
public:
    bool Stopped() const { return kit::StopRequested(m_context); }
    int64_t Position() const { return Changes::PositionOf(m_words[m_index]); }
    bool Level(int input) const { return (Changes::LevelsOf(m_words[m_index]) >> input & 1) != 0; }

protected:
    /// `aside`, if given, is called whenever the stop flag is looked at.
    ChangePlace(const _PLUGINCFG& context, const uint64_t* words, size_t first,
                const std::function<void()>* aside = nullptr)
        : m_context(context), m_words(words), m_index(first - 1), m_aside(aside) {}

    /// Moves on to the next change, which is there, unless it is time to look at the stop flag and the host asks to
    /// stop.
    bool Step() {
        if (m_index % kChangesBetweenStopChecks == 0) {
            if (Stopped()) {
                return false;
            }
            if (m_aside != nullptr) {
                (*m_aside)();
            }
        }
        ++m_index;
        return true;
    }

    const _PLUGINCFG& m_context;
    const uint64_t* m_words;
    size_t m_index;
    const std::function<void()>* m_aside;
};

/// Steps through the changes from `first` to before `end`, all of which were read before.
class StoredChanges : public ChangePlace {
public:
    StoredChanges(const _PLUGINCFG& context, std::span<const uint64_t> words, size_t first, size_t end,
                  const std::function<void()>* aside = nullptr)
        : ChangePlace(context, words.data(), first, aside), m_end(std::min(end, words.size())) {}

    bool Next() { return m_index + 1 < m_end && Step(); }

private:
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
    // Where SDATA rose with SCLK low and no clock edge since, while `pulsing`.
    bool pulsing = false;
    int64_t pulse = 0;
    while (reader.Next()) {
        const bool newSclk = reader.Level(kSclk);
        const bool newSdata = reader.Level(kSdata);
        const int64_t position = reader.Position();
        if (newSclk != sclk) {
            pulsing = false;
            if (newSclk) {
                rise = position;
            } else {
                // Data that changes with the falling clock is the next bit's.
                listener.OnBit({rise, position, sdata});
            }
        } else if (newSdata != sdata && !newSclk) {
            if (newSdata) {
                pulsing = true;
                pulse = position;
            } else if (pulsing) {
                listener.OnSequenceStart(pulse);
                pulsing = false;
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

/// The middle of the widest span of both lines low that begins at one of `words` but the last, if one is wide enough to
/// have a sample inside it.
std::optional<int64_t> CutIn(std::span<const uint64_t> words) {
    std::optional<int64_t> cut;
    int64_t widest = 1;
    // Both lines have been low since `low`, which is a change that the search has seen.
    bool bothLow = false;
    int64_t low = 0;
    for (const uint64_t word : words) {
        const int64_t position = Changes::PositionOf(word);
        if (bothLow && position - low > widest) {
            widest = position - low;
            cut = low + widest / 2;
        }
        bothLow = Changes::LevelsOf(word) == 0;
        low = position;
    }
    return cut;
}

/// The same for the spans that begin in the first changes after `from`.
std::optional<int64_t> CutAfter(const Changes& changes, int64_t from) {
    const size_t first = changes.After(from);
    const size_t end = std::min(changes.Count(), first + kChangesSearchedForACut);
    return CutIn(changes.Words().subspan(first, end - first));
}

/// The samples of the wave that a decoder reads.
kit::SampleRange WaveOf(const _PLUGINCFG& context) {
    return {std::max<int64_t>(0, context.firstSample),
            context.lastSample != 0 ? context.lastSample : context.positions[0]};
}

/// Each input's level, in its own bit, from the host's record of a sample: a table for each value of the byte that
/// holds the input; an input on a channel that does not exist is low whatever its byte holds.
class SampleLines {
public:
    explicit SampleLines(const _PLUGINCFG& context) {
        for (size_t input = 0; input < m_lines.size(); ++input) {
            const auto channel = uint32_t(context.channelMap[input]);
            if (channel < 8 * kOvSampleBytes) {
                m_lines[input].byte = channel / 8;
                for (uint32_t value = 0; value < m_lines[input].levels.size(); ++value) {
                    m_lines[input].levels[value] = uint8_t((value >> channel % 8 & 1) << input);
                }
            }
        }
    }

    uint32_t Levels(const std::array<uint8_t, kOvSampleBytes>& sample) const {
        uint32_t levels = 0;
        for (const Line& line : m_lines) {
            levels |= line.levels[sample[line.byte]];
        }
        return levels;
    }

private:
    struct Line {
        size_t byte = 0;
        std::array<uint8_t, 256> levels{};
    };
    std::array<Line, kInputCount> m_lines;
};

/// Takes a list's room straight from the system, which has it back whole when the list lets it go: the changes of a
/// part, read on a thread of its own, would otherwise lie in that thread's heap, which keeps what it had for later.
template <typename T>
struct SystemRoom {
    using value_type = T;

    SystemRoom() = default;
    template <typename U>
    explicit SystemRoom(const SystemRoom<U>& /*other*/) {}

    T* allocate(size_t count) {
        void* room = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (room == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(room);
    }
    void deallocate(T* room, size_t count) { munmap(room, count * sizeof(T)); }
    bool operator==(const SystemRoom& /*other*/) const = default;
};
using PartWords = std::vector<uint64_t, SystemRoom<uint64_t>>;

/// One part of a wave that is read through the host on a thread of its own, from `from` up to `until`, which is where
/// the next part begins: its changes, the first of which holds the levels at `from`, and the cut in its first changes
/// where its stretch begins.
struct HostPart {
    enum State { kReading, kCutKnown, kRead };

    HostPart(int64_t from, int64_t until) : from(from), until(until) {}

    void Tell(State reached) {
        state.store(reached, std::memory_order_release);
        state.notify_all();
    }
    void Await(State wanted) const {
        for (int now = state.load(std::memory_order_acquire); now < wanted;
             now = state.load(std::memory_order_acquire)) {
            state.wait(now, std::memory_order_acquire);
        }
    }

    const int64_t from;
    const int64_t until;
    /// Read on its own thread alone; by others once it is `kRead`.
    PartWords words;
    // Once it is `kCutKnown`:
    std::optional<int64_t> cut;
    /// Its first change after the cut; the stretch of the part begins on the one before it.
    size_t first = 1;
    /// Its changes before `first`, which the walk of the stretch before ends with.
    PartWords head;
    std::atomic<int> state = kReading;
};

/// Reads a part of the wave through the host, a run of changes at a time, as `Changes::Read` reads the whole wave: the
/// changes of the parts, each without its first, are those of one reading of the whole.
class PartReading {
public:
    /// The first part's reading also shows the decode's progress.
    PartReading(_PLUGINCFG& context, const SampleLines& lines, kit::SampleRange wave, HostPart& part,
                bool showsProgress)
        : m_context(context),
          m_lines(lines),
          m_wave(wave),
          m_part(part),
          m_access(context.sampleAccess),
          m_showsProgress(showsProgress),
          m_position(part.from) {
        const int64_t length = std::max<int64_t>(1, wave.end - wave.start);
        const int64_t spanned = std::clamp<int64_t>(std::min(part.until, wave.end) - part.from, 0, length);
        // Its share of the host's entries, which bound its changes, and a little more for an uneven wave.
        const auto share = double(std::max<int64_t>(0, context.itemCount)) * double(spanned) / double(length);
        part.words.reserve(size_t(std::clamp(share * 1.05 + double(kChangesARun), 1.0, double(int64_t{1} << 26))));
        m_levels = m_access != nullptr && wave.start <= wave.end ? Read(m_position) : 0;
        part.words.push_back(Word(m_position, m_levels));
        m_before = m_levels;
        if (!(m_next > m_position && m_next < wave.end)) {
            End();
        }
    }
    PartReading(const PartReading&) = delete;
    PartReading& operator=(const PartReading&) = delete;
    ~PartReading() { End(); }

    bool Done() const { return !m_reading; }

    /// Reads a run of changes more; false once the part is read, or the host asked to stop.
    bool More() {
        if (!m_reading) {
            return false;
        }
        // The state is kept here while the host is called: its calls could write to anything.
        int64_t position = m_position;
        int64_t next = m_next;
        uint32_t levels = m_levels;
        uint32_t before = m_before;
        bool unkept = m_unkept;
        bool ends = false;
        PartWords& words = m_part.words;
        for (size_t gathered = 0; gathered < kChangesARun;) {
            if (++m_entries % kChangesBetweenStopChecks == 0 && kit::StopRequested(m_context)) [[unlikely]] {
                ends = true;
                break;
            }
            if (next > m_wave.end) {
                // The last entry read is a step even if it changes nothing.
                if (unkept) {
                    words.push_back(Word(position, levels));
                }
                ends = true;
                break;
            }
            // The next part's.
            if (next > m_part.until) {
                ends = true;
                break;
            }
            position = next;
            levels = Read(position);
            next = m_next;
            if (levels == before && next > position) {
                unkept = true;
                continue;
            }
            words.push_back(Word(position, levels));
            ++gathered;
            before = levels;
            unkept = false;
            if (next <= position || next >= m_wave.end) {
                ends = true;
                break;
            }
        }
        m_position = position;
        m_levels = levels;
        m_before = before;
        m_unkept = unkept;
        if (m_showsProgress && position >= m_nextProgressAt) {
            m_nextProgressAt = kit::ShowWalkProgress(m_context, {m_part.from, std::min(m_part.until, m_wave.end)},
                                                     position, kOvProgressDone / 2);
        }
        if (ends) {
            End();
        }
        return m_reading;
    }

private:
    static uint64_t Word(int64_t position, uint32_t levels) { return Changes::WordOf(position, levels); }

    uint32_t Read(int64_t position) {
        std::array<uint8_t, kOvSampleBytes> sample{};
        m_next = m_access(position, sample.data());
        return m_lines.Levels(sample);
    }

    /// The thread's reading of the host ends.
    void End() {
        if (!std::exchange(m_reading, false) || m_access == nullptr) {
            return;
        }
        std::array<uint8_t, kOvSampleBytes> sample{};
        m_access(-1, sample.data());
    }

    _PLUGINCFG& m_context;
    const SampleLines& m_lines;
    kit::SampleRange m_wave;
    HostPart& m_part;
    const OvSampleAccessFn m_access;
    const bool m_showsProgress;
    bool m_reading = true;
    int64_t m_position;
    int64_t m_next = -1;
    uint32_t m_levels = 0;
    uint32_t m_before = 0;
    /// An entry was read since the last change was kept, which changed nothing.
    bool m_unkept = false;
    size_t m_entries = 0;
    int64_t m_nextProgressAt = 0;
};

/// Steps through the changes of a stretch that begins in part `part` of `parts`, from the change before the part's
/// `first`: on through the part, reading it on with `reading` while that is under way, then through the parts after it
/// up to the change in force at the next part's cut, or to the end of the wave. The calls are those of a
/// `kit::ChangeReader` but `Next`.
class PartChanges {
public:
    /// `aside`, if given, is called whenever the stop flag is looked at.
    PartChanges(const _PLUGINCFG& context, std::span<const std::unique_ptr<HostPart>> parts, size_t part,
                PartReading* reading, const std::function<void()>* aside)
        : m_context(context),
          m_parts(parts),
          m_part(part),
          m_reading(reading),
          m_aside(aside),
          m_words(&parts[part]->words),
          m_index(parts[part]->first - 1),
          m_end(m_words->size()),
          m_word((*m_words)[m_index]) {}

    bool Stopped() const { return kit::StopRequested(m_context); }
    int64_t Position() const { return Changes::PositionOf(m_word); }
    bool Level(int input) const { return (Changes::LevelsOf(m_word) >> input & 1) != 0; }
    /// It stopped at the end of the wave, not at a cut.
    bool EndsWave() const { return m_endsWave; }

    bool Next() {
        while (m_index + 1 >= m_end) {
            if (!NextRun()) {
                return false;
            }
        }
        if (++m_steps % kChangesBetweenStopChecks == 0) {
            if (Stopped()) {
                return false;
            }
            if (m_aside != nullptr) {
                (*m_aside)();
            }
        }
        m_word = (*m_words)[++m_index];
        return true;
    }

private:
    /// Makes more changes walkable; false at the end of the stretch, or when the walk is to stop.
    bool NextRun() {
        if (m_reading != nullptr && !m_reading->Done()) {
            m_reading->More();
            m_end = m_words->size();
            return true;
        }
        if (m_atCut || Stopped()) {
            return false;
        }
        if (++m_part == m_parts.size()) {
            m_endsWave = true;
            return false;
        }
        // Its first change holds the levels in force where it begins, which the walk stands on already.
        m_reading = nullptr;
        const HostPart& next = *m_parts[m_part];
        next.Await(HostPart::kCutKnown);
        if (next.cut) {
            m_words = &next.head;
            m_atCut = true;
        } else {
            next.Await(HostPart::kRead);
            m_words = &next.words;
        }
        m_index = 0;
        m_end = m_words->size();
        return !Stopped();
    }

    const _PLUGINCFG& m_context;
    std::span<const std::unique_ptr<HostPart>> m_parts;
    size_t m_part;
    PartReading* m_reading;
    const std::function<void()>* m_aside;
    const PartWords* m_words;
    size_t m_index;
    size_t m_end;
    uint64_t m_word;
    size_t m_steps = 0;
    bool m_atCut = false;
    bool m_endsWave = false;
};

/// Where the search for the cut before stretch `stretch` of `stretches` begins, in a wave from `start` to `end`. The
/// last two stretches are half and a quarter as long as the others: a walk that makes rows falls behind the reading,
/// and what is left of the last walks when the reading ends grows with their length.
int64_t CutTarget(int64_t start, int64_t end, int stretches, int stretch) {
    // In quarters of the other stretches' length.
    const int64_t quarters = 4 * int64_t(stretches - 2) + 3;
    const int64_t before = stretch <= stretches - 2 ? 4 * int64_t(stretch) : quarters - 1;
    return start + (end - start) / quarters * before;
}

/// What the reading thread tells the walks that follow it.
struct ReadNews {
    /// The walk that has caught up sleeps until it may walk up to this change, or until there is other news.
    std::atomic<size_t> wanted = SIZE_MAX;
    /// Moves on with every piece of news that a sleeping walk is to wake for.
    std::atomic<uint32_t> count = 0;
    /// The walks that are under way stop where they are.
    std::atomic<bool> abandoned = false;

    void Tell() {
        count.fetch_add(1, std::memory_order_release);
        count.notify_all();
    }
};

/// Where a walk that follows the reading stands: the changes before `walkable` are read and lie before the end of its
/// stretch, which is `end` once the reading has found the cut after it.
struct FollowedStretch {
    std::atomic<size_t> walkable = 0;
    std::atomic<size_t> end = SIZE_MAX;
};

/// Steps through a stretch's changes from `first` on as the reading thread appends them, up to the stretch's end once
/// that is known.
class FollowedChanges : public ChangePlace {
public:
    /// `caughtUp` is called whenever the walk is about to wait for the reading, and whenever it looks at the stop flag.
    FollowedChanges(const _PLUGINCFG& context, ReadNews& news, const uint64_t* words, size_t first,
                    const FollowedStretch& stretch, const std::function<void()>& caughtUp)
        : ChangePlace(context, words, first, &caughtUp), m_news(news), m_stretch(stretch), m_caughtUp(caughtUp) {}

    bool Next() { return (m_index + 1 < m_limit || Await()) && Step(); }
    /// The walk stands on the stretch's last change.
    bool AtEnd() const { return m_index + 1 >= m_stretch.end.load(std::memory_order_acquire); }

private:
    /// Waits for the next change, false at the end of the stretch or when the walk is to stop.
    bool Await() {
        for (;;) {
            const uint32_t news = m_news.count.load(std::memory_order_acquire);
            const size_t end = m_stretch.end.load(std::memory_order_acquire);
            m_limit = m_stretch.walkable.load(std::memory_order_acquire);
            if (m_index + 1 < m_limit) {
                return true;
            }
            if (m_index + 1 >= end || m_news.abandoned.load(std::memory_order_acquire) || Stopped()) {
                return false;
            }
            m_caughtUp();
            // Woken for a run of changes, not for each piece that the reader hands over.
            const size_t wanted = std::min(end, m_index + 1 + kChangesAWake);
            m_news.wanted.store(wanted);
            if (m_stretch.walkable.load() < wanted) {
                m_news.count.wait(news, std::memory_order_acquire);
            }
        }
    }

    ReadNews& m_news;
    const FollowedStretch& m_stretch;
    const std::function<void()>& m_caughtUp;
    size_t m_limit = 0;
};

/// The walks of the stretches of a wave, each on a thread of its own, begun as soon as the reading has passed the
/// stretch's first change and following the reading up to the stretch's end; their items are joined in the order of
/// the wave when all are done. The walks read the changes themselves and the context's stop flag, never the host.
class StretchWalks final : public Changes::Watcher {
public:
    /// Cuts are looked for as the changes are read, after even shares of the samples from `wave.start` to `wave.end`;
    /// none without `follows`, when all the changes are read before the walks. Each walk also makes the rows of its
    /// items for the report of `rowsOf`, if there is one.
    StretchWalks(const _PLUGINCFG& context, const ListenerMaker& listenerOf, kit::SampleRange wave, int stretches,
                 bool follows, const kit::DecoderDescriptor* rowsOf = nullptr)
        : m_context(context),
          m_listenerOf(listenerOf),
          m_wave(wave),
          m_stretches(stretches),
          m_follows(follows),
          m_rowsOf(rowsOf != nullptr && rowsOf->groupLabel == nullptr ? rowsOf : nullptr) {}
    StretchWalks(const StretchWalks&) = delete;
    StretchWalks& operator=(const StretchWalks&) = delete;
    ~StretchWalks() override { Abandon(); }

    /// Hands the changes read so far to the walks, and cuts them where the search after each target has seen all of
    /// its changes.
    void Read(const Changes& changes) override {
        while (m_nextCut < m_stretches) {
            const int64_t target = CutTarget(m_wave.start, m_wave.end, m_stretches, m_nextCut);
            if (changes.Count() < changes.After(target) + kChangesSearchedForACut) {
                break;
            }
            ++m_nextCut;
            if (const std::optional<int64_t> cut = CutAfter(changes, target)) {
                Cut(changes, *cut);
            }
        }
        Publish(changes);
    }
    /// The walks read the changes where they are: those under way stop and are walked again once all is read.
    void Moving() override {
        Abandon();
        m_follows = false;
        for (std::unique_ptr<Stretch>& stretch : m_walked) {
            if (!stretch->whole) {
                auto again = std::make_unique<Stretch>(stretch->first, stretch->beginsWave);
                again->followed.end.store(stretch->End(), std::memory_order_relaxed);
                stretch = std::move(again);
            }
        }
    }

    /// Cuts the changes at `cuts` as they stand.
    void CutAt(const Changes& changes, std::span<const int64_t> cuts) {
        for (const int64_t cut : cuts) {
            Cut(changes, cut);
        }
    }

    /// Walks the rest of the changes, all of which are read, waits for the walks, and joins their items into `items`
    /// and, when the walks made rows, those rows into `rows`. A stretch's walk stands only where the one before it
    /// ended between sequences; otherwise the listener of the one before walks on through it. False when the host
    /// asked to stop.
    bool Finish(const Changes& changes, kit::ItemList& items, std::vector<kit::ReportRows>* rows = nullptr) {
        return FinishWalks(changes, items, rows) && JoinItems(items);
    }

    /// The first half of `Finish`: all but the joining of the items, after which the changes are not read again.
    bool FinishWalks(const Changes& changes, kit::ItemList& items, std::vector<kit::ReportRows>* rows) {
        while (m_nextCut < m_stretches) {
            const int64_t target = CutTarget(m_wave.start, m_wave.end, m_stretches, m_nextCut++);
            if (const std::optional<int64_t> cut = CutAfter(changes, target)) {
                Cut(changes, *cut);
            }
        }
        const std::span<const uint64_t> words = changes.Words();
        if (m_walked.empty()) {
            StoredChanges reader(m_context, words, 1, words.size());
            return WalkStretch(reader, *m_listenerOf(items, true), true);
        }
        Stretch& last = *m_walked.back();
        last.endsWave.store(true, std::memory_order_relaxed);
        End(last, words.size());
        // What no walk followed is walked now, the last stretch on this thread.
        const auto unwalked = [](const Stretch& stretch) { return !stretch.walk.joinable() && !stretch.whole; };
        for (const std::unique_ptr<Stretch>& stretch : m_walked) {
            if (unwalked(*stretch) && stretch.get() != &last) {
                stretch->walk = std::thread([this, &each = *stretch, words] { WalkRead(each, words); });
            }
        }
        if (unwalked(last)) {
            WalkRead(last, words);
        }
        Join();
        return JoinWalks(rows, [&](const Stretch& each, BusListener& listener, bool endsWave) {
            StoredChanges reader(m_context, words, each.first, each.End());
            WalkStretch(reader, listener, endsWave);
        });
    }

    /// The second half of `Finish`: joins the items of the stretches that `FinishWalks` left, in order, into `items`.
    /// Each stretch goes once it is joined, with the files of its items, which the copy has brought into memory.
    bool JoinItems(kit::ItemList& items) {
        for (std::unique_ptr<Stretch>& stretch : m_walked) {
            if (stretch == nullptr) {
                continue;
            }
            // Items that a long stretch could not keep on disk would read as zeros.
            if (!stretch->items.Finish() || !items.Append(stretch->items)) {
                return false;
            }
            stretch.reset();
        }
        return true;
    }

    /// Reads the wave through a host that allows it on one thread for each stretch, each thread its own part, from
    /// each of `starts` on (ascending, the first part's from the wave's start), and walks each stretch on the thread
    /// that reads the part where it begins; then walks again what `FinishWalks` walks again, leaving the items to
    /// `JoinItems`. A part's stretch begins at the
    /// cut found in its first changes, if there is one; otherwise the stretch before walks on through it. False when
    /// the host asked to stop.
    bool ReadInParts(_PLUGINCFG& context, std::span<const int64_t> starts, std::vector<kit::ReportRows>* rows);

private:
    struct Stretch;

    /// Once all are walked, joins the rows of the walked stretches, in order, into `rows` and lets go of the stretches
    /// whose items went to the one before; `JoinItems` joins the items. A stretch's walk stands only where the one
    /// before it ended between sequences; otherwise `walkAgain` walks its changes with the listener of the one before,
    /// ending the wave for the last. False when the host asked to stop.
    template <typename WalkAgain>
    bool JoinWalks(std::vector<kit::ReportRows>* rows, const WalkAgain& walkAgain) {
        if (kit::StopRequested(m_context)) {
            return false;
        }
        Stretch& last = *m_walked.back();
        // A stretch whose walk began within a sequence missed its start, and so is walked again by the listener that
        // holds the sequence, into its own list.
        Stretch* holder = m_walked.front().get();
        for (size_t stretch = 1; stretch < m_walked.size() && !kit::StopRequested(m_context); ++stretch) {
            Stretch& each = *m_walked[stretch];
            if (holder->listener->BetweenSequences()) {
                holder = &each;
            } else {
                each.joined = false;
                walkAgain(each, *holder->listener, &each == &last);
            }
        }
        if (kit::StopRequested(m_context)) {
            return false;
        }
        for (std::unique_ptr<Stretch>& stretch : m_walked) {
            if (!stretch->joined) {
                stretch.reset();
            } else if (m_rowsOf != nullptr && rows != nullptr) {
                std::ranges::move(stretch->rows, std::back_inserter(*rows));
                // The items that it gained from the walks of the stretches after it.
                if (const int64_t count = stretch->items.Count(); stretch->rowsFor < count) {
                    rows->push_back(
                        kit::DefaultRows(m_context, *m_rowsOf, stretch->items, stretch->rowsFor, count, true));
                }
            }
        }
        return true;
    }

    /// The changes from `first` to before `end`, which is not known while the reading has not reached the next cut.
    struct Stretch {
        Stretch(size_t first, bool beginsWave) : first(first), beginsWave(beginsWave) {}

        size_t End() const { return followed.end.load(std::memory_order_relaxed); }

        const size_t first;
        const bool beginsWave;
        FollowedStretch followed;
        std::atomic<bool> endsWave = false;
        kit::ItemList items;
        std::unique_ptr<BusListener> listener;
        /// Of the first `rowsFor` items, in order, when its walk makes rows.
        std::vector<kit::ReportRows> rows;
        int64_t rowsFor = 0;
        std::thread walk;
        /// Its walk reached its end.
        bool whole = false;
        bool joined = true;
        /// The part of the wave that it begins in, when each part is read on a thread of its own.
        size_t part = 0;
    };

    /// Ends the stretch that is being gathered before the first change after `cut`, and begins the next one.
    void Cut(const Changes& changes, int64_t cut) {
        if (m_lastCut && cut <= *m_lastCut) {
            return;
        }
        m_lastCut = cut;
        const bool first = m_walked.empty();
        if (first) {
            Add(1);
        }
        Stretch& ended = *m_walked.back();
        End(ended, std::max(ended.first, changes.After(cut)));
        Stretch& next = Add(ended.End());
        // Where the first cut is found, the first stretch is read whole.
        if (first) {
            Follow(changes, ended);
        }
        Follow(changes, next);
    }

    Stretch& Add(size_t first) {
        const bool beginsWave = m_walked.empty();
        return *m_walked.emplace_back(std::make_unique<Stretch>(first, beginsWave));
    }

    /// Walks the stretch as the reading goes on, when the walks follow it.
    void Follow(const Changes& changes, Stretch& stretch) {
        if (!m_follows) {
            return;
        }
        // The change before its first is read, and the walk waits for the ones after it that it may walk.
        Publish(changes);
        stretch.walk = std::thread([this, &stretch, words = changes.Words().data()] {
            // The items of a stretch's own walk are final as they come, unless it is walked again by the one before.
            const std::function<void()> rows = [this, &stretch] { MakeRows(stretch); };
            FollowedChanges reader(m_context, m_news, words, stretch.first, stretch.followed, rows);
            Walk(stretch, reader);
            stretch.whole = reader.AtEnd();
            if (stretch.whole) {
                MakeRows(stretch);
            }
        });
    }

    void End(Stretch& stretch, size_t end) {
        stretch.followed.walkable.store(end, std::memory_order_release);
        stretch.followed.end.store(end, std::memory_order_release);
        m_news.Tell();
    }

    /// Lets the walk of the stretch that is being gathered go on through the changes that are read and certainly lie
    /// before its end: the next cut is found after the next target, beyond the first change after it.
    void Publish(const Changes& changes) {
        if (m_walked.empty()) {
            return;
        }
        size_t walkable = changes.Count();
        if (m_nextCut < m_stretches) {
            walkable =
                std::min(walkable, changes.After(CutTarget(m_wave.start, m_wave.end, m_stretches, m_nextCut)) + 1);
        }
        FollowedStretch& open = m_walked.back()->followed;
        if (walkable <= open.walkable.load(std::memory_order_relaxed) ||
            open.end.load(std::memory_order_relaxed) != SIZE_MAX) {
            return;
        }
        open.walkable.store(walkable);
        if (walkable >= m_news.wanted.load()) {
            m_news.wanted.store(SIZE_MAX, std::memory_order_relaxed);
            m_news.Tell();
        }
    }

    void WalkRead(Stretch& stretch, std::span<const uint64_t> words) {
        const std::function<void()> rows = [this, &stretch] { MakeRows(stretch); };
        StoredChanges reader(m_context, words, stretch.first, stretch.End(), &rows);
        Walk(stretch, reader);
        MakeRows(stretch);
    }

    /// The report's rows of the items that the stretch's walk has given since the last call, while the reading goes
    /// on. Called every few thousand changes, so that they are made while the items are held: an item that its list
    /// has already moved to its file would be read back from there alone.
    void MakeRows(Stretch& stretch) const {
        const int64_t count = stretch.items.Count();
        if (m_rowsOf == nullptr || count == stretch.rowsFor) {
            return;
        }
        // Each call's rows stay a piece of their own: joined into one list they would be copied again and again as it
        // grew, and leave as much room again free behind it. Held until the whole wave is decoded, a piece keeps no
        // room beyond what it fills.
        kit::ReportRows& rows = stretch.rows.emplace_back(
            kit::DefaultRows(m_context, *m_rowsOf, stretch.items, stretch.rowsFor, count, true));
        rows.shortRows.shrink_to_fit();
        stretch.rowsFor = count;
    }

    template <typename Reader>
    void Walk(Stretch& stretch, Reader& reader) {
        stretch.listener = m_listenerOf(stretch.items, stretch.beginsWave);
        WalkStretch(reader, *stretch.listener, false);
        if (stretch.endsWave.load(std::memory_order_relaxed)) {
            stretch.listener->OnEnd(reader.Position());
        }
    }

    /// Stops the walks that follow the reading and waits for all.
    void Abandon() {
        m_news.abandoned.store(true, std::memory_order_release);
        m_news.Tell();
        Join();
        m_news.abandoned.store(false, std::memory_order_relaxed);
    }

    void Join() {
        for (const std::unique_ptr<Stretch>& stretch : m_walked) {
            if (stretch != nullptr && stretch->walk.joinable()) {
                stretch->walk.join();
            }
        }
    }

    const _PLUGINCFG& m_context;
    const ListenerMaker& m_listenerOf;
    kit::SampleRange m_wave;
    int m_stretches;
    bool m_follows;
    const kit::DecoderDescriptor* m_rowsOf;
    int m_nextCut = 1;
    std::optional<int64_t> m_lastCut;
    ReadNews m_news;
    std::vector<std::unique_ptr<Stretch>> m_walked;
};

bool StretchWalks::ReadInParts(_PLUGINCFG& context, std::span<const int64_t> starts,
                               std::vector<kit::ReportRows>* rows) {
    const SampleLines lines(context);
    const kit::SampleRange wave = WaveOf(context);
    std::vector<std::unique_ptr<HostPart>> parts;
    parts.reserve(starts.size() + 1);
    for (size_t part = 0; part <= starts.size(); ++part) {
        parts.push_back(std::make_unique<HostPart>(part == 0 ? wave.start : starts[part - 1],
                                                   part < starts.size() ? starts[part] : INT64_MAX));
        Stretch& stretch = *m_walked.emplace_back(std::make_unique<Stretch>(0, part == 0));
        stretch.part = part;
    }
    // The host learns where every part begins before any is read on.
    std::latch begun(ptrdiff_t(parts.size()));
    const auto readPart = [&](size_t index) {
        HostPart& part = *parts[index];
        Stretch& stretch = *m_walked[index];
        PartReading reading(context, lines, wave, part, index == 0);
        begun.arrive_and_wait();
        // Waiting walks wake whatever becomes of this one.
        struct Told {
            HostPart& part;
            ~Told() { part.Tell(HostPart::kRead); }
        } told{part};
        if (index > 0) {
            while (part.words.size() <= size_t(kChangesSearchedForACut) && reading.More()) {
            }
            const std::span<const uint64_t> searched =
                std::span<const uint64_t>(part.words)
                    .subspan(1)
                    .first(std::min<size_t>(part.words.size() - 1, kChangesSearchedForACut));
            part.cut = CutIn(searched);
            if (part.cut) {
                part.first = size_t(std::ranges::upper_bound(part.words, *part.cut, {}, Changes::PositionOf) -
                                    part.words.begin());
                part.head.assign(part.words.begin(), part.words.begin() + ptrdiff_t(part.first));
            }
        }
        part.Tell(HostPart::kCutKnown);
        if (index == 0 || part.cut) {
            const std::function<void()> makeRows = [this, &stretch] { MakeRows(stretch); };
            PartChanges walk(m_context, parts, index, &reading, &makeRows);
            stretch.listener = m_listenerOf(stretch.items, stretch.beginsWave);
            WalkStretch(walk, *stretch.listener, false);
            if (walk.EndsWave()) {
                stretch.listener->OnEnd(walk.Position());
            }
            stretch.whole = true;
            MakeRows(stretch);
        }
        // The rest of a part without a cut is walked by the stretch before it.
        while (reading.More()) {
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(starts.size());
    for (size_t part = 1; part < parts.size(); ++part) {
        threads.emplace_back(readPart, part);
    }
    readPart(0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (kit::StopRequested(m_context)) {
        return false;
    }
    // A part without a cut begins no stretch.
    std::erase_if(m_walked, [&](const std::unique_ptr<Stretch>& stretch) { return stretch->listener == nullptr; });
    return JoinWalks(rows, [&](const Stretch& each, BusListener& listener, bool endsWave) {
        PartChanges walk(m_context, parts, each.part, nullptr, nullptr);
        WalkStretch(walk, listener, endsWave);
    });
}

/// Has the system give a long list that is being filled its pages ahead of the filling, on a thread of its own, as long
/// as the filling lasts: the system clears each page that a list first touches, which on the filling thread cost about
/// a third of the reading of a long wave. Only whole pages inside the room are touched, without changing what they
/// hold, and no further than `kLeadBytes` beyond what is filled: a room taken for more than the list comes to is not
/// made resident for nothing.
class PagesAhead {
public:
    PagesAhead(const void* room, size_t bytes) {
        const auto page = size_t(sysconf(_SC_PAGESIZE));
        if (bytes < kLeastBytes || page == 0 || (page & (page - 1)) != 0) {
            return;
        }
        const uintptr_t start = reinterpret_cast<uintptr_t>(room);
        const uintptr_t begin = (start + page - 1) & ~uintptr_t(page - 1);
        const uintptr_t end = (start + bytes) & ~uintptr_t(page - 1);
        if (end > begin) {
            m_thread = std::thread([this, start, begin, end] { Touch(start, begin, end); });
        }
    }
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;
    ~PagesAhead() { Stop(); }

    /// The first `bytes` of the room are filled.
    void Filled(size_t bytes) {
        m_filled.store(bytes);
        if (bytes >= m_wanted.load()) {
            m_wanted.store(SIZE_MAX, std::memory_order_relaxed);
            m_filled.notify_one();
        }
    }

    /// Before the room moves or goes.
    void Stop() {
        if (!m_thread.joinable()) {
            return;
        }
        m_done.store(true);
        m_filled.store(SIZE_MAX);
        m_filled.notify_one();
        m_thread.join();
    }

private:
    static constexpr size_t kLeastBytes = size_t{8} << 20;
    static constexpr size_t kLeadBytes = size_t{4} << 20;
    static constexpr uintptr_t kPiece = uintptr_t{2} << 20;

    void Touch(uintptr_t start, uintptr_t begin, uintptr_t end) {
        for (uintptr_t from = begin; from < end; from += kPiece) {
            const size_t offset = from - start;
            for (;;) {
                if (m_done.load()) {
                    return;
                }
                const size_t filled = m_filled.load();
                if (filled >= offset || offset - filled <= kLeadBytes) {
                    break;
                }
                // Woken once the filling is half the lead behind.
                m_wanted.store(offset - kLeadBytes / 2);
                if (m_filled.load() == filled) {
                    m_filled.wait(filled);
                }
            }
            // A system without the call declines it at once, and the list's pages come as it fills them.
            if (madvise(reinterpret_cast<void*>(from), std::min<uintptr_t>(kPiece, end - from), MADV_POPULATE_WRITE) !=
                0) {
                return;
            }
        }
    }

    std::atomic<size_t> m_filled = 0;
    /// The filling wakes the thread when it reaches this.
    std::atomic<size_t> m_wanted = SIZE_MAX;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

}  // namespace

bool Changes::Read(_PLUGINCFG& context, Watcher* watcher) {
    // The steps of a `kit::ChangeReader` over the whole wave, with the callback called directly: the reader's own work
    // for each entry would cost as much again as the host's answer. A host that is not live always answers with a
    // later entry or none.
    const kit::SampleRange wave = WaveOf(context);
    const SampleLines lines(context);
    // The host leaves its callbacks alone while it runs the decode.
    const OvSampleAccessFn access = context.sampleAccess;
    int64_t next = -1;
    const auto read = [&](int64_t position) {
        std::array<uint8_t, kOvSampleBytes> sample{};
        next = access(position, sample.data());
        return lines.Levels(sample);
    };

    m_words.clear();
    // The host's count of entries bounds the changes; a wrong one only costs a few more allocations.
    m_words.reserve(size_t(std::clamp<int64_t>(context.itemCount + 1, 1, int64_t{1} << 26)));
    PagesAhead pages(m_words.data(), m_words.capacity() * sizeof(uint64_t));
    int64_t position = wave.start;
    uint32_t levels = access != nullptr && wave.start <= wave.end ? read(position) : 0;
    m_words.push_back(Word(position, levels));

    // The changes are gathered here and handed on in runs that end where the watcher is to look at them: the walk
    // through the host's entries then keeps its state out of the list, which the host's calls could write to.
    std::array<uint64_t, kChangesARun> run;
    int64_t nextProgressAt = 0;
    size_t entries = 0;
    uint32_t before = levels;
    // An entry was read since the last change was kept, which changed nothing.
    bool unkept = false;
    bool reading = next > position && next < wave.end;
    while (reading) {
        uint64_t* out = run.data();
        uint64_t* const full = out + (run.size() - m_words.size() % run.size());
        do {
            if (next > wave.end || (++entries % kChangesBetweenStopChecks == 0 && kit::StopRequested(context)))
                [[unlikely]] {
                // The last entry read is a step even if it changes nothing; a reading asked to stop goes on to its next
                // look at the flag.
                if (unkept) {
                    *out++ = Word(position, levels);
                    before = levels;
                    unkept = false;
                    if (next > position && next < wave.end) {
                        continue;
                    }
                }
                reading = false;
                break;
            }
            position = next;
            levels = read(position);
            if (levels == before && next > position) {
                unkept = true;
                continue;
            }
            *out++ = Word(position, levels);
            before = levels;
            unkept = false;
            if (next <= position || next >= wave.end) {
                reading = false;
                break;
            }
        } while (out != full);

        const auto gathered = size_t(out - run.data());
        if (gathered == 0) {
            break;
        }
        if (m_words.size() + gathered > m_words.capacity()) {
            pages.Stop();
            if (watcher != nullptr) {
                watcher->Moving();
            }
        }
        m_words.insert(m_words.end(), run.data(), out);
        pages.Filled(m_words.size() * sizeof(uint64_t));
        if (watcher != nullptr && m_words.size() % kChangesBetweenLooks == 0) {
            watcher->Read(*this);
        }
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

bool WalkBus(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::optional<RowsAside> aside) {
    const int stretches = StretchesOf(context);
    if (stretches <= 1) {
        kit::ChangeReader reader(context, kInputCount);
        return WalkStretch(reader, *listenerOf(items, true), true);
    }
    if ((context.flags & kOvFlagReadsOnThreads) != 0) {
        // Even shares of the wave, each read on a thread of its own.
        const kit::SampleRange wave = WaveOf(context);
        std::vector<int64_t> starts;
        for (int stretch = 1; stretch < stretches; ++stretch) {
            starts.push_back(wave.start + (wave.end - wave.start) / stretches * stretch);
        }
        return WalkBusInParts(context, items, listenerOf, starts, aside);
    }
    // The host is read on this thread alone, once and in order; each stretch is walked from what it gave as soon as
    // its changes are read.
    auto changes = std::make_unique<Changes>();
    // The host asks for a report by naming it.
    const bool rows = aside && context.mappingName[0] != '\0';
    auto walks = std::make_shared<StretchWalks>(context, listenerOf, WaveOf(context), stretches, true,
                                                rows ? &aside->decoder : nullptr);
    if (!changes->Read(context, walks.get()) || !walks->FinishWalks(*changes, items, rows ? &aside->rows : nullptr)) {
        return false;
    }
    if (!rows || aside->finish == nullptr) {
        return walks->JoinItems(items);
    }
    // While the report is written the changes go, first, and then the items are joined and what is left of the walks
    // let go.
    *aside->finish = [walks = std::move(walks), changes = std::shared_ptr<Changes>(std::move(changes)),
                      &items]() mutable {
        changes.reset();
        const bool joined = walks->JoinItems(items);
        walks.reset();
        return joined;
    };
    return true;
}

bool WalkBusInParts(_PLUGINCFG& context, kit::ItemList& items, const ListenerMaker& listenerOf,
                    std::span<const int64_t> starts, std::optional<RowsAside> aside) {
    const kit::SampleRange wave = WaveOf(context);
    // Parts that begin inside the wave and after the one before.
    std::vector<int64_t> inside;
    for (const int64_t start : starts) {
        if (start > (inside.empty() ? wave.start : inside.back()) && start <= wave.end) {
            inside.push_back(start);
        }
    }
    const bool rows = aside && context.mappingName[0] != '\0';
    auto walks = std::make_shared<StretchWalks>(context, listenerOf, wave, int(inside.size()) + 1, false,
                                                rows ? &aside->decoder : nullptr);
    if (!walks->ReadInParts(context, inside, rows ? &aside->rows : nullptr)) {
        return false;
    }
    if (!rows || aside->finish == nullptr) {
        return walks->JoinItems(items);
    }
    // The parts' changes are gone; the items are joined while the report is written.
    *aside->finish = [walks = std::move(walks), &items]() mutable {
        const bool joined = walks->JoinItems(items);
        walks.reset();
        return joined;
    };
    return true;
}

bool WalkBus(const _PLUGINCFG& context, const Changes& changes, kit::ItemList& items, const ListenerMaker& listenerOf,
             std::span<const int64_t> cuts) {
    if (changes.Count() == 0) {
        return true;
    }
    StretchWalks walks(context, listenerOf, {}, 1, false);
    walks.CutAt(changes, cuts);
    return walks.Finish(changes, items);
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
