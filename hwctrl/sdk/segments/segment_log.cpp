#include "hwctrl/sdk/segments/segment_log.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

namespace {

constexpr int kOpenAttempts = 4;

}  // namespace

SegmentLog::SegmentLog(const QString& folder, qint64 blockBytes, qint64 maxFileBytes)
    : m_pathStart(QDir(folder).absoluteFilePath(
          "Log_" + QLocale::c().toString(QDateTime::currentDateTime(), "yyyyMMdd.HHmmss") + "_")),
      m_blockBytes(blockBytes),
      m_blocksPerFile(blockBytes > 0 ? std::max<qint64>(maxFileBytes / blockBytes, 1) : 1) {}

SegmentLog::~SegmentLog() {
    for (const QString& path : std::as_const(m_paths)) {
        QFile::remove(path);
    }
}

bool SegmentLog::Append(std::span<const uint8_t> blocks) {
    while (!blocks.empty()) {
        if (m_roomBytes == 0 && !StartNextFile()) {
            return false;
        }
        const qint64 bytes = std::min<qint64>(std::ssize(blocks), m_roomBytes);
        if (m_file.write(reinterpret_cast<const char*>(blocks.data()), bytes) != bytes) {
            return false;
        }
        m_roomBytes -= bytes;
        blocks = blocks.subspan(bytes);
    }
    return true;
}

bool SegmentLog::StartNextFile() {
    m_file.close();
    for (int failures = 0; failures < kOpenAttempts;) {
        // Created exclusively, since another program may be logging into the same folder.
        m_file.setFileName(m_pathStart + QString::number(m_nextNumber) + ".bin");
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            ++m_nextNumber;
            m_roomBytes = m_blocksPerFile * m_blockBytes;
            const std::scoped_lock lock(m_pathsMutex);
            m_paths.append(m_file.fileName());
            return true;
        }
        ++(m_file.exists() ? m_nextNumber : failures);
    }
    return false;
}

bool SegmentLog::Read(qint64 block, qint64 offset, std::span<uint8_t> out) const {
    QFile file;
    {
        const std::scoped_lock lock(m_pathsMutex);
        file.setFileName(m_paths.value(static_cast<int>(block / m_blocksPerFile)));
    }
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
           file.seek(block % m_blocksPerFile * m_blockBytes + offset) &&
           file.read(reinterpret_cast<char*>(out.data()), std::ssize(out)) == std::ssize(out);
}
