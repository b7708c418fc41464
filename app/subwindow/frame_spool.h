#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include <QStringList>

#include "common/frame/wave_data.h"

class SafeFileWriter;

/// The frames of a validation or power-sequence run, kept in temporary files so that each can be shown again.
/// A file holds one frame in its stream form. Every member may be called from any thread.
class FrameSpool {
public:
    ~FrameSpool() { RemoveTempWaveFiles(); }

    /// Both add one entry. When the file cannot be written they answer false and the entry stays empty, so that
    /// entries keep counting acquisitions.
    bool Append(const WAVE_DATA& frame);
    bool WriteTempWaveFile(const QByteArray& bytes);
    /// The same for bytes that `fill` writes, a piece at a time, into the entry's file; it returns false to fail.
    bool WriteTempWaveFile(const std::function<bool(SafeFileWriter&)>& fill);
    /// Room left for entries on the disk that holds them.
    static qint64 BytesAvailable();

    int GetTempWaveFileCount() const { return Files().size(); }
    /// Nothing for an entry that is missing or damaged.
    std::optional<WAVE_DATA> Load(int index) const;
    /// Empty for an entry that is missing.
    QByteArray ReadTempWaveFile(int index) const;
    /// The paths of the entries, in order.
    QStringList Files() const;
    void RemoveTempWaveFiles();

private:
    QString AddEntry();

    mutable std::mutex m_mutex;
    QStringList m_files;
};
