#include "app/subwindow/frame_spool.h"

#include <atomic>

#include <QCoreApplication>
#include <QFile>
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

bool FrameSpool::AppendCompressed(const QByteArray& block) {
    return WriteFileSafely(AddEntry(), block);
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
    return ReadWholeFile(Files().value(index)).value_or(QByteArray());
}

QStringList FrameSpool::Files() const {
    const std::scoped_lock lock(m_mutex);
    return m_files;
}

void FrameSpool::RemoveTempWaveFiles() {
    const std::scoped_lock lock(m_mutex);
    for (const QString& path : std::exchange(m_files, {}))
        QFile::remove(path);
}

QString FrameSpool::AddEntry() {
    static std::atomic_int counter = 0;
    // The fixed width keeps process 12's file 34 apart from process 123's file 4.
    const QString name =
        QStringLiteral("WaveBuf%1%2.bin").arg(QCoreApplication::applicationPid()).arg(counter++, 8, 10, QChar(u'0'));
    const QString path = GetTempFolder() + name;
    const std::scoped_lock lock(m_mutex);
    m_files.append(path);
    return path;
}
