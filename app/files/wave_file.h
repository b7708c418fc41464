#pragma once

#include <optional>

#include "app/controls/layout_backup.h"
#include "app/files/task_control.h"
#include "app/files/text_table.h"
#include "app/files/wave_file_version.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

class BoundedReader;
class TrigParamSet;

// The waveform file, ".LYV". It is a big-endian Qt data stream but for its size field:
//
//     header    int32 version, int32 magic, little-endian int64 file size, int32 program version, the units
//     settings  int32 1, the control panel, a reserved array, the triggers
//     frame     bool settings only; unless so, bool present and the frame
//     the measurement table, the result block, the layout, the display's state, the marks and the test count

enum class WaveFileError {
    None = 0,
    Unreadable = 1,
    Cancelled = 2,
    NotAFile = 3,  ///< A folder, pipe, socket or device.
    NotAWaveFile = 256,
    LogicAnalyzerFile = 257,
    NewerVersion = 258,
    Damaged = 259,
    TooManyTabs = 260,
    NoRoom = 261,  ///< The working folder cannot take the file's waveforms.
};

struct StoredUnit {
    QString serial;
    qint64 modelCode = 0;
};

struct StoredTrigger {
    qint32 code = 0;
    QByteArray bytes;
};

/// Everything that a file holds, as a value.
struct WaveFile {
    int version = WaveFileVersion::kCurrent;  ///< That it was read in.
    QList<StoredUnit> units;
    CtrlPanelParam panel;  ///< Its trigger objects are not used; see `triggers`.
    QList<StoredTrigger> triggers;
    bool settingsOnly = false;
    std::optional<WAVE_DATA> frame;
    TextTable measTable;
    QByteArray measResultBlock;
    std::optional<LAYOUT_BACKUP> layout;
    std::optional<QByteArray> displayState;
    qint64 testCount = 0;
    /// Where in the file settings lie that were not read: records that no setting or trigger of this program takes,
    /// and what follows a record that is none. The format has no check of its bytes, so damage can look like either.
    std::vector<UnreadBytes> unread;
};

QList<StoredTrigger> SaveTriggers(const TrigParamSet& set);
/// Skips the types that the set does not have. False when bytes are not those of their type.
bool LoadTriggers(const QList<StoredTrigger>& triggers, TrigParamSet& set);

/// False, with a file of that name untouched, after any failure or a cancel.
bool SaveWaveformFile(const QString& path, const WaveFile& file, TaskControl& control);

/// How much of a file is wanted. Reading stops there, and nothing behind it is checked.
enum class WaveFilePart { Header, FrameHeader, Frame, Everything };

/// Changes `file` only on success. The settings are read over `file.panel`, which keeps its device tables.
WaveFileError LoadWaveformFile(const QString& path, WaveFile& file, TaskControl& control,
                               WaveFilePart upTo = WaveFilePart::Everything);

/// The header alone, with a size field of 0, as projects hold it.
QByteArray WaveFileHeaderBytes(const QList<StoredUnit>& units);
