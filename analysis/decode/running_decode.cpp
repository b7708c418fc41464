#include "analysis/decode/running_decode.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <semaphore>
#include <thread>

#include <QtEndian>

#include "analysis/decode/report_transport.h"
#include "common/decode/chunked_list.h"
#include "common/decode/plugin_interface.h"
#include "common/decode/wfm_list.h"

namespace {

/// Released by whichever thread ends a decode's turn, which need not be the one that took it.
std::binary_semaphore turnFree{1};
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

    void Free(WFM_LIST::Blocks blocks) { Hand({std::move(blocks), {}}); }
    /// Gives back the pages of entries that are not to be read again, in a block that stays for now.
    void GiveBack(WFM_LIST::EntryRoom entries) { Hand({{}, entries}); }

private:
    struct Job {
        WFM_LIST::Blocks blocks;
        WFM_LIST::EntryRoom entries;
    };

    void Hand(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(job));
        }
        m_changed.notify_one();
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
            if (m_waiting.empty()) {
                return;
            }
            Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            GiveBackPages(job.entries.timesPs.data(), job.entries.timesPs.size_bytes());
            GiveBackPages(job.entries.words.data(), job.entries.words.size_bytes());
            job.blocks.GiveBack();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_waiting;
    bool m_ending = false;
    std::thread m_thread;  ///< last: it runs on the members above
};

namespace {

/// The reading of this thread, when several read at once, and the decode that it is of.
struct ThreadsReading {
    uint64_t serial = 0;
    void* reading = nullptr;
};
thread_local ThreadsReading thisThread;
std::atomic<uint64_t> lastSerial = 0;

}  // namespace

struct RunningDecode::Reading : Cursor {
    size_t start = 0;  ///< the first entry given
    size_t given = 0;  ///< the first entry given in the block where it stands
    bool begun = false;
    bool ended = false;
};

RunningDecode::RunningDecode(const WFM_LIST& wave, int64_t psPerSample, ReportTransport& report, WFM_LIST* letGo,
                             bool onThreads)
    : m_wave(wave),
      m_report(report),
      m_psPerSample(uint64_t(psPerSample)),
      m_periodInverse(UINT64_MAX / m_psPerSample),
      m_lastPosition(int64_t(std::min<uint64_t>(wave.LastTime() / m_psPerSample, INT64_MAX))),
      m_count(wave.Count()),
      m_letGo(letGo == &wave ? letGo : nullptr),
      m_onThreads(onThreads),
      m_serial(++lastSerial) {
    m_cursor.nextTime = m_count > 0 ? wave.TimeAt(0) : 0;
    m_cursor.nextLetGo = m_letGo != nullptr ? WFM_LIST::kEntriesABlock : SIZE_MAX;
    const uint64_t first = m_count > 0 ? SamplesIn(m_cursor.nextTime) : UINT64_MAX;
    m_cursor.nextPosition = first <= uint64_t(m_lastPosition) ? int64_t(first) : -1;
    if (m_onThreads && m_letGo != nullptr) {
        static_assert(WFM_LIST::kEntriesABlock % kPieceEntries == 0);
        // Pieces go out of order, so an entry is looked for in its piece, known by the piece's first time.
        const size_t pieces = (m_count + kPieceEntries - 1) / kPieceEntries;
        m_pieceStarts.reserve(pieces);
        for (size_t piece = 0; piece < pieces; ++piece) {
            m_pieceStarts.push_back(wave.TimeAt(piece * kPieceEntries));
        }
        m_pieceGone.assign(pieces, false);
        m_piecesLeft.assign((m_count + WFM_LIST::kEntriesABlock - 1) / WFM_LIST::kEntriesABlock,
                            uint32_t(WFM_LIST::kEntriesABlock / kPieceEntries));
    }
    current = this;
}

RunningDecode::Turn::Turn() {
    turnFree.acquire();
}

RunningDecode::Turn::~Turn() {
    turnFree.release();
}

RunningDecode::~RunningDecode() {
    current = nullptr;
    // The blocks let go of are freed before the turn ends.
    m_freer.reset();
}

void RunningDecode::EndReadings() {
    m_freer.reset();
}

int64_t RunningDecode::SampleAccess(int64_t position, uint8_t* out) {
    RunningDecode* decode = current;
    if (decode == nullptr) {
        return -1;
    }
    return decode->m_onThreads ? decode->ReadOnThread(position, out) : decode->Read(decode->m_cursor, position, out);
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

inline int64_t RunningDecode::Read(Cursor& cursor, int64_t position, uint8_t* out) {
    // A walk asks for the position that it was told last. That entry is in force there unless the one after it lies
    // within the same sample, which the position of the one after it tells, and which the answer needs anyway.
    if (position == cursor.nextPosition && position >= 0) {
        const size_t index = cursor.nextIndex;
        const bool last = index + 1 == m_count;
        const uint64_t followingTime = last ? 0 : m_wave.TimeAt(index + 1);
        const uint64_t next = last ? UINT64_MAX : SamplesIn(followingTime);
        if (next > uint64_t(position)) {
            return Give(cursor, index, followingTime, next, out);
        }
    }
    return Find(cursor, position, out);
}

int64_t RunningDecode::Find(Cursor& cursor, int64_t position, uint8_t* out) {
    if (position < 0 || position > m_lastPosition) {
        std::memset(out, 0, kOvSampleBytes);
        return -1;
    }

    // The span of the last position may reach past the largest time; those below the period's inverse end within it.
    const uint64_t sampleEnd =
        uint64_t(position) < m_periodInverse ? (uint64_t(position) + 1) * m_psPerSample - 1 : UINT64_MAX;
    size_t index = cursor.nextIndex;
    const bool inParts = m_onThreads && m_letGo != nullptr;
    // Where the entries before it are let go of, the last of those is found for a position that lies before the first
    // one held, and its levels are gone.
    const size_t firstKept = m_letGo != nullptr && !inParts ? m_wave.FirstKept() : 0;
    if (firstKept > 0 && (firstKept == m_count || m_wave.TimeAt(firstKept) > sampleEnd)) {
        std::memset(out, 0, kOvSampleBytes);
        return -1;
    }
    // Of the entry after the one found, while there is one.
    uint64_t followingTime = 0;
    const bool expected = index < m_count && cursor.nextTime <= sampleEnd &&
                          (index + 1 == m_count || (followingTime = m_wave.TimeAt(index + 1)) > sampleEnd);
    if (!expected) {
        if (inParts) {
            if (!FindOnThread(sampleEnd, index, followingTime)) {
                std::memset(out, 0, kOvSampleBytes);
                return -1;
            }
        } else {
            index = m_wave.IndexAt(sampleEnd);
            followingTime = index + 1 < m_count ? m_wave.TimeAt(index + 1) : 0;
        }
    }
    return Give(cursor, index, followingTime, index + 1 < m_count ? SamplesIn(followingTime) : UINT64_MAX, out);
}

inline int64_t RunningDecode::Give(Cursor& cursor, size_t index, uint64_t followingTime, uint64_t next, uint8_t* out) {
    const uint16_t word = m_wave.WordAt(index);
    // A change beyond the largest position that a plug-in can name is beyond its reach, as if the list ended before.
    const int64_t answer = next <= uint64_t(m_lastPosition) ? int64_t(next) : -1;
    if (index >= cursor.nextLetGo) [[unlikely]] {
        LetGoBefore(cursor, index);
    }
    cursor.nextIndex = index + 1;
    cursor.nextTime = followingTime;
    cursor.nextPosition = answer;
    // Written last: a store through the caller's bytes could be to anything, and the list would be read again.
    std::memset(out, 0, kOvSampleBytes);
    qToLittleEndian(word, out);
    return answer;
}

void RunningDecode::LetGoBefore(Cursor& cursor, size_t index) {
    if (m_onThreads) {
        cursor.nextLetGo = (index / kPieceEntries + 1) * kPieceEntries;
        auto& reading = static_cast<Reading&>(cursor);
        const std::lock_guard lock(m_readingsMutex);
        // What it passed may go now; once it has begun, what no reading could be known to need while it had not.
        const size_t from = reading.begun ? reading.given / kPieceEntries : 0;
        const size_t to = reading.begun ? index / kPieceEntries : m_pieceGone.size();
        if (!reading.begun) {
            reading.begun = true;
            reading.start = index;
        }
        reading.given = index;
        LetGoOfPassedPieces(from, to);
        return;
    }
    cursor.nextLetGo = (index / WFM_LIST::kEntriesABlock + 1) * WFM_LIST::kEntriesABlock;
    // The plug-in asks for nothing before this entry again.
    if (!m_freer) {
        m_freer = std::make_unique<BlockFreer>();
    }
    m_freer->Free(m_letGo->TakeBlocksBefore(index));
}

int64_t RunningDecode::ReadOnThread(int64_t position, uint8_t* out) {
    auto* reading = thisThread.serial == m_serial ? static_cast<Reading*>(thisThread.reading) : nullptr;
    if (position < 0) {
        // The thread's reading ends.
        if (reading != nullptr) {
            const std::lock_guard lock(m_readingsMutex);
            reading->ended = true;
            if (reading->begun) {
                reading->given = std::max(reading->given, reading->nextIndex - 1);
            }
            thisThread.reading = nullptr;
            if (m_letGo != nullptr) {
                LetGoOfPassedPieces(0, m_pieceGone.size());
            }
        }
        std::memset(out, 0, kOvSampleBytes);
        return -1;
    }
    if (reading == nullptr) {
        const std::lock_guard lock(m_readingsMutex);
        reading = m_readings.emplace_back(std::make_unique<Reading>()).get();
        // Nothing is known of where it begins: its first answer is looked for, and registers it where blocks go.
        reading->nextIndex = m_count;
        reading->nextLetGo = m_letGo != nullptr ? 0 : SIZE_MAX;
        thisThread = {m_serial, reading};
    }
    return Read(*reading, position, out);
}

bool RunningDecode::FindOnThread(uint64_t sampleEnd, size_t& index, uint64_t& followingTime) {
    const std::lock_guard lock(m_readingsMutex);
    const auto after = std::ranges::upper_bound(m_pieceStarts, sampleEnd);
    const auto piece = size_t(std::max<ptrdiff_t>(0, after - m_pieceStarts.begin() - 1));
    if (piece >= m_pieceGone.size() || m_pieceGone[piece]) {
        return false;
    }
    size_t low = piece * kPieceEntries;
    size_t high = std::min(m_count, low + kPieceEntries);
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (m_wave.TimeAt(middle) <= sampleEnd ? low : high) = middle;
    }
    index = low;
    followingTime = 0;
    if (index + 1 < m_count) {
        if (m_pieceGone[(index + 1) / kPieceEntries]) {
            return false;
        }
        followingTime = m_wave.TimeAt(index + 1);
    }
    return true;
}

void RunningDecode::LetGoOfPassedPieces(size_t fromPiece, size_t toPiece) {
    // What each reading has passed, from its first entry to where it stands, and up to where it may yet look: the
    // entry at which the reading that begins next after it began and the one after that, whose time tells where the
    // next change is, and at least the first two of the piece after its own.
    struct Passed {
        size_t start;
        size_t given;
        bool ended;
        size_t reach = 0;
    };
    std::vector<Passed> passed;
    passed.reserve(m_readings.size());
    for (const std::unique_ptr<Reading>& reading : m_readings) {
        if (reading->begun) {
            passed.push_back({reading->start, reading->given, reading->ended});
        } else if (!reading->ended) {
            // It may begin anywhere that no reading has passed yet.
            return;
        }
    }
    std::ranges::sort(passed, {}, &Passed::start);
    for (Passed& each : passed) {
        const auto later = std::ranges::upper_bound(passed, each.start, {}, &Passed::start);
        each.reach = std::max(later != passed.end() ? later->start + 1 : SIZE_MAX,
                              (each.given / kPieceEntries + 1) * kPieceEntries + 1);
    }
    for (size_t piece = fromPiece; piece < std::min(toPiece, m_pieceGone.size()); ++piece) {
        const size_t first = piece * kPieceEntries;
        // The entry after the piece, which a reading has been given once it passed the piece whole.
        const size_t beyond = first + kPieceEntries;
        if (beyond >= m_count) {
            break;
        }
        if (m_pieceGone[piece]) {
            continue;
        }
        size_t covered = first;
        for (const Passed& each : passed) {
            if (each.start > covered) {
                break;
            }
            covered = std::max(covered, each.given + 1);
        }
        const bool asked = std::ranges::any_of(
            passed, [&](const Passed& each) { return !each.ended && each.given < beyond && each.reach >= first; });
        if (covered <= beyond || asked) {
            continue;
        }
        m_pieceGone[piece] = true;
        if (!m_freer) {
            m_freer = std::make_unique<BlockFreer>();
        }
        // A block goes whole once all its pieces are gone; till then the pages of each piece go as it does.
        const size_t block = first / WFM_LIST::kEntriesABlock;
        if (--m_piecesLeft[block] == 0) {
            m_freer->Free(m_letGo->TakeBlock(block));
        } else {
            m_freer->GiveBack(m_letGo->Room(first, kPieceEntries));
        }
    }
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
