#pragma once

#include <mutex>
#include <optional>

#include <QStringList>

#include "common/frame/wave_data.h"

/// The frames of a validation or power-sequence run, kept in temporary files so that each can be shown again.
/// A file holds one frame in its stream form, compressed into the block that a project file keeps of it, so that a long
/// run takes a fraction of the disk that its frames would. Every member may be called from any thread.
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
    /// Room left for entries on the disk that holds them.
    static qint64 BytesAvailable();

    int GetTempWaveFileCount() const { return Files().size(); }
    /// Nothing for an entry that is missing or damaged.
    std::optional<WAVE_DATA> Load(int index) const;
    /// The stream form of an entry; empty for an entry that is missing or damaged.
    QByteArray ReadTempWaveFile(int index) const;
    /// The compressed block of an entry as it is kept; empty for an entry that is missing.
    QByteArray ReadCompressed(int index) const;
    /// The paths of the entries, in order.
    QStringList Files() const;
    void RemoveTempWaveFiles();

private:
    QString AddEntry();

    mutable std::mutex m_mutex;
    QStringList m_files;
};
