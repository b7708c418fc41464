#include "app/subwindow/frame_spool.h"

#include <sys/stat.h>

#include <atomic>
#include <limits>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include "common/frame/wave_data_stream.h"
#include "common/io/block_deflater.h"
#include "common/io/block_inflater.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"
#include "common/settings/env_settings.h"

namespace {

/// zlib's fastest level: a run waits for each frame's file before its next cycle. Samples, which repeat a few codes for
/// long stretches, shrink at it to a fraction of their bytes, if to about twice what the project's own level gives.
constexpr int kSpoolLevel = 1;

}  // namespace

bool FrameSpool::Append(const WAVE_DATA& frame) {
    const QByteArray block = CompressWaveData(frame, kSpoolLevel);
    if (block.isEmpty()) {
        AddEntry();
        return false;
    }
    return AppendCompressed(block);
}

bool FrameSpool::WriteTempWaveFile(const QByteArray& bytes) {
    const QByteArray block = DeflateBlock(bytes, kSpoolLevel);
    if (block.isEmpty()) {
        AddEntry();
        return false;
    }
    return AppendCompressed(block);
}

/// A file that holds blocks of several entries, open for as long as one of them is kept.
struct FrameSpool::KeptFile {
    std::mutex mutex;
    QFile file;
    QString path;
    dev_t device = 0;
    ino_t inode = 0;

    /// Whether the name leads to this file, which it may not once another has been written in its place.
    bool IsAt(const QString& name) const {
        struct stat named {};
        return ::stat(QFile::encodeName(name).constData(), &named) == 0 && named.st_dev == device &&
               named.st_ino == inode;
    }

    /// Whether the file holds `size` bytes at `offset`, at least the word that tells a block's size.
    bool Holds(qint64 offset, qint64 size) {
        const std::scoped_lock lock(mutex);
        return offset >= 0 && size >= 4 && offset <= file.size() - size;
    }

    QByteArray Read(qint64 offset, qint64 size) {
        const std::scoped_lock lock(mutex);
        if (size <= 0 || size > std::numeric_limits<int>::max() || !file.seek(offset)) {
            return {};
        }
        QByteArray block = file.read(size);
        return block.size() == size ? block : QByteArray();
    }
};

bool FrameSpool::AppendCompressed(const QByteArray& block) {
    return WriteFileSafely(AddEntry(), block);
}

std::shared_ptr<FrameSpool::KeptFile> FrameSpool::Open(const QString& path) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_lastKept && m_lastKept->IsAt(path)) {
            return m_lastKept;
        }
    }
    auto kept = std::make_shared<KeptFile>();
    kept->file.setFileName(path);
    kept->path = path;
    struct stat opened {};
    // Unbuffered: bytes read ahead of a block would go stale once the log is cut and written again there.
    if (!OpenRegularFile(kept->file, QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        ::fstat(kept->file.handle(), &opened) != 0) {
        return nullptr;
    }
    kept->device = opened.st_dev;
    kept->inode = opened.st_ino;
    const std::scoped_lock lock(m_mutex);
    m_lastKept = kept;
    return kept;
}

bool FrameSpool::AppendKept(const QString& path, qint64 offset, qint64 size) {
    std::shared_ptr<KeptFile> kept = Open(path);
    if (!kept || !kept->Holds(offset, size)) {
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    m_entries.push_back({path, std::move(kept), offset, size});
    return true;
}

bool FrameSpool::KeepBeyond(const QString& path, qint64 offset) {
    bool keptAll = true;
    for (int index = 0; index < GetTempWaveFileCount(); ++index) {
        const std::optional<Entry> entry = EntryAt(index);
        if (!entry || !entry->kept || !entry->kept->IsAt(path) || entry->offset + entry->size <= offset) {
            continue;
        }
        const QByteArray block = entry->kept->Read(entry->offset, entry->size);
        const QString own = NewFilePath();
        // One that cannot be copied keeps reading where it is, for the caller leaves that part of the file.
        if (block.isEmpty() || !WriteFileSafely(own, block)) {
            keptAll = false;
            continue;
        }
        const std::scoped_lock lock(m_mutex);
        if (index >= std::ssize(m_entries)) {
            QFile::remove(own);
            break;
        }
        Entry& place = m_entries[size_t(index)];
        if (place.kept != entry->kept || place.offset != entry->offset) {
            // Removed or replaced meanwhile.
            QFile::remove(own);
            continue;
        }
        place = Entry{own, nullptr, 0, 0};
    }
    return keptAll;
}

qint64 FrameSpool::BytesAvailable() {
    return QStorageInfo(GetTempFolder()).bytesAvailable();
}

std::optional<WAVE_DATA> FrameSpool::Load(int index) const {
    const QByteArray bytes = ReadTempWaveFile(index);
    if (bytes.isEmpty())
        return std::nullopt;
    CompressedDataStream stream(bytes);
    WAVE_DATA frame;
    return ReadWaveData(frame, stream) ? std::optional(frame) : std::nullopt;
}

QByteArray FrameSpool::ReadTempWaveFile(int index) const {
    const QByteArray block = ReadCompressed(index);
    BlockInflater inflater(block);
    QByteArray bytes;
    // The block claims its size; a file that the disk or another program damaged gives nothing rather than a part.
    const bool whole =
        inflater.DeclaredSize() > 0 && inflater.Inflate(bytes, inflater.DeclaredSize()) && inflater.Finished();
    return whole ? bytes : QByteArray();
}

QByteArray FrameSpool::ReadCompressed(int index) const {
    const std::optional<Entry> entry = EntryAt(index);
    if (!entry || entry->path.isEmpty()) {
        return {};
    }
    return entry->kept ? entry->kept->Read(entry->offset, entry->size)
                       : ReadWholeFile(entry->path).value_or(QByteArray());
}

qint64 FrameSpool::CompressedSize(int index) const {
    const std::optional<Entry> entry = EntryAt(index);
    if (!entry || entry->path.isEmpty()) {
        return 0;
    }
    return entry->kept ? entry->size : QFileInfo(entry->path).size();
}

int FrameSpool::GetTempWaveFileCount() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_entries.size());
}

std::optional<FrameSpool::Entry> FrameSpool::EntryAt(int index) const {
    const std::scoped_lock lock(m_mutex);
    if (index < 0 || index >= std::ssize(m_entries)) {
        return std::nullopt;
    }
    return m_entries[size_t(index)];
}

QStringList FrameSpool::Files() const {
    const std::scoped_lock lock(m_mutex);
    QStringList files;
    QSet<QString> listed;
    for (const Entry& entry : m_entries) {
        if (!entry.path.isEmpty() && !listed.contains(entry.path)) {
            files.append(entry.path);
            listed.insert(entry.path);
        }
    }
    return files;
}

void FrameSpool::RemoveTempWaveFiles() {
    const std::scoped_lock lock(m_mutex);
    // A file that another keeps is only let go of.
    m_lastKept.reset();
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (!entry.kept && !entry.path.isEmpty()) {
            QFile::remove(entry.path);
        }
    }
}

QString FrameSpool::NewFilePath() {
    static std::atomic_int counter = 0;
    // The fixed width keeps process 12's file 34 apart from process 123's file 4.
    const QString name =
        QStringLiteral("WaveBuf%1%2.bin").arg(QCoreApplication::applicationPid()).arg(counter++, 8, 10, QChar(u'0'));
    return GetTempFolder() + name;
}

QString FrameSpool::AddEntry() {
    const QString path = NewFilePath();
    const std::scoped_lock lock(m_mutex);
    m_entries.push_back({path, nullptr, 0, 0});
    return path;
}
