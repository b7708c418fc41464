#include "analysis/decode/running_decode.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <thread>

#include <QtEndian>

#include "analysis/decode/report_transport.h"
#include "common/decode/plugin_interface.h"
#include "common/decode/wfm_list.h"

namespace {

std::mutex turnMutex;
std::atomic<RunningDecode*> current = nullptr;

}  // namespace

class RunningDecode::BlockFreer {
public:
    BlockFreer() : m_thread([this] { Run(); }) {}
    BlockFreer(const BlockFreer&) = delete;
    BlockFreer& operator=(const BlockFreer&) = delete;
    /// Once every block handed over is freed.
    ~BlockFreer() {
        {
            const std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    void Free(WFM_LIST::Blocks blocks) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(blocks));
        }
        m_changed.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
            if (m_waiting.empty()) {
                return;
            }
            WFM_LIST::Blocks blocks = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            blocks.GiveBack();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<WFM_LIST::Blocks> m_waiting;
    bool m_ending = false;
    std::thread m_thread;  ///< last: it runs on the members above
};

RunningDecode::RunningDecode(const WFM_LIST& wave, int64_t psPerSample, ReportTransport& report, WFM_LIST* letGo)
    : m_turn(turnMutex),
      m_wave(wave),
      m_report(report),
      m_psPerSample(uint64_t(psPerSample)),
      m_periodInverse(UINT64_MAX / m_psPerSample),
      m_lastPosition(int64_t(std::min<uint64_t>(wave.LastTime() / m_psPerSample, INT64_MAX))),
      m_count(wave.Count()),
      m_nextTime(m_count > 0 ? wave.TimeAt(0) : 0),
      m_letGo(letGo == &wave ? letGo : nullptr),
      m_nextLetGo(m_letGo != nullptr ? WFM_LIST::kEntriesABlock : SIZE_MAX) {
    const uint64_t first = m_count > 0 ? SamplesIn(m_nextTime) : UINT64_MAX;
    m_nextPosition = first <= uint64_t(m_lastPosition) ? int64_t(first) : -1;
    current = this;
}

RunningDecode::~RunningDecode() {
    current = nullptr;
    // The blocks let go of are freed before the turn ends.
    m_freer.reset();
}

int64_t RunningDecode::SampleAccess(int64_t position, uint8_t* out) {
    RunningDecode* decode = current;
    return decode ? decode->Read(position, out) : -1;
}

int RunningDecode::NoDataCheck() {
    return current == nullptr;
}

uint8_t RunningDecode::LineSink(const char* bytes, int length) {
    if (RunningDecode* decode = current) {
        if (!bytes)
            decode->m_report.FinishFile();
        else if (length > 0)
            decode->m_report.AppendToFile({bytes, size_t(length)});
    }
    return 0;
}

inline int64_t RunningDecode::Read(int64_t position, uint8_t* out) {
    // A walk asks for the position that it was told last. That entry is in force there unless the one after it lies
    // within the same sample, which the position of the one after it tells, and which the answer needs anyway.
    if (position == m_nextPosition && position >= 0) {
        const size_t index = m_nextIndex;
        const bool last = index + 1 == m_count;
        const uint64_t followingTime = last ? 0 : m_wave.TimeAt(index + 1);
        const uint64_t next = last ? UINT64_MAX : SamplesIn(followingTime);
        if (next > uint64_t(position)) {
            return Give(index, followingTime, next, out);
        }
    }
    return Find(position, out);
}

int64_t RunningDecode::Find(int64_t position, uint8_t* out) {
    if (position < 0 || position > m_lastPosition) {
        std::memset(out, 0, kOvSampleBytes);
        return -1;
    }

    // The span of the last position may reach past the largest time; those below the period's inverse end within it.
    const uint64_t sampleEnd =
        uint64_t(position) < m_periodInverse ? (uint64_t(position) + 1) * m_psPerSample - 1 : UINT64_MAX;
    size_t index = m_nextIndex;
    // Where the entries before it are let go of, the last of those is found for a position that lies before the first
    // one held, and its levels are gone.
    const size_t firstKept = m_letGo != nullptr ? m_wave.FirstKept() : 0;
    if (firstKept > 0 && (firstKept == m_count || m_wave.TimeAt(firstKept) > sampleEnd)) {
        std::memset(out, 0, kOvSampleBytes);
        return -1;
    }
    // Of the entry after the one found, while there is one.
    uint64_t followingTime = 0;
    const bool expected = index < m_count && m_nextTime <= sampleEnd &&
                          (index + 1 == m_count || (followingTime = m_wave.TimeAt(index + 1)) > sampleEnd);
    if (!expected) {
        index = m_wave.IndexAt(sampleEnd);
        followingTime = index + 1 < m_count ? m_wave.TimeAt(index + 1) : 0;
    }
    return Give(index, followingTime, index + 1 < m_count ? SamplesIn(followingTime) : UINT64_MAX, out);
}

inline int64_t RunningDecode::Give(size_t index, uint64_t followingTime, uint64_t next, uint8_t* out) {
    const uint16_t word = m_wave.WordAt(index);
    // A change beyond the largest position that a plug-in can name is beyond its reach, as if the list ended before.
    const int64_t answer = next <= uint64_t(m_lastPosition) ? int64_t(next) : -1;
    if (index >= m_nextLetGo) [[unlikely]] {
        LetGoBefore(index);
    }
    m_nextIndex = index + 1;
    m_nextTime = followingTime;
    m_nextPosition = answer;
    // Written last: a store through the caller's bytes could be to anything, and the list would be read again.
    std::memset(out, 0, kOvSampleBytes);
    qToLittleEndian(word, out);
    return answer;
}

void RunningDecode::LetGoBefore(size_t index) {
    // The plug-in asks for nothing before this entry again.
    if (!m_freer) {
        m_freer = std::make_unique<BlockFreer>();
    }
    m_freer->Free(m_letGo->TakeBlocksBefore(index));
    m_nextLetGo = (index / WFM_LIST::kEntriesABlock + 1) * WFM_LIST::kEntriesABlock;
}

uint64_t RunningDecode::SamplesIn(uint64_t timePs) const {
    // A division would cost each change that a plug-in reads more than the rest of its reading. The high half of the
    // product with the period's inverse, rounded down, is the quotient or one below it.
    __extension__ using Wide = unsigned __int128;
    auto samples = static_cast<uint64_t>(static_cast<Wide>(timePs) * m_periodInverse >> 64);
    if (timePs - samples * m_psPerSample >= m_psPerSample)
        ++samples;
    return samples;
}
