#include "analysis/decode/report_transport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include "common/decode/plugin_interface.h"
#include "platform/shared_memory.h"

namespace {

/// Once a report has gone to its file, the rest follows in pieces of this size, of which this many wait at most.
constexpr int kPieceBytes = 256 << 10;
constexpr size_t kMostWaitingPieces = 2;

QString NewFileName() {
    static std::atomic<uint64_t> counter = 0;
    return QString("Temp%1%2.tmp").arg(QCoreApplication::applicationPid()).arg(counter++);
}

}  // namespace

/// Writes pieces of text to a file, in the order given, on a thread of its own; the file is its alone while it lives.
class ReportTransport::FileWriter {
public:
    explicit FileWriter(QFile& file) : m_file(file), m_thread([this] { Run(); }) {}
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Pieces not yet written are dropped.
    ~FileWriter() {
        {
            const std::lock_guard lock(m_mutex);
            m_ending = true;
            m_waiting.clear();
        }
        m_changed.notify_all();
        m_thread.join();
    }

    /// Queues `piece` after those before it, waiting while too many wait, and gives back an empty piece to fill.
    QByteArray Queue(QByteArray piece) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.size() < kMostWaitingPieces; });
        m_waiting.push_back(std::move(piece));
        QByteArray next;
        if (!m_spare.isNull()) {
            next = std::exchange(m_spare, QByteArray());
        }
        lock.unlock();
        m_changed.notify_all();
        if (next.isNull()) {
            next.reserve(kPieceBytes + kPieceBytes / 4);
        }
        return next;
    }

    /// Waits until every piece queued is written; false when any of them could not be.
    bool Finish() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
        return !m_failed;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
            if (m_ending) {
                return;
            }
            QByteArray piece = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_writing = true;
            lock.unlock();
            m_changed.notify_all();
            const bool written = !m_failed && m_file.write(piece) == piece.size();
            // Its room is kept for a later piece: reserved room stays when the piece is emptied.
            piece.resize(0);
            lock.lock();
            m_failed = m_failed || !written;
            m_writing = false;
            if (m_spare.isNull() && piece.capacity() >= kPieceBytes) {
                m_spare = std::move(piece);
            }
            m_changed.notify_all();
        }
    }

    QFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_waiting;
    QByteArray m_spare;
    bool m_writing = false;
    bool m_failed = false;
    bool m_ending = false;
    std::thread m_thread;  ///< last: it runs on the members above
};

ReportTransport::ReportTransport(const QString& tempFolder, int inMemoryBytes)
    : m_tempFolder(tempFolder), m_inMemoryBytes(inMemoryBytes) {}

ReportTransport::~ReportTransport() {
    Clear();
}

void ReportTransport::AppendToFile(std::string_view bytes) {
    m_pending.append(bytes.data(), int(bytes.size()));
    if (m_pending.size() > (m_writer ? kPieceBytes : m_inMemoryBytes))
        Flush();
}

void ReportTransport::FinishFile() {
    m_pending.append('\0');
    if (m_writer)
        Flush();
}

void ReportTransport::Flush() {
    if (!m_file.isOpen() && !m_writeFailed) {
        // Names of two processes can coincide (12 and 34, 123 and 4), so an existing file is never taken over.
        const QDir folder(m_tempFolder);
        folder.mkpath(".");
        do {
            m_file.setFileName(folder.absoluteFilePath(NewFileName()));
        } while (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered) && m_file.exists());
    }
    if (!m_file.isOpen()) {
        m_writeFailed = true;
        m_pending.clear();
        return;
    }
    if (!m_writer)
        m_writer = std::make_unique<FileWriter>(m_file);
    m_pending = m_writer->Queue(std::move(m_pending));
}

std::string_view ReportTransport::MapFile() {
    // Most reports never reach the file.
    if (!m_writer && !m_writeFailed)
        return {m_pending.constData(), size_t(m_pending.size())};
    if (!m_pending.isEmpty())
        Flush();
    if (m_writer && !m_writer->Finish())
        m_writeFailed = true;
    if (!m_file.isOpen() || m_writeFailed)
        return {};
    const qint64 size = m_file.size();
    const uchar* text = m_file.map(0, size, QFileDevice::MapPrivateOption);
    m_mapped = text ? std::string_view(reinterpret_cast<const char*>(text), size_t(size)) : std::string_view();
    return m_mapped;
}

void ReportTransport::LetReadPagesGo() {
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    if (m_mapped.empty() || page == 0 || (page & (page - 1)) != 0)
        return;
    // Nothing writes to the mapping, so each page is the file's own and comes back from it unchanged when read: a long
    // report is otherwise held in the process as well as in the system's cache of the file, from one decode to the
    // next, beside the next one's.
    const auto start = reinterpret_cast<uintptr_t>(m_mapped.data());
    const uintptr_t end = (start + m_mapped.size() + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(start & ~(page - 1)), end - (start & ~(page - 1)), MADV_DONTNEED);
}

QString ReportTransport::NewMappingName(const QString& pluginFileName, bool published) {
    // The name is machine-wide, hence the random part.
    const QString name = QString::asprintf("TMP%08X_", QRandomGenerator::global()->generate()) + pluginFileName;
    m_mappingName = name.left(sizeof(_PLUGINCFG::mappingName) - 1).toLatin1();
    m_published = published;
    return QString::fromLatin1(m_mappingName);
}

std::string_view ReportTransport::TakeSharedMemory() {
    if (std::optional<QByteArray> text = platform::TakeSharedMemory(m_mappingName))
        m_sharedText = *text;
    return {m_sharedText.constData(), size_t(m_sharedText.size())};
}

void ReportTransport::Clear() {
    m_mapped = {};
    m_writer.reset();
    if (m_file.isOpen())
        m_file.remove();
    m_pending.clear();
    m_writeFailed = false;
    // Removing a name that nothing was published under would only cost every decode a call into the system.
    if (!m_mappingName.isEmpty() && m_published)
        platform::RemoveSharedMemory(m_mappingName);
    m_mappingName.clear();
    m_sharedText.clear();
}
