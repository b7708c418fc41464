#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractItemModel>
#include <QPixmap>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/validation/ev_protocol.h"
#include "common/validation/ev_results.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ev_settings_refusal.h"
#include "platform/export.h"

class LaDecodeHandler;
class OsqDisplay;
class OsqHwCtrl;

/// What OSQ64 needs of the automation library beyond OsqAPICore.h.
///
/// None of these sets the error code; each gives an empty value without a core or without the analyser or processor
/// that it needs. The `apiModeSelector` of the core's settings chooses between the two. They may be called from any
/// thread, and wait while a frame is being judged.
namespace osq_api {

/// Creates the core on the program's own objects, unless there is one.
OSQ_EXPORT void InitAPICore(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory);
/// Ends the worker and deletes the core with all its results. Call it before the lent objects go, while no other thread
/// uses the library.
OSQ_EXPORT void ReleaseAPICore();
OSQ_EXPORT QString GetCoreWorkingDirectory();

/// The settings of the last or next acquisition. Their trigger object lives as long as the core.
OSQ_EXPORT CtrlPanelParam GetCtrlPanelParam();
/// The frame of the last acquisition; not `complete` while one is under way or when it got none.
OSQ_EXPORT WAVE_DATA GetCurrentWaveData();
/// The decoders of the last validation frame, which the caller then owns.
OSQ_EXPORT QList<LaDecodeHandler*> GetResultList();

/// The validation acquisitions whose records could not be written to the working directory; they are kept in memory.
/// Each acquisition's file is written while the next one is judged. With `awaitWrites` the answer waits for the files
/// under way, so that a run that ends names its last acquisitions too.
OSQ_EXPORT std::vector<int> UnfiledAcquisitions(bool awaitWrites = false);
/// The validation acquisitions whose records were written to the working directory and have gone from it since.
OSQ_EXPORT std::vector<int> LostAcquisitions();

enum class Report { Overview, Detail };
/// Validation: the overview, or the detail of item `index`. Power sequence: the overview by acquisition (`index` 0) or
/// by check (1), or the detail of acquisition `index`, where -1 is the last.
OSQ_EXPORT std::unique_ptr<QAbstractItemModel> GetReportModel(Report report, int index);
/// The overview of validation and the details of its first `detailCount(overview)` items, all made at one hold of the
/// analyser: from any thread, and nobody meets them half made. No details without an overview.
struct ReportModels {
    std::unique_ptr<QAbstractItemModel> overview;
    std::vector<std::unique_ptr<QAbstractItemModel>> details;
};
OSQ_EXPORT ReportModels GetReportModels(const std::function<int(const QAbstractItemModel& overview)>& detailCount);
/// Validation: `selector` is the packet, or -1 for all. Power sequence: `selector` is the check, `item` is not read,
/// and acquisitions count from 0.
OSQ_EXPORT bool GetItemAcqRecords(int acquisition, int item, int selector, QList<EVAcqMark>& marks);
/// Where an extreme of a validation item lies among the values that are not excluded.
OSQ_EXPORT std::optional<ValueLocation> GetItemAggregates(Extreme extreme, int item);
/// `info` is filled when there is a histogram to draw. Needs a GUI application.
OSQ_EXPORT QPixmap GetItemHistogramPixmap(int item, int width, int height, const HistogramTexts& texts,
                                          HistogramInfo* info);
/// Replaces the excluded values.
OSQ_EXPORT void SetDerivedItemList(const QList<DerivedItem>& items);

/// `ApiMode::Off` stands for the current kind.
OSQ_EXPORT QByteArray SaveAnalyserState(ApiMode kind = ApiMode::Off);
OSQ_EXPORT bool LoadAnalyserState(const QByteArray& state);
/// The most bytes that a saved state of a validation analyser may take, and what `records` of its records take of
/// that at the least: a state that would take more is not built.
OSQ_EXPORT int64_t AnalyserStateRoomBytes();
OSQ_EXPORT int64_t AnalyserStateBytesOf(int64_t records);
/// Where a state of the bus's analyser ends, as its own counts give it: see `VirtualEV::StateEnd`. Null for a bus that
/// has no analyser. The analyser that it asks is one of its own, so the core's stays as it is.
using StateEndOf = std::function<std::optional<int64_t>(const QByteArray& head, int64_t total)>;
OSQ_EXPORT StateEndOf AnalyserStateEnd(EvProtocolId protocol);
/// The same of a power sequence test's state.
OSQ_EXPORT std::optional<int64_t> PowerSequenceStateEnd(const QByteArray& head, int64_t total);
/// Whether a validation test can be run with these settings on `panel`: judged by an analyser of their own, so that the
/// core, its settings and its results stay as they are. `memoryBytes`, when given, receives what judging their
/// capture takes of memory, once the instrument could be set up for it.
OSQ_EXPORT EvSettingsRefusal RefusalOfEvSettings(const QString& protocolName, const EV_SETTINGS& settings,
                                                 CtrlPanelParam panel, int64_t* memoryBytes = nullptr);
/// Replaces the analyser by a new one without settings, unless it is of that type.
OSQ_EXPORT bool SelectAnalyser(EvAnalyserType type);

/// Judges a stored frame on the caller's thread. Without `accumulate` a validation frame is only decoded for display,
/// as acquisition number `acquisition`. False when the mode has no analyser or processor, or the frame could not be
/// judged.
OSQ_EXPORT bool AnalyseWaveData(const WAVE_DATA& frame, bool redecode, bool accumulate, int acquisition);

}  // namespace osq_api
