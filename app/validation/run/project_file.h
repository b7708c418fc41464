#pragma once

#include <atomic>

#include "app/validation/results/exclusions.h"
#include "common/io/file_progress.h"
#include "common/panel/panel_types.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ps_section.h"

class FrameSpool;

// The file that holds a validation or power-sequence test with its frames and results. It has the extension of a
// waveform file, and is told apart by the text that it starts with.
//
// Little-endian: a header of 152 bytes with the counts and the offsets of five sections, the header of a waveform file,
// then the sections. A section is an int32 tag and blocks of an int64 length and that many compressed bytes.

/// All of a project but its frames.
struct ProjectData {
    ApiMode kind = ApiMode::Validation;
    qint64 testCount = 0;
    qint64 failCount = 0;
    QByteArray waveFileHeader;
    QByteArray panel;  ///< For CtrlPanelParam::Load.
    EV_SETTINGS validation;
    PsSectionList powerSequence;
    QByteArray report;  ///< Of a validation; see EvResultTables::SaveToBytes.
    bool reportModified = false;
    ExclusionMarks marks;  ///< Stored only for a modified report.
    QByteArray analyserState;
};

/// The numbers are those of waveform files.
enum class ProjectError { None = 0, Damaged = 259, CannotOpen = 261 };

bool IsEVProjectFile(const QString& path);
bool IsPSProjectFile(const QString& path);

/// An existing file stays unless the new one is whole; a cancelled save is no error. A validation without an analyser
/// state or a report, which are empty when they would not fit in memory, or with a frame that has gone, is `Damaged`.
/// Any thread may call it.
[[nodiscard]] ProjectError SaveProjectFile(const QString& path, const ProjectData& project, const FrameSpool& frames,
                                           _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel);
/// Appends the frames to `frames`. After an error or when cancelled, both outputs hold only a part.
[[nodiscard]] ProjectError LoadProjectFile(const QString& path, ProjectData& project, FrameSpool& frames,
                                           _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel);
