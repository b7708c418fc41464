#include "apicore/host_interface.h"

#include <QTemporaryDir>

#include "apicore/analysers/common/state_codec.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/core/histogram_picture.h"
#include "apicore/core/osq_api_core.h"
#include "apicore/powerseq/ps_results.h"

namespace osq_api {
namespace {

ApiMode CurrentKind() {
    return GetCtrlPanelParam().apiModeSelector;
}

template <typename Action>
auto WithAnalyser(Action action, ApiMode kind = CurrentKind()) {
    OsqAPICore* core = OsqAPICore::Instance();
    using Result = std::invoke_result_t<Action, VirtualEV&>;
    return core != nullptr && kind == ApiMode::Validation ? core->Judges().WithAnalyser(action) : Result();
}

/// Goes to the processor or the analyser, as `kind` says.
template <typename OnAnalyser, typename OnProcessor>
auto WithJudge(OnAnalyser onAnalyser, OnProcessor onProcessor, ApiMode kind = CurrentKind()) {
    OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr && kind == ApiMode::PowerSequence ? core->Judges().WithProcessor(onProcessor)
                                                             : WithAnalyser(onAnalyser, kind);
}

}  // namespace

void InitAPICore(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory) {
    OsqAPICore::Create(hardware, display, workingDirectory);
}

void ReleaseAPICore() {
    OsqAPICore::Destroy();
}

QString GetCoreWorkingDirectory() {
    const OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr ? core->WorkingDirectory() : QString();
}

CtrlPanelParam GetCtrlPanelParam() {
    OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr ? core->Settings().Get() : CtrlPanelParam();
}

WAVE_DATA GetCurrentWaveData() {
    const OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr ? core->LastFrame() : WAVE_DATA();
}

QList<LaDecodeHandler*> GetResultList() {
    return WithAnalyser([](VirtualEV& analyser) { return analyser.GetResultList(); });
}

std::vector<int> UnfiledAcquisitions(bool awaitWrites) {
    return WithAnalyser([awaitWrites](VirtualEV& analyser) {
        if (awaitWrites) {
            analyser.FlushFiles();
        }
        return analyser.UnfiledAcquisitions();
    });
}

std::vector<int> LostAcquisitions() {
    return WithAnalyser([](VirtualEV& analyser) { return analyser.LostAcquisitions(); });
}

std::unique_ptr<QAbstractItemModel> GetReportModel(Report report, int index) {
    const bool overview = report == Report::Overview;
    return WithJudge(
        [&](VirtualEV& analyser) { return overview ? analyser.GetOverviewReport() : analyser.GetDetailReport(index); },
        [&](PowerSeqProc& processor) {
            return overview ? processor.GetOverviewReport(index) : processor.GetDetailReport(index);
        });
}

ReportModels GetReportModels(const std::function<int(const QAbstractItemModel& overview)>& detailCount) {
    return WithAnalyser([&](VirtualEV& analyser) {
        ReportModels models{analyser.GetOverviewReport(), {}};
        const int count = models.overview ? detailCount(*models.overview) : 0;
        for (int item = 0; item < count; ++item) {
            models.details.push_back(analyser.GetDetailReport(item));
        }
        return models;
    });
}

bool GetItemAcqRecords(int acquisition, int item, int selector, QList<EVAcqMark>& marks) {
    return WithJudge(
        [&](VirtualEV& analyser) { return analyser.GetItemAcqRecords(acquisition, item, selector, marks); },
        [&](PowerSeqProc& processor) { return processor.GetItemAcqRecords(acquisition, selector, marks); });
}

std::optional<ValueLocation> GetItemAggregates(Extreme extreme, int item) {
    return WithAnalyser([&](VirtualEV& analyser) { return analyser.GetItemAggregates(extreme, item); });
}

QPixmap GetItemHistogramPixmap(int item, int width, int height, const HistogramTexts& texts, HistogramInfo* info) {
    return WithAnalyser([&](VirtualEV& analyser) {
        return QPixmap::fromImage(DrawItemHistogram(analyser.GetItemHistogram(item, VirtualEV::kHistogramBins),
                                                    {width, height}, texts, info));
    });
}

void SetDerivedItemList(const QList<DerivedItem>& items) {
    WithAnalyser([&](VirtualEV& analyser) { analyser.SetDerivedItemList(items); }, ApiMode::Validation);
}

QByteArray SaveAnalyserState(ApiMode kind) {
    const auto save = [](auto& judge) { return judge.SaveState(); };
    return WithJudge(save, save, kind < ApiMode::Validation ? CurrentKind() : kind);
}

bool LoadAnalyserState(const QByteArray& state) {
    const auto load = [&](auto& judge) { return judge.LoadState(state); };
    return WithJudge(load, load);
}

int64_t AnalyserStateRoomBytes() {
    return ev::kStateRoomBytes;
}

int64_t AnalyserStateBytesOf(int64_t records) {
    return records * static_cast<int64_t>(sizeof(ev::EVAcqRecord));
}

std::optional<int64_t> PowerSequenceStateEnd(const QByteArray& head, int64_t total) {
    return PsResults::End(head, total);
}

StateEndOf AnalyserStateEnd(EvProtocolId protocol) {
    const EvProtocol* found = FindEvProtocol(protocol);
    auto folder = std::make_shared<QTemporaryDir>();
    std::shared_ptr<VirtualEV> analyser =
        found != nullptr && folder->isValid() ? CreateEV(found->name, folder->path() + '/') : nullptr;
    if (!analyser) {
        return nullptr;
    }
    return [analyser, folder](const QByteArray& head, int64_t total) { return analyser->StateEnd(head, total); };
}

EvSettingsRefusal RefusalOfEvSettings(const QString& protocolName, const EV_SETTINGS& settings, CtrlPanelParam panel,
                                      int64_t* memoryBytes) {
    // A folder of its own, so that the trial touches no spill file of the core's analyser.
    const QTemporaryDir folder;
    const std::unique_ptr<VirtualEV> trial =
        folder.isValid() ? CreateEV(protocolName, folder.path() + '/') : std::unique_ptr<VirtualEV>();
    if (!trial) {
        return EvSettingsRefusal::NoAnalyser;
    }
    if (!trial->SetSettings(settings)) {
        return trial->LastRefusal();
    }
    panel.apiModeSelector = ApiMode::Validation;
    if (!trial->ApplyToCtrlPanelParam(panel)) {
        return trial->LastRefusal() == EvSettingsRefusal::VerticalPosition ? EvSettingsRefusal::VerticalPosition
                                                                           : EvSettingsRefusal::Acquisition;
    }
    if (memoryBytes != nullptr) {
        *memoryBytes = trial->MemoryOfCapture(panel);
    }
    return RefusalOfRun(*trial, panel);
}

bool SelectAnalyser(EvAnalyserType type) {
    OsqAPICore* core = OsqAPICore::Instance();
    const EvProtocol* protocol = FindEvProtocol(type);
    return core != nullptr && protocol != nullptr && core->SelectAnalyser(protocol->name);
}

bool AnalyseWaveData(const WAVE_DATA& frame, bool redecode, bool accumulate, int acquisition) {
    OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr && core->AnalyseWaveData(frame, {redecode, accumulate, acquisition});
}

}  // namespace osq_api
