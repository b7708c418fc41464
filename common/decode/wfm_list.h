#pragma once

#include <cstdint>
#include <span>

#include "common/decode/chunked_list.h"

/// Picoseconds per sample, truncated and at least 1. Whoever builds a `WFM_LIST` multiplies sample
/// indexes by this, because the decoder host divides by it to get them back.
int64_t PicosecondsPerSample(uint64_t samplesPerSecond);

/// The logic levels of one frame as a list of changes: an entry at time 0, one wherever a level
/// changes, and a closing one at the end of the record. Bit k of a word is channel k.
class WFM_LIST {
public:
    static constexpr int kChannelBits = 16;
    static constexpr int kEntryBytes = 2;
    /// Entries that are let go of together.
    static constexpr size_t kEntriesABlock = oVListRAM<uint64_t>::kChunkSize;

    size_t Count() const { return m_times.Count(); }
    bool IsEmpty() const { return m_times.IsEmpty(); }

    /// Picoseconds from the first sample, strictly increasing.
    uint64_t TimeAt(size_t index) const { return m_times.At(index); }
    uint16_t WordAt(size_t index) const { return m_words.At(index); }

    /// The time of the newest entry; all ones while the list is empty.
    uint64_t LastTime() const { return m_lastTime; }

    /// The entry in force at `timePs`: the last one not after it, else the first kept. The list must
    /// not be empty.
    size_t IndexAt(uint64_t timePs) const;

    /// Lets go of the entries before `index`, a block at a time, for a reader that reads on from there and nothing
    /// after it: they are not to be read again. `Count` and `LastTime` stay.
    void LetGoBefore(size_t index) {
        m_times.LetGoBefore(index);
        m_words.LetGoBefore(index);
    }
    /// The same, with the blocks handed to the caller, who may free them on another thread.
    struct Blocks {
        std::vector<std::unique_ptr<uint64_t[]>> times;
        std::vector<std::unique_ptr<uint16_t[]>> words;
        /// Frees them, their pages first.
        void GiveBack();
    };
    Blocks TakeBlocksBefore(size_t index) { return {m_times.TakeChunksBefore(index), m_words.TakeChunksBefore(index)}; }
    /// The same for block `block` alone (the entries from `block * kEntriesABlock` on), for readers that read the list
    /// in parts and are all done with it; `FirstKept` stays.
    Blocks TakeBlock(size_t block) {
        Blocks taken;
        taken.times.push_back(m_times.TakeChunk(block));
        taken.words.push_back(m_words.TakeChunk(block));
        return taken;
    }
    /// The first entry that is held.
    size_t FirstKept() const { return std::max(m_times.FirstKept(), m_words.FirstKept()); }

    /// Drops an entry that is not later than the newest one.
    void Append(uint64_t timePs, uint16_t word) {
        if (timePs <= m_lastTime && !IsEmpty())
            return;
        m_times.Append(timePs);
        m_words.Append(word);
        m_lastTime = timePs;
    }

    /// Adds `count` entries that are not written yet, the last of which is at `lastTimePs`; a builder writes them,
    /// later than the newest one and than each other, through `Room`, before anyone reads the list.
    void Grow(size_t count, uint64_t lastTimePs);
    /// The same with the blocks made by `spread`, as `oVListRAM::Grow` takes it.
    template <typename Spread>
    void Grow(size_t count, uint64_t lastTimePs, Spread&& spread) {
        if (count == 0)
            return;
        m_times.Grow(count, spread);
        m_words.Grow(count, spread);
        m_lastTime = lastTimePs;
    }
    /// The times and words of the entries from `index` on, up to `count` and to the end of the block that holds it.
    struct EntryRoom {
        std::span<uint64_t> timesPs;
        std::span<uint16_t> words;
    };
    EntryRoom Room(size_t index, size_t count) { return {m_times.Room(index, count), m_words.Room(index, count)}; }

    /// The same with the word as bytes, low byte first: missing ones are 0, surplus ones ignored.
    void Append(uint64_t timePs, std::span<const uint8_t> bytes);

    /// Builds the list from samples, a block at a time and in order: appends those of `words` that differ from the
    /// level before them. `firstSample` is the index of `words[0]` in the record.
    void AppendSamples(int64_t firstSample, std::span<const uint16_t> words, int64_t psPerSample);
    /// Appends the closing entry of a record of `sampleCount` samples.
    void Close(int64_t sampleCount, int64_t psPerSample);

    void ResetLists() { *this = {}; }

private:
    oVListRAM<uint64_t> m_times;
    oVListRAM<uint16_t> m_words;
    uint64_t m_lastTime = ~uint64_t{0};
};
