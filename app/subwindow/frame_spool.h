#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QStringList>

#include "common/frame/wave_data.h"

/// The frames of a validation or power-sequence run, kept in temporary files so that each can be shown again.
/// A file holds one frame in its stream form, compressed into the block that a project file keeps of it, so that a long
/// run takes a fraction of the disk that its frames would. A frame whose block another file keeps already, as a
/// validation run's capture log does, is read from there rather than written twice: the spool holds that file open, so
/// that its blocks stay whoever removes or replaces it by name. Every member may be called from any thread.
class FrameSpool {
public:
    ~FrameSpool() { RemoveTempWaveFiles(); }

    /// Each adds one entry: a frame, a frame's stream form, or that form compressed already. When the file cannot be
    /// written they answer false and the entry stays empty, so that entries keep counting acquisitions.
    bool Append(const WAVE_DATA& frame);
    bool WriteTempWaveFile(const QByteArray& bytes);
    /// An entry without a file, for a frame that is known to be missing.
    void AppendMissing() { AddEntry(); }
    bool AppendCompressed(const QByteArray& block);
    /// An entry for the block of `size` bytes at `offset` of the file at `path`. False, adding nothing, when the file
    /// cannot be opened or is too short to hold it.
    bool AppendKept(const QString& path, qint64 offset, qint64 size);
    /// Gives every entry that reads from the file at `path` at or after `offset` a file of its own, before that part
    /// of the file is cut away. False when one of them could not be given one: it reads where it did, and the part
    /// must stay.
    bool KeepBeyond(const QString& path, qint64 offset);
    /// Room left for entries on the disk that holds them.
    static qint64 BytesAvailable();

    int GetTempWaveFileCount() const;
    /// Nothing for an entry that is missing or damaged.
    std::optional<WAVE_DATA> Load(int index) const;
    /// The stream form of an entry; empty for an entry that is missing or damaged.
    QByteArray ReadTempWaveFile(int index) const;
    /// The compressed block of an entry as it is kept; empty for an entry that is missing.
    QByteArray ReadCompressed(int index) const;
    /// The bytes of an entry's block as it is kept; 0 for one that is missing.
    qint64 CompressedSize(int index) const;
    /// The files that the entries are kept in, each once.
    QStringList Files() const;
    void RemoveTempWaveFiles();

private:
    struct KeptFile;
    /// A block in a file of its own (`kept` empty), or `size` bytes at `offset` of a file that another keeps.
    struct Entry {
        QString path;
        std::shared_ptr<KeptFile> kept;
        qint64 offset = 0;
        qint64 size = 0;
    };

    static QString NewFilePath();
    QString AddEntry();
    std::optional<Entry> EntryAt(int index) const;
    std::shared_ptr<KeptFile> Open(const QString& path);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    /// The file that the last kept entries read from, for the next to share.
    std::shared_ptr<KeptFile> m_lastKept;
};
