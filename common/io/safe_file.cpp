#include "common/io/safe_file.h"

#include <QFileInfo>

#include "platform/system.h"

namespace {

/// Small files are written at once; larger ones are pushed to the disk in steps of this.
constexpr qint64 kSyncBytes = 16 * 1024 * 1024;

}  // namespace

bool IsRegularOrAbsent(const QString& path) {
    const QFileInfo target(path);
    return !path.isEmpty() && (target.isFile() || !target.exists());
}

bool IsRegularFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode) {
    return IsRegularFile(file.fileName()) && file.open(mode);
}

SafeFileWriter::SafeFileWriter(const QString& path) : m_file(path) {
    if (!IsRegularOrAbsent(path)) {
        m_refused = QStringLiteral("Not a regular file: %1").arg(path);
        return;
    }
    m_file.open(QIODevice::WriteOnly);
}

bool SafeFileWriter::Write(const void* bytes, qint64 size) {
    if (!Ok()) {
        return false;
    }
    if (m_file.write(static_cast<const char*>(bytes), size) != size) {
        m_file.cancelWriting();
        return false;
    }
    m_unsyncedBytes += size;
    if (m_unsyncedBytes >= kSyncBytes) {
        // A refused sync only leaves more for the commit to push.
        m_unsyncedBytes = 0;
        if (!m_file.flush()) {
            m_file.cancelWriting();
            return false;
        }
        platform::SyncFileData(m_file.handle());
    }
    return true;
}

bool SafeFileWriter::Commit() {
    // QSaveFile::commit does not notice when its last buffered bytes do not fit on the disk.
    return Ok() && m_file.flush() && m_file.commit();
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes) {
    SafeFileWriter writer(path);
    return writer.Write(bytes) && writer.Commit();
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!IsRegularFile(path) || file.size() > maxBytes || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}
