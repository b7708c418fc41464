#include "analysis/decode/report_transport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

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

    /// After `Finish`: the places of the line ends in what was written, up to the first null, while they fit in 32
    /// bits.
    std::optional<ReportTransport::RowStarts> TakeRowStarts(size_t writtenBytes) {
        if (m_endsLost || writtenBytes != m_written) {
            return std::nullopt;
        }
        const size_t textBytes = m_nullSeen ? m_firstNull : m_written;
        // Each end but one at the text's last byte or beyond begins a row.
        size_t rows = m_endCount;
        while (rows > 0 && size_t{EndAt(rows - 1)} + 1 >= textBytes) {
            --rows;
        }
        // Each piece goes once it is copied: the index is then held twice over one piece at most.
        std::vector<uint32_t> starts;
        starts.reserve(rows);
        for (std::vector<uint32_t>& piece : m_ends) {
            for (size_t end = 0; end < piece.size() && starts.size() < rows; ++end) {
                starts.push_back(piece[end] + 1);
            }
            piece = {};
        }
        m_ends = {};
        m_endCount = 0;
        return ReportTransport::RowStarts{std::move(starts), textBytes};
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
            if (written) {
                FindEnds(piece);
            }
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

    /// The line ends of a piece just written, which is in this thread's cache: the rows are then not looked for in
    /// the file once it is whole.
    void FindEnds(const QByteArray& piece) {
        const size_t size = size_t(piece.size());
        if (m_endsLost || m_nullSeen || m_written + size + 1 > UINT32_MAX) {
            m_endsLost = m_endsLost || (!m_nullSeen && m_written + size + 1 > UINT32_MAX);
            m_written += size;
            return;
        }
        const char* const text = piece.constData();
        const void* const null = std::memchr(text, '\0', size);
        const size_t searched = null ? size_t(static_cast<const char*>(null) - text) : size;
        for (const char* at = text;
             (at = static_cast<const char*>(std::memchr(at, '\n', searched - size_t(at - text)))); ++at) {
            if (m_endCount % kEndsAPiece == 0) {
                m_ends.emplace_back().reserve(kEndsAPiece);
            }
            m_ends.back().push_back(uint32_t(m_written + size_t(at - text)));
            ++m_endCount;
        }
        if (null) {
            m_nullSeen = true;
            m_firstNull = m_written + searched;
        }
        m_written += size;
    }
    uint32_t EndAt(size_t index) const { return m_ends[index / kEndsAPiece][index % kEndsAPiece]; }

    /// The ends are kept in pieces, so that none is copied as they grow. Each piece is large enough to be a mapping of
    /// its own, whose pages the system gives as they are filled and takes back whole when the piece goes: in the heap
    /// of the writer's thread, a new one for each report, what a piece let go of could stay in the process.
    static constexpr size_t kEndsAPiece = size_t{1} << 23;

    QFile& m_file;
    std::vector<std::vector<uint32_t>> m_ends;
    size_t m_endCount = 0;
    size_t m_written = 0;
    bool m_nullSeen = false;
    size_t m_firstNull = 0;
    bool m_endsLost = false;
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

std::optional<ReportTransport::RowStarts> ReportTransport::TakeRowStarts() {
    if (!m_writer || m_writeFailed || m_mapped.empty()) {
        return std::nullopt;
    }
    return m_writer->TakeRowStarts(m_mapped.size());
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
