#pragma once

#include <atomic>
#include <functional>
#include <optional>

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
// then the sections. A section is an int32 tag and blocks of an int64 length and that many compressed bytes. A frame
// that could not be kept is a block of length 0.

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
    /// Set where the results take more than a project holds, and so are not in `report` and `analyserState`: about how
    /// many bytes they take, or 0 where only that is known.
    std::optional<qint64> oversizedResults;
};

/// The numbers are those of waveform files.
/// `NoRoom`: the file is sound, but the working folder cannot take its frames and analyser state. `TooLarge`: the
/// results are more than a project holds.
enum class ProjectError { None = 0, Damaged = 259, CannotOpen = 261, NoRoom = 262, TooLarge = 263 };

bool IsEVProjectFile(const QString& path);
bool IsPSProjectFile(const QString& path);

/// An existing file stays unless the new one is whole; a cancelled save is no error. A validation whose results are
/// oversized is `TooLarge`, and one without an analyser state or a report otherwise is `Damaged`: neither writes a
/// byte. A frame whose file is missing
/// or cannot be read is stored as an empty block, in its place, and its acquisition (from 1) is added to
/// `missingFrames`. Any thread may call it.
[[nodiscard]] ProjectError SaveProjectFile(const QString& path, const ProjectData& project, const FrameSpool& frames,
                                           _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel,
                                           QList<int>* missingFrames = nullptr);
/// Appends the frames to `frames`, an entry without a file for each empty block; `room` is what the disk that keeps
/// them has free, that of the working folder unless given. After an error or when cancelled, both
/// outputs hold only a part. A validation's report, and the analyser state as `stateEndFor` reads it, are inflated only
/// as far as their own lengths and counts reach; one that claims other than that is `Damaged`.
/// Where an analyser state ends, from its first bytes and the size that it claims: nothing while they cannot tell yet,
/// -1 when its counts would take it beyond that size.
using StateEnd = std::function<std::optional<int64_t>(const QByteArray& head, int64_t total)>;
/// The reader of the state of a project's kind and bus, once its settings are read; null where none can tell.
using StateEndFor = std::function<StateEnd(const ProjectData& project)>;
[[nodiscard]] ProjectError LoadProjectFile(const QString& path, ProjectData& project, FrameSpool& frames,
                                           _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel,
                                           const StateEndFor& stateEndFor = nullptr,
                                           std::optional<qint64> room = std::nullopt);
