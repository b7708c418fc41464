#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/export.h"

class CtrlPanelParam;
class QIODevice;
class VirtualEV;
struct WAVE_DATA;

/// The file that holds every judged frame of a validation run, for replay: a header with the analyser's state and
/// settings from before the first frame, then a record a frame. Big-endian. Any thread may call any member.
class OSQ_EXPORT EVCaptureLog {
public:
    static const quint32 MAGIC;
    static const quint32 FORMAT_VERSION;
    static const quint32 FILE_HEADER_BASE_BYTES;
    static const quint32 RECORD_HEADER_BYTES;
    static constexpr qint32 kNoAnalyser = -1;  // kNoAnalyserType of common/validation/ev_protocol.h

    struct LoadedRecord {
        qint64 timeNs = 0;  ///< since the epoch
        qint32 analyserType = 0;
        qint32 reserved = 0;
        QByteArray extra;
        QByteArray settings;  ///< for `CtrlPanelParam::Load`
        QByteArray frame;     ///< for `ReadWaveData`
    };

    /// Where a record keeps its frame's block, compressed as a project keeps a frame.
    struct FramePlace {
        QString path;
        int testCount = 0;  ///< The analyser's, when the record was appended.
        qint64 offset = 0;
        qint64 size = 0;
    };

    static QString DefaultLogPath(const QString& workingDirectory);
    /// Where the frame of the last appended record lies, when that record is the one of `testCount`; nothing once a
    /// later frame is on its way, or this process has begun the log anew or deleted it since.
    static std::optional<FramePlace> LoggedFrame(int testCount);

    /// Whether the next append starts a new file, and so needs the analyser's state from before its frame.
    static bool NeedsHeader(const QString& workingDirectory);
    /// Whether a record can hold the frame. A longer one, which the reader would refuse with every record after it, is
    /// not logged, and so needs no state.
    static bool TakesFrame(const WAVE_DATA& frame);
    /// To be called before a frame is counted, so that one which takes the number of a cleared or trimmed frame is not
    /// mistaken for it.
    static void NoteTestCount(int count);
    /// Appends the frame that the analyser has just counted. The first append of a process replaces an older log. A
    /// record that cannot be written whole leaves nothing behind; for a frame that no record takes, the analyser's
    /// state is not asked for.
    static void AppendIfEnabled(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                                const QString& workingDirectory, const QByteArray& stateBefore);
    /// The same, with the frame's block as `FrameBlock` made it, beside the judging; made here when empty.
    static void AppendIfEnabled(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                                const QString& workingDirectory, const QByteArray& stateBefore,
                                const QByteArray& frameBlock);
    /// The frame's stream form compressed as a record keeps it; empty when no record takes it.
    static QByteArray FrameBlock(const WAVE_DATA& frame);
    static void SetSuppressCapture(bool suppress);
    /// Waits for an append that is under way.
    static void CloseLog();
    static void DeleteLogFile(const QString& workingDirectory);

    /// Reads the header at the device's position. Any output may be null; `settings` is for `EV_SETTINGS::Load`, and
    /// empty in a version 2 file.
    static bool ReadFileHeader(QIODevice* device, quint32* version, quint32* reserved1, quint32* reserved2,
                               quint32* analyserType, QByteArray* state, QByteArray* settings);
    /// False at the end and for a damaged record. Without `checkTotal` only the lengths of its blocks count.
    static bool ReadNextRecord(QIODevice* device, LoadedRecord* record, bool checkTotal = true);
    /// Writes a log without analyser, state or settings, of `count` records whose frames `frameAt` gives. False when
    /// one of them is empty or a write fails.
    static bool WriteFrames(QIODevice* device, const QByteArray& settings, int count,
                            const std::function<QByteArray(int)>& frameAt);
};
