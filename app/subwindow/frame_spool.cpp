#include "app/subwindow/frame_spool.h"

#include <atomic>

#include <QCoreApplication>
#include <QFile>
#include <QStorageInfo>

#include "common/frame/wave_data_stream.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"
#include "common/settings/env_settings.h"

bool FrameSpool::Append(const WAVE_DATA& frame) {
    SafeFileWriter file(AddEntry());
    CompressedDataStream stream(file.Device());
    return file.Ok() && WriteWaveData(frame, stream) && file.Commit();
}

bool FrameSpool::WriteTempWaveFile(const QByteArray& bytes) {
    return WriteFileSafely(AddEntry(), bytes);
}

bool FrameSpool::WriteTempWaveFile(const std::function<bool(SafeFileWriter&)>& fill) {
    SafeFileWriter file(AddEntry());
    return file.Ok() && fill(file) && file.Commit();
}

qint64 FrameSpool::BytesAvailable() {
    return QStorageInfo(GetTempFolder()).bytesAvailable();
}

std::optional<WAVE_DATA> FrameSpool::Load(int index) const {
    QFile file(Files().value(index));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    CompressedDataStream stream(&file);
    WAVE_DATA frame;
    return ReadWaveData(frame, stream) ? std::optional(frame) : std::nullopt;
}

QByteArray FrameSpool::ReadTempWaveFile(int index) const {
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
