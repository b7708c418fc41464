#include "app/validation/run/capture_log_files.h"

#include <QFile>

#include "apicore/base/ev_capture_log.h"
#include "apicore/host_interface.h"
#include "app/subwindow/frame_spool.h"
#include "common/io/bounded_reader.h"
#include "common/io/safe_file.h"
#include "common/settings/env_settings.h"

namespace {

/// Leaves the file behind its header.
bool OpenLog(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly) {
    return OpenRegularFile(file, mode) &&
           EVCaptureLog::ReadFileHeader(&file, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

/// Steps over at most `limit` records that lie whole in the file, and returns how many.
qint64 SkipRecords(QFile& file, qint64 limit) {
    qint64 skipped = 0;
    for (; skipped < limit; ++skipped) {
        const qint64 start = file.pos();
        const auto length = BoundedReader(&file).Read<qint64>();
        const bool whole = length >= EVCaptureLog::RECORD_HEADER_BYTES && length <= file.size() - start;
        file.seek(whole ? start + length : start);
        if (!whole) {
            break;
        }
    }
    return skipped;
}

}  // namespace

QString LiveCaptureLogPath() {
    const QString coreFolder = osq_api::GetCoreWorkingDirectory();
    return EVCaptureLog::DefaultLogPath(coreFolder.isEmpty() ? GetWorkingDirectory() : coreFolder);
}

QString ReanalysisLogPath() {
    return GetTempFolder() + "EVLyvReanalysis.bin";
}

bool IsValidCaptureLog(const QString& path) {
    QFile file(path);
    return OpenLog(file);
}

bool TruncateEvCaptureLog(const QString& path, qint64 count, const QList<FrameSpool*>& spools) {
    QFile file(path);
    if (count < 0 || !OpenLog(file, QIODevice::ReadWrite)) {
        return false;
    }
    SkipRecords(file, count);
    if (file.pos() >= file.size()) {
        return false;
    }
    // A frame that the cut would take with it, and that could not be given a file of its own, keeps the log whole.
    bool kept = true;
    for (FrameSpool* spool : spools) {
        kept = spool->KeepBeyond(path, file.pos()) && kept;
    }
    return kept && file.resize(file.pos());
}

bool WriteSpoolAsLog(const QString& path, const FrameSpool& spool, const QByteArray& panel) {
    SafeFileWriter file(path);
    const auto frameAt = [&](int index) { return spool.ReadTempWaveFile(index); };
    return file.Ok() && EVCaptureLog::WriteFrames(file.Device(), panel, spool.GetTempWaveFileCount(), frameAt) &&
           file.Commit();
}

bool ReadLogIntoSpool(const QString& path, int count, FrameSpool& spool) {
    QFile file(path);
    if (!OpenLog(file)) {
        return false;
    }
    const qint64 firstRecord = file.pos();
    if (SkipRecords(file, count + 1) != count) {
        return false;
    }
    file.seek(firstRecord);
    spool.RemoveTempWaveFiles();
    bool kept = true;
    for (int index = 0; index < count; ++index) {
        EVCaptureLog::LoadedRecord record;
        kept &= EVCaptureLog::ReadNextRecord(&file, &record) && spool.WriteTempWaveFile(record.frame);
    }
    return kept;
}
