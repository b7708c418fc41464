#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "apicore/analysers/common/record_pieces.h"

namespace ev {

/// The spill files of one analyser, one an acquisition. They are written on a thread of their own, in the order in
/// which they are handed over, so that judging the next frame need not wait for the disk. Whoever reads a file, or
/// changes or frees the records that it is being written from, first waits for its write; the read functions do so
/// themselves.
///
/// Handing over and waiting are for one thread, the analyser's caller; only the writing runs on another. Files are
/// handed over back to back in a run, so the writer, and a thread that waits for a file, spin for a moment before they
/// sleep (`kHandOffSpin`).
class RecordFiles {
public:
    explicit RecordFiles(std::function<QString(int acquisition)> pathOf);
    /// Finishes the writes that have been handed over.
    ~RecordFiles();
    RecordFiles(const RecordFiles&) = delete;
    RecordFiles& operator=(const RecordFiles&) = delete;

    QString PathOf(int acquisition) const { return m_pathOf(acquisition); }

    /// Writes the acquisition's file from the records of every slot of every group, which must stay as they are until
    /// `Wait` for the acquisition has returned.
    void Write(int acquisition, SlotRecords bySlot);
    /// Begins the acquisition's file in chunks, which the threads of a walk append to while its frame is walked, so
    /// that its records need not all be held; false when the file cannot be made.
    bool BeginChunks(int acquisition, int groupCount);
    /// Codes the item's records on the calling thread and appends them to the acquisition's file in chunks, at that
    /// place among the item's chunks (each from 0 on once). Chunks may come from several threads at once: one that
    /// comes while another thread writes is written by that thread, and a write that fails is told by the calls after
    /// it and by `EndChunks`. False once the file has failed.
    bool AppendChunk(int acquisition, ItemRef item, uint32_t place, std::span<const EVAcqRecord> records);
    /// The same of a list coded already, as `CodeSpillChunk` codes it, with its place.
    bool AppendCoded(int acquisition, std::span<const char> coded);
    /// Finishes the file in chunks: whether it is whole. One that is not is removed, and its write counts as failed.
    bool EndChunks(int acquisition);

    /// Waits for the writes of the acquisition's file: whether the last of them wrote it whole. True when none was
    /// handed over.
    bool Wait(int acquisition);
    /// The same without waiting: nothing while a write of the file is not done.
    std::optional<bool> Written(int acquisition);
    void WaitAll();

    /// The item's records of that acquisition: none when the file cannot be read, and nothing when it is damaged.
    std::optional<Records> ReadItem(int acquisition, ItemRef item, int groupCount);
    /// The same a block at a time, as `DecodeSpillInBlocks` hands them to `take`, so that the item's list is never held
    /// whole: false when the file is damaged, once the blocks before the damage are taken, and true with none taken
    /// when it cannot be read.
    bool ReadItemInBlocks(int acquisition, ItemRef item, int groupCount,
                          const std::function<void(std::span<const EVAcqRecord>)>& take);
    /// Every slot's records of that acquisition; nothing when the file cannot be read or is damaged.
    std::optional<FrameRecords> ReadAll(int acquisition, int groupCount);
    /// The file as the images that saved states hold; a file of another form as it is, and empty when it cannot be
    /// read.
    QByteArray ReadImages(int acquisition, int groupCount);
    /// The acquisitions whose last write failed, in order; a file that could not be written whole is removed.
    std::vector<int> Unwritten();
    /// Forgets the failed writes of the acquisitions from `first` on, whose records are gone.
    void Forget(int first);

private:
    struct Job {
        int acquisition;
        SlotRecords bySlot;
    };
    /// Of an acquisition whose last write failed or is not done; a written one has none.
    struct Outcome {
        int pending = 0;
        bool whole = true;
    };

    /// A file in chunks while they come.
    struct Chunked {
        QFile file;
        /// Held by the thread that writes to the file.
        std::mutex mutex;
        uint32_t lists = 0;
        std::atomic<bool> whole = true;
        /// Room for the chunks being written, under `mutex`.
        std::vector<char> writing;
        /// Chunks handed over to the thread that writes, one after another, and how many.
        std::mutex handing;
        std::vector<char> handed;
        uint32_t handedLists = 0;
    };

    /// Null when its chunks have not begun.
    Chunked* ChunkedOf(int acquisition);
    /// Appends a coded list; `made`: whether it could be coded. A thread that finds another writing hands its chunk
    /// over to that one and goes on, unless many wait already.
    static bool WriteChunk(Chunked& chunked, bool made, std::span<const char> coded);
    /// Writes the chunks handed over, with `mutex` held.
    static void WriteHanded(Chunked& chunked);

    void Run();
    /// Waits under the lock until `ready` holds: spinning on `changes` (taken while the lock is held) for a moment,
    /// then asleep.
    template <typename Ready>
    void Await(std::unique_lock<std::mutex>& lock, const std::atomic<uint32_t>& changes, Ready&& ready);
    /// Applies `decode` to the file's bytes, mapped where it can be, so that only the pages that it reads are read.
    template <typename Decoded>
    Decoded Decode(int acquisition, Decoded unreadable, const std::function<Decoded(const QByteArray& bytes)>& decode);

    const std::function<QString(int)> m_pathOf;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    std::map<int, Outcome> m_outcomes;
    std::map<int, std::unique_ptr<Chunked>> m_chunked;
    bool m_stopping = false;
    std::atomic<uint32_t> m_handed{0};   ///< writes handed over, and the stop
    std::atomic<uint32_t> m_written{0};  ///< writes done
    std::thread m_writer;                ///< started with the first write
};

}  // namespace ev
