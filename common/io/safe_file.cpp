#include "common/io/safe_file.h"

#include <algorithm>

#include <QFileInfo>

#include "platform/system.h"

namespace {

/// Small files are written at once; larger ones are pushed to the disk in steps of this.
constexpr qint64 kPushBytes = 16 * 1024 * 1024;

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
    return true;
}

qint64 SafeFileWriter::PushedFile::writeData(const char* bytes, qint64 size) {
    const qint64 written = QSaveFile::writeData(bytes, size);
    m_unstartedBytes += std::max<qint64>(written, 0);
    if (m_unstartedBytes >= kPushBytes && flush()) {
        // The step before the last one is waited for, which leaves the disk a step to write while the next is copied.
        // Only the data: the commit makes the file whole on the disk, and it alone has to, so failures here only
        // leave more to it. Bytes written again behind a step that was waited for are left to it as well.
        const qint64 end = std::max(m_startedEnd, pos() + written);
        platform::StartWriteback(handle(), m_startedEnd, end - m_startedEnd);
        platform::WaitForWriteback(handle(), m_waitedEnd, m_lastStart - m_waitedEnd);
        m_waitedEnd = m_lastStart;
        m_lastStart = m_startedEnd;
        m_startedEnd = end;
        m_unstartedBytes = 0;
    }
    return written;
}

bool SafeFileWriter::Commit() {
    // QSaveFile::commit does not notice when its last buffered bytes do not fit on the disk.
    if (!Ok() || !m_file.flush() || !m_file.commit()) {
        return false;
    }
    // The new file replaced the one that the name led to, links followed.
    return platform::SyncFolder(QFileInfo(QFileInfo(m_file.fileName()).canonicalFilePath()).absolutePath());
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
