#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

class ReportTransport;
class WFM_LIST;

/// The turn of one decode. The callbacks that a plug-in is given carry no context, and a plug-in has one result at a
/// time, so decodes take turns process-wide: the constructor waits for the turn and the destructor ends it.
class RunningDecode {
public:
    /// `wave` must not be empty. With `letGo`, which is `wave`, for a plug-in that reads in order and a wave that
    /// nothing reads after the decode, the entries before the one last answered with go a block at a time.
    RunningDecode(const WFM_LIST& wave, int64_t psPerSample, ReportTransport& report, WFM_LIST* letGo = nullptr);
    ~RunningDecode();

    // The host callbacks of `_PLUGINCFG`.
    static int64_t SampleAccess(int64_t position, uint8_t* out);
    static int NoDataCheck();
    static uint8_t LineSink(const char* bytes, int length);

private:
    int64_t Read(int64_t position, uint8_t* out);
    /// The answer for any position.
    [[gnu::noinline]] int64_t Find(int64_t position, uint8_t* out);
    /// Gives entry `index`, and the position of the one after it at `followingTime`: `next`, or all ones for none.
    int64_t Give(size_t index, uint64_t followingTime, uint64_t next, uint8_t* out);
    /// `timePs / m_psPerSample`.
    uint64_t SamplesIn(uint64_t timePs) const;
    /// Lets go of the blocks of entries before `index`.
    [[gnu::noinline]] void LetGoBefore(size_t index);

    std::lock_guard<std::mutex> m_turn;
    const WFM_LIST& m_wave;
    ReportTransport& m_report;
    uint64_t m_psPerSample;
    uint64_t m_periodInverse;  ///< UINT64_MAX / m_psPerSample, the period's inverse in 64 fractional bits
    int64_t m_lastPosition;
    size_t m_count;
    size_t m_nextIndex = 0;  ///< plug-ins nearly always ask for the entry after the last one they got
    uint64_t m_nextTime;     ///< of entry `m_nextIndex`, while it is below `m_count`
    int64_t m_nextPosition;  ///< told for entry `m_nextIndex`, while a plug-in can name it; else -1
    WFM_LIST* m_letGo;
    size_t m_nextLetGo;  ///< the entry given from which the blocks before it go
    /// Frees the blocks let go of on a thread of its own, from the first: giving a block's pages back costs the
    /// system a while, which the plug-in's reading would wait for.
    class BlockFreer;
    std::unique_ptr<BlockFreer> m_freer;
};
