#include "apicore/analysers/common/record_files.h"

#include <QFile>
#include <QtEndian>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/common/spin_wait.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/base/spill_files.h"

namespace ev {
namespace {

/// A file of fewer records than this is coded whole into memory, which takes about as long as the system takes to make
/// a new file: the file is made on a thread of the pool meanwhile, and its bytes go to it at once.
constexpr size_t kRecordsCodedAside = 32'768;
/// Coded chunks handed over to the thread writing a file in chunks beyond which a thread waits to write them itself.
constexpr size_t kChunkBytesHandedAtMost = size_t{4} << 20;

size_t RecordCount(const SlotRecords& bySlot) {
    size_t records = 0;
    for (size_t slot = 0; slot < bySlot.SlotCount(); ++slot) {
        records += bySlot.Of(slot).size();
    }
    return records;
}

/// The file as `WriteSpill` makes it, whole or not at all; what is left of it after a failure is for the caller to
/// remove.
bool WriteSpillFile(const QString& path, const SlotRecords& bySlot) {
    const auto produce = [&](const FilePieceWriter& write) { return WriteSpill(bySlot, write); };
    if (RecordCount(bySlot) >= kRecordsCodedAside) {
        return WriteFileWithRetry(path, produce);
    }
    // Kept from file to file by the writer's thread.
    thread_local std::vector<char> coded;
    coded.clear();
    bool whole = false;
    QFile file(path);
    bool opened = false;
    WorkPool::Shared().ForEach(
        1, [&](size_t) { opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); },
        [&] {
            whole = produce([](std::span<const char> piece) {
                coded.insert(coded.end(), piece.begin(), piece.end());
                return true;
            });
        });
    if (!whole) {
        return false;
    }
    const auto size = static_cast<qint64>(coded.size());
    if (opened && file.write(coded.data(), size) == size && file.size() == size) {
        return true;
    }
    // A file that could not be made at once, or was not written whole, is written again as the other files are.
    file.close();
    return WriteFileWithRetry(path, QByteArray::fromRawData(coded.data(), static_cast<int>(size)));
}

}  // namespace

RecordFiles::RecordFiles(std::function<QString(int)> pathOf) : m_pathOf(std::move(pathOf)) {}

RecordFiles::~RecordFiles() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_handed.fetch_add(1);
    }
    m_changed.notify_all();
    if (m_writer.joinable()) {
        m_writer.join();
    }
}

void RecordFiles::Write(int acquisition, SlotRecords bySlot) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({acquisition, std::move(bySlot)});
        m_handed.fetch_add(1);
        ++m_outcomes[acquisition].pending;
        if (!m_writer.joinable()) {
            m_writer = std::thread(&RecordFiles::Run, this);
        }
    }
    m_changed.notify_all();
}

bool RecordFiles::BeginChunks(int acquisition, int groupCount) {
    auto chunked = std::make_unique<Chunked>();
    chunked->file.setFileName(m_pathOf(acquisition));
    std::vector<char> head;
    PutChunkedSpillHead(groupCount, 0, head);
    if (!chunked->file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        chunked->file.write(head.data(), std::ssize(head)) != std::ssize(head)) {
        chunked->file.close();
        QFile::remove(chunked->file.fileName());
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_chunked[acquisition] = std::move(chunked);
    return true;
}

RecordFiles::Chunked* RecordFiles::ChunkedOf(int acquisition) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_chunked.find(acquisition);
    return found == m_chunked.end() ? nullptr : found->second.get();
}

bool RecordFiles::AppendChunk(int acquisition, ItemRef item, uint32_t place, std::span<const EVAcqRecord> records) {
    Chunked* const chunked = ChunkedOf(acquisition);
    if (chunked == nullptr) {
        return false;
    }
    if (records.empty()) {
        return true;
    }
    // Coded beside the other threads' chunks, and written one at a time.
    thread_local std::vector<char> coded;
    coded.clear();
    const bool made = CodeSpillChunk(item, place, records, coded);
    return WriteChunk(*chunked, made, coded);
}

bool RecordFiles::AppendCoded(int acquisition, std::span<const char> coded) {
    Chunked* const chunked = ChunkedOf(acquisition);
    return chunked != nullptr && WriteChunk(*chunked, !coded.empty(), coded);
}

bool RecordFiles::WriteChunk(Chunked& chunked, bool made, std::span<const char> coded) {
    if (!made) {
        chunked.whole = false;
        return false;
    }
    bool many = false;
    {
        const std::lock_guard lock(chunked.handing);
        chunked.handed.insert(chunked.handed.end(), coded.begin(), coded.end());
        ++chunked.handedLists;
        many = chunked.handed.size() >= kChunkBytesHandedAtMost;
    }
    // The walk's threads come here between their legs: one writes what the others hand over, in one write, while
    // they walk on. Beyond a bound a thread waits to write, so that the chunks waiting stay few.
    std::unique_lock lock(chunked.mutex, std::defer_lock);
    if (many) {
        lock.lock();
    } else if (!lock.try_lock()) {
        // The thread that holds it looks for chunks handed over once it has let go.
        return chunked.whole;
    }
    while (true) {
        WriteHanded(chunked);
        lock.unlock();
        {
            const std::lock_guard handing(chunked.handing);
            if (chunked.handed.empty()) {
                break;
            }
        }
        if (!lock.try_lock()) {
            break;
        }
    }
    return chunked.whole;
}

void RecordFiles::WriteHanded(Chunked& chunked) {
    uint32_t lists = 0;
    {
        const std::lock_guard handing(chunked.handing);
        chunked.writing.clear();
        chunked.writing.swap(chunked.handed);
        lists = std::exchange(chunked.handedLists, 0);
    }
    if (lists == 0) {
        return;
    }
    const bool whole =
        chunked.whole && chunked.lists <= UINT32_MAX - lists &&
        chunked.file.write(chunked.writing.data(), std::ssize(chunked.writing)) == std::ssize(chunked.writing);
    chunked.whole = whole;
    chunked.lists += whole ? lists : 0;
}

bool RecordFiles::EndChunks(int acquisition) {
    std::unique_ptr<Chunked> chunked;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_chunked.find(acquisition);
        if (found == m_chunked.end()) {
            return false;
        }
        chunked = std::move(found->second);
        m_chunked.erase(found);
    }
    {
        // Whatever is still handed over goes before the count of lists.
        const std::lock_guard writing(chunked->mutex);
        WriteHanded(*chunked);
    }
    const uint32_t lists = qToLittleEndian(chunked->lists);
    bool whole = chunked->whole && chunked->file.seek(static_cast<qint64>(ChunkedSpillListCountAt())) &&
                 chunked->file.write(reinterpret_cast<const char*>(&lists), sizeof lists) == sizeof lists;
    chunked->file.close();
    whole = whole && chunked->file.error() == QFileDevice::NoError;
    if (!whole) {
        // What is left of it would be taken for a damaged file.
        QFile::remove(chunked->file.fileName());
    }
    const std::lock_guard lock(m_mutex);
    // A write of it still handed over settles it instead.
    if (const auto outcome = m_outcomes.find(acquisition);
        outcome == m_outcomes.end() || outcome->second.pending == 0) {
        if (whole) {
            m_outcomes.erase(acquisition);
        } else {
            m_outcomes[acquisition] = {.pending = 0, .whole = false};
        }
    }
    return whole;
}

template <typename Ready>
void RecordFiles::Await(std::unique_lock<std::mutex>& lock, const std::atomic<uint32_t>& changes, Ready&& ready) {
    const auto deadline = std::chrono::steady_clock::now() + kHandOffSpin;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            m_changed.wait(lock, ready);
            return;
        }
        const uint32_t seen = changes.load();
        lock.unlock();
        SpinUntil([&] { return changes.load(std::memory_order_relaxed) != seen; }, deadline);
        lock.lock();
    }
}

void RecordFiles::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        Await(lock, m_handed, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;
        }
        // Left in the queue while it is written, so that its records stay referenced by it alone.
        const Job& job = m_queue.front();
        const QString path = m_pathOf(job.acquisition);
        lock.unlock();
        const bool whole = WriteSpillFile(path, job.bySlot);
        if (!whole) {
            // What is left of it would be taken for a damaged file.
            QFile::remove(path);
        }
        lock.lock();
        const auto outcome = m_outcomes.find(job.acquisition);
        outcome->second.whole = whole;
        if (--outcome->second.pending == 0 && whole) {
            m_outcomes.erase(outcome);
        }
        m_queue.pop_front();
        m_written.fetch_add(1);
        m_changed.notify_all();
    }
}

bool RecordFiles::Wait(int acquisition) {
    std::unique_lock lock(m_mutex);
    Await(lock, m_written, [&] {
        const auto outcome = m_outcomes.find(acquisition);
        return outcome == m_outcomes.end() || outcome->second.pending == 0;
    });
    const auto outcome = m_outcomes.find(acquisition);
    return outcome == m_outcomes.end() || outcome->second.whole;
}

std::optional<bool> RecordFiles::Written(int acquisition) {
    const std::lock_guard lock(m_mutex);
    const auto outcome = m_outcomes.find(acquisition);
    if (outcome == m_outcomes.end()) {
        return true;
    }
    return outcome->second.pending == 0 ? std::optional(outcome->second.whole) : std::nullopt;
}

void RecordFiles::WaitAll() {
    std::unique_lock lock(m_mutex);
    Await(lock, m_written, [this] { return m_queue.empty(); });
}

template <typename Decoded>
Decoded RecordFiles::Decode(int acquisition, Decoded unreadable,
                            const std::function<Decoded(const QByteArray& bytes)>& decode) {
    Wait(acquisition);
    QFile file(m_pathOf(acquisition));
    const bool mappable = file.open(QIODevice::ReadOnly) && file.size() > 0 && file.size() < INT32_MAX;
    QByteArray bytes;
    if (const uchar* mapped = mappable ? file.map(0, file.size()) : nullptr) {
        bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<int>(file.size()));
    } else if (!ReadFileWithRetry(file.fileName(), bytes)) {
        return unreadable;
    }
    return decode(bytes);
}

std::optional<Records> RecordFiles::ReadItem(int acquisition, ItemRef item, int groupCount) {
    return Decode<std::optional<Records>>(acquisition, Records(), [&](const QByteArray& bytes) {
        return DecodeSpill(bytes, groupCount, item, acquisition);
    });
}

bool RecordFiles::ReadItemInBlocks(int acquisition, ItemRef item, int groupCount,
                                   const std::function<void(std::span<const EVAcqRecord>)>& take) {
    return Decode<bool>(acquisition, true, [&](const QByteArray& bytes) {
        return DecodeSpillInBlocks(bytes, groupCount, item, acquisition, take);
    });
}

std::optional<FrameRecords> RecordFiles::ReadAll(int acquisition, int groupCount) {
    return Decode<std::optional<FrameRecords>>(acquisition, std::nullopt, [&](const QByteArray& bytes) {
        return DecodeSpillFrame(bytes, groupCount, acquisition);
    });
}

QByteArray RecordFiles::ReadImages(int acquisition, int groupCount) {
    Wait(acquisition);
    const QString path = m_pathOf(acquisition);
    QByteArray bytes;
    if (!QFile::exists(path) || !ReadFileWithRetry(path, bytes)) {
        return {};
    }
    if (!IsCompactSpill(bytes)) {
        return bytes;
    }
    const std::optional<FrameRecords> records = DecodeSpillFrame(bytes, groupCount, acquisition);
    return records ? EncodeSpill(*records, groupCount) : QByteArray();
}

std::vector<int> RecordFiles::Unwritten() {
    const std::lock_guard lock(m_mutex);
    std::vector<int> unwritten;
    for (const auto& [acquisition, outcome] : m_outcomes) {
        if (outcome.pending == 0 && !outcome.whole) {
            unwritten.push_back(acquisition);
        }
    }
    return unwritten;
}

void RecordFiles::Forget(int first) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_outcomes, [&](const auto& each) { return each.first >= first && each.second.pending == 0; });
}

}  // namespace ev
