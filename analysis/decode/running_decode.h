#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class ReportTransport;
class WFM_LIST;

/// The turn of one decode. The callbacks that a plug-in is given carry no context, and a plug-in has one result at a
/// time, so decodes take turns process-wide: the constructor waits for the turn and the destructor ends it, on any
/// thread, so that a report left to come (`kOvInfoReportAfter`) is written within the turn of its decode.
class RunningDecode {
public:
    /// `wave` must not be empty. With `letGo`, which is `wave`, for a plug-in that reads in order and a wave that
    /// nothing reads after the decode, the entries before the one last answered with go a block at a time. With
    /// `onThreads`, for a plug-in that reads on several threads at once (`kOvInfoReadsOnThreads`), each thread reads
    /// with a place of its own, and a block goes once no reading can ask for it again.
    RunningDecode(const WFM_LIST& wave, int64_t psPerSample, ReportTransport& report, WFM_LIST* letGo = nullptr,
                  bool onThreads = false);
    ~RunningDecode();
    RunningDecode(const RunningDecode&) = delete;
    RunningDecode& operator=(const RunningDecode&) = delete;

    /// Waits for the blocks let go of to be freed, once nothing reads the wave any more.
    void EndReadings();

    // The host callbacks of `_PLUGINCFG`.
    static int64_t SampleAccess(int64_t position, uint8_t* out);
    static int NoDataCheck();
    static uint8_t LineSink(const char* bytes, int length);

private:
    /// Where a reading stands.
    struct Cursor {
        size_t nextIndex = 0;         ///< plug-ins nearly always ask for the entry after the last one they got
        uint64_t nextTime = 0;        ///< of entry `nextIndex`, while it is below the count
        int64_t nextPosition = -1;    ///< told for entry `nextIndex`, while a plug-in can name it; else -1
        size_t nextLetGo = SIZE_MAX;  ///< the entry given from which the blocks before it may go
    };
    /// The reading of one thread, when several read at once.
    struct Reading;

    int64_t Read(Cursor& cursor, int64_t position, uint8_t* out);
    /// The answer for any position.
    [[gnu::noinline]] int64_t Find(Cursor& cursor, int64_t position, uint8_t* out);
    /// Gives entry `index`, and the position of the one after it at `followingTime`: `next`, or all ones for none.
    int64_t Give(Cursor& cursor, size_t index, uint64_t followingTime, uint64_t next, uint8_t* out);
    /// `timePs / m_psPerSample`.
    uint64_t SamplesIn(uint64_t timePs) const;
    /// Lets go of the blocks of entries that are done with, now that `cursor` gives entry `index` of a later block.
    [[gnu::noinline]] void LetGoBefore(Cursor& cursor, size_t index);

    /// The calling thread's reading, begun on its first call or after it ended the last.
    int64_t ReadOnThread(int64_t position, uint8_t* out);
    /// The entry in force at `sampleEnd` for a reading on a thread, and the time of the one after it, while both are
    /// held; else false.
    bool FindOnThread(uint64_t sampleEnd, size_t& index, uint64_t& followingTime);
    /// Lets go of the pieces from `fromPiece` to before `toPiece` that every reading has passed and none can ask for
    /// again; `m_readingsMutex` is held.
    void LetGoOfPassedPieces(size_t fromPiece, size_t toPiece);

    /// Entries let go of together when several threads read: a reading's part of the list is not a whole number of
    /// blocks, and what it has passed of its block would otherwise be held twice, by the list and by the plug-in.
    static constexpr size_t kPieceEntries = size_t{1} << 14;

    /// Holds the turn from the constructor to the destructor, which may run on another thread.
    struct Turn {
        Turn();
        ~Turn();
    } m_turn;
    const WFM_LIST& m_wave;
    ReportTransport& m_report;
    uint64_t m_psPerSample;
    uint64_t m_periodInverse;  ///< UINT64_MAX / m_psPerSample, the period's inverse in 64 fractional bits
    int64_t m_lastPosition;
    size_t m_count;
    Cursor m_cursor;  ///< of the one reading, where there are not several
    WFM_LIST* m_letGo;
    const bool m_onThreads;
    const uint64_t m_serial;  ///< tells this decode from earlier ones at the same address
    /// Of the readings on threads: each one's place, and which blocks are gone.
    std::mutex m_readingsMutex;
    std::vector<std::unique_ptr<Reading>> m_readings;
    std::vector<uint64_t> m_pieceStarts;  ///< the time of each piece's first entry, when pieces go out of order
    std::vector<bool> m_pieceGone;
    std::vector<uint32_t> m_piecesLeft;  ///< of each block, which goes whole once none is left
    /// Frees the blocks let go of on a thread of its own, from the first: giving a block's pages back costs the
    /// system a while, which the plug-in's reading would wait for.
    class BlockFreer;
    std::unique_ptr<BlockFreer> m_freer;
};
