#pragma once

#include <mutex>
#include <span>

#include <QFile>
#include <QStringList>

/// The files Log_<time>_<n>.bin of one segmented capture: blocks of equal size, oldest first, and nothing else. They
/// are deleted with this object. One thread may append while another reads blocks that are already there.
class SegmentLog {
public:
    static constexpr qint64 kMaxFileBytes = 1 << 30;

    SegmentLog(const QString& folder, qint64 blockBytes, qint64 maxFileBytes = kMaxFileBytes);
    ~SegmentLog();

    /// Takes whole blocks; false unless all of them were written.
    bool Append(std::span<const uint8_t> blocks);
    /// Fills `out` from `offset` bytes into a block.
    bool Read(qint64 block, qint64 offset, std::span<uint8_t> out) const;

private:
    bool StartNextFile();

    const QString m_pathStart;
    const qint64 m_blockBytes;
    const qint64 m_blocksPerFile;
    QFile m_file;
    qint64 m_roomBytes = 0;  ///< left in `m_file`
    int m_nextNumber = 1;
    mutable std::mutex m_pathsMutex;
    QStringList m_paths;
};
