#include "analysis/osq_analysis.h"

#include <QScopeGuard>
#include <QStandardItemModel>

#include "analysis/decode/ov_decode.h"
#include "analysis/dialogs/dialog_slot.h"
#include "analysis/dialogs/ov_fft_settings.h"
#include "analysis/dialogs/ov_math_settings.h"
#include "analysis/dialogs/ov_meas_edit_ui.h"
#include "analysis/dialogs/ov_meas_settings.h"
#include "analysis/fft/ov_fft.h"
#include "analysis/math/ov_math.h"
#include "analysis/measure/ov_measurement.h"
#include "common/settings/env_settings.h"

namespace {

/// Values measured before and after such a change are not comparable.
bool IsCtrlParamChange(const CtrlPanelParam& a, const CtrlPanelParam& b) {
    const auto compared = [](const CtrlPanelParam& p) {
        return std::tie(p.displayWordA, p.displayWordB, p.timeDiv, p.horzPosition, p.voltDiv, p.vertOffset, p.probeCode,
                        p.channelVisible, p.laOn, p.laChannelList);
    };
    return compared(a) != compared(b);
}

bool HasSamples(const WAVE_DATA* frame) {
    return frame && !frame->chScale.isEmpty() && frame->sampleBytes.value(0) != 0;
}

/// A value that several threads read and replace.
template <typename T>
class Guarded {
public:
    T Get() const {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }
    /// Gives the value before.
    T Set(T value) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }
    std::mutex& Mutex() const { return m_mutex; }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

}  // namespace

struct OsqAnalysis::Private {
    Private(OsqAnalysis& facade, const AnalysisHost& host) : facade(facade), host(host) {}

    /// Calls the host, unless analysis has ended or the host left that callback out.
    template <typename Result, typename... Parameters, typename... Arguments>
    Result Call(Result (*AnalysisHost::*callback)(Parameters...), const Arguments&... arguments) const {
        return host.*callback && !terminated.stop_requested() ? (host.*callback)(arguments...) : Result();
    }

    EngineServices Services(AnalysisEngine engine) {
        return {.panel = [this] { return panel.Get(); },
                .frame = [this] { return frame.Get(); },
                .resultReady = [this, engine] { facade.NotifyThResultReady(engine); }};
    }

    MeasurementServices MeasServices() {
        const EngineServices common = Services(kMeasurementEngine);
        return {.panel = common.panel,
                .resultReady = common.resultReady,
                .frame = common.frame,
                .resetStatistics = [this] { return forceInitial.load(); },
                .settings = [this] { return facade.GetMeasSettings(); },
                .resultBlock = [this] { return savedBlock.Set({}).value_or(measurement.GetResultData()); }};
    }

    void RunPass(std::span<VirtualAnalysisTh* const> chosen, const CtrlPanelParam& param, const WAVE_DATA* newFrame,
                 bool notify);

    /// Lets one engine analyse the host's frame again, with the settings of the last pass as `edit` leaves them. The
    /// others have nothing new to find, and the user would wait for them at every keystroke.
    void Reanalyse(VirtualAnalysisTh& engine, const std::function<void(CtrlPanelParam&)>& edit) {
        if (engine.IsBusy()) {
            return;
        }
        CtrlPanelParam param = panel.Get();
        edit(param);
        const WAVE_DATA current = Call(&AnalysisHost::currentFrame);
        RunPass(std::array{&engine}, param, &current, true);
    }

    OvDecode::Services DecodeServices() {
        const EngineServices common = Services(kDecodeEngine);
        // Not through the facade, which is still being constructed when the engine first asks.
        const auto workFolder = [this] { return Call(&AnalysisHost::envProperty, kEnvWorkingDirectory).toString(); };
        return {common.panel, common.frame, common.resultReady, workFolder};
    }

    OsqAnalysis& facade;
    const AnalysisHost host;
    std::stop_source terminated;
    std::atomic<bool> busy = false;
    std::atomic<bool> forceInitial = false;

    Guarded<CtrlPanelParam> panel;
    Guarded<WAVE_DATA> frame;
    /// Handed in by the host, and kept until the measurement engine fetches it.
    Guarded<std::optional<QByteArray>> savedBlock;
    Guarded<QList<WAVE_CAL_DATA>> mathResults;
    Guarded<QList<WAVE_CAL_DATA>> fftResults;

    DialogSlot<OvMeasSettings> measDialog;
    DialogSlot<OvMeasEdit_UI> editDialog;
    DialogSlot<OvMathSettings> mathDialog;
    DialogSlot<OvFFTSettings> fftDialog;

    OvMeasurement measurement{MeasServices()};
    OvMath math{Services(kMathEngine)};
    OvFFT fft{Services(kFftEngine)};
    OvDecode decode{DecodeServices()};
    const std::vector<VirtualAnalysisTh*> engines{&measurement, &math, &fft, &decode};
};

OsqAnalysis::OsqAnalysis(const AnalysisHost& host) : d(std::make_unique<Private>(*this, host)) {}

OsqAnalysis::~OsqAnalysis() {
    TerminateAllTh(true);
}

void OsqAnalysis::Run_Single(const CtrlPanelParam& param, const WAVE_DATA* frame, bool notify,
                             const QByteArray& resultBlock, bool useResultBlock) {
    if (useResultBlock) {
        d->savedBlock.Set(resultBlock);
    }
    d->RunPass(d->engines, param, frame, notify);
}

void OsqAnalysis::Private::RunPass(std::span<VirtualAnalysisTh* const> chosen, const CtrlPanelParam& param,
                                   const WAVE_DATA* newFrame, bool notify) {
    if (busy.exchange(true)) {
        return;
    }
    const auto endOfPass = qScopeGuard([this] {
        busy = false;
        busy.notify_all();
    });
    if (terminated.stop_requested()) {
        return;
    }

    if (newFrame) {
        frame.Set(*newFrame);
    }
    forceInitial = IsCtrlParamChange(panel.Set(param), param);
    Call(&AnalysisHost::passStarted);
    for (VirtualAnalysisTh* engine : chosen) {
        engine->Start();
        engine->SetStartCal({.notify = notify, .settingsOnly = !HasSamples(newFrame)});
    }
    for (VirtualAnalysisTh* engine : chosen) {
        if (!engine->WaitIdle(terminated.get_token())) {
            return;
        }
    }
    facade.UpdateMathResult();
    facade.UpdateFFTResult();
}

bool OsqAnalysis::GetAnalysisBusy() const {
    return d->busy;
}

std::unique_ptr<QStandardItemModel> OsqAnalysis::GetMeasResultModel() const {
    return d->measurement.GetModel();
}

QByteArray OsqAnalysis::GetMeasResultArray() const {
    return d->savedBlock.Get().value_or(d->measurement.GetResultData());
}

void OsqAnalysis::MeasResultsShown(const WAVE_DATA& frame) {
    d->measurement.ResultsShown(frame);
}

QString OsqAnalysis::VISA_GetMeasData(int item, int column, bool plain) const {
    return d->measurement.GetVISAData(item, column, plain);
}

QList<WAVE_CAL_DATA> OsqAnalysis::GetMathWaveResult() const {
    return d->mathResults.Get();
}

QList<WAVE_CAL_DATA> OsqAnalysis::GetFFTWaveResult() const {
    return d->fftResults.Get();
}

QList<LaDecodeHandler*> OsqAnalysis::GetLaDecodeHandler() {
    return d->decode.GetLaDecodeHandler();
}

CtrlPanelParam OsqAnalysis::GetCtrlParam() const {
    return d->panel.Get();
}

WAVE_DATA OsqAnalysis::GetWaveDataSettings() const {
    return d->frame.Get();
}

_MATH_SETTINGS OsqAnalysis::GetMathSettings() const {
    return GetCtrlParam().mathSettings;
}

_FFT_SETTINGS OsqAnalysis::GetFFTSettings() const {
    return GetCtrlParam().fftSettings;
}

QStringList OsqAnalysis::GetLaDecodeName() const {
    QStringList names;
    for (const _BUS_DECODE_CFG& entry : GetCtrlParam().decodeList) {
        names << entry.DecoderName();
    }
    return names;
}

bool OsqAnalysis::ForceInitial() const {
    return d->forceInitial;
}

bool OsqAnalysis::WaveFileLock(bool lock, int) {
    lock ? d->frame.Mutex().lock() : d->frame.Mutex().unlock();
    return true;
}

MEAS_SETTINGS OsqAnalysis::GetMeasSettings() {
    const MEAS_SETTINGS settings =
        (d->host.currentPanel ? d->Call(&AnalysisHost::currentPanel) : GetCtrlParam()).measSettings;
    // Storing with every frame would undo any edit that the user made since the line above.
    if (settings.itemState.count(MeasItemState::Unchanged) != settings.itemState.size()) {
        UpdateNewMeasSetting(settings.Committed());
    }
    return settings;
}

QVariant OsqAnalysis::GetEnvProperty(int id) const {
    return d->Call(&AnalysisHost::envProperty, id);
}

int OsqAnalysis::NotifyThResultReady(int engine) {
    if (engine < kMeasurementEngine || engine > kDecodeEngine) {
        return 0;
    }
    if (engine == kMathEngine) {
        UpdateMathResult();
    } else if (engine == kFftEngine) {
        UpdateFFTResult();
    }
    d->Call(&AnalysisHost::resultReady, engine);
    return 1;
}

void OsqAnalysis::UpdateMathResult() {
    d->mathResults.Set(d->math.Results());
}

void OsqAnalysis::UpdateFFTResult() {
    d->fftResults.Set(d->fft.Results());
}

LaDecodeInfoLoader* OsqAnalysis::GetLaDecodeInfoLoader() const {
    return d->decode.GetLaDecodeInfoLoader();
}

bool OsqAnalysis::OpenDecodeSettingDlg(CtrlPanelParam* param, _BUS_DECODE_CFG* cfg) {
    return param && cfg && d->decode.OpenDecodeSettingDlg(*param, *cfg);
}

void OsqAnalysis::ClearAllMeasurement() {
    d->measurement.ClearAllMeasure();
}

bool OsqAnalysis::StartMeasurementThread() {
    return d->measurement.Start();
}

bool OsqAnalysis::StartMathThread() {
    return d->math.Start();
}

bool OsqAnalysis::StartFFTThread() {
    return d->fft.Start();
}

bool OsqAnalysis::StartDecodeThread() {
    return d->decode.Start();
}

bool OsqAnalysis::GetMeasThStatus() const {
    return d->measurement.IsRunning();
}

bool OsqAnalysis::GetMathThStatus() const {
    return d->math.IsRunning();
}

bool OsqAnalysis::GetFFTThStatus() const {
    return d->fft.IsRunning();
}

bool OsqAnalysis::GetDecodeThStatus() const {
    return d->decode.IsRunning();
}

void OsqAnalysis::TerminateMeasurementTh(bool wait) {
    d->measurement.Stop(wait);
}

void OsqAnalysis::TerminateMathTh(bool wait) {
    d->math.Stop(wait);
}

void OsqAnalysis::TerminateFFTTh(bool wait) {
    d->fft.Stop(wait);
}

void OsqAnalysis::TerminateDecodeTh(bool wait) {
    d->decode.Stop(wait);
}

void OsqAnalysis::TerminateAllTh(bool wait) {
    d->terminated.request_stop();
    if (!wait) {
        return;
    }
    // A pass that is just beginning may still start engines.
    d->busy.wait(true);
    for (VirtualAnalysisTh* engine : d->engines) {
        engine->Stop(true);
    }
}

void OsqAnalysis::UpdateNewMeasSetting(const MEAS_SETTINGS& settings) {
    d->Call(&AnalysisHost::storeMeasSettings, settings);
}

void OsqAnalysis::UpdateNewMathSetting(const _MATH_SETTINGS& settings) {
    d->Call(&AnalysisHost::storeMathSettings, settings);
}

void OsqAnalysis::UpdateNewFFTSetting(const _FFT_SETTINGS& settings) {
    d->Call(&AnalysisHost::storeFftSettings, settings);
}

void OsqAnalysis::OpenMeasUI(const CtrlPanelParam& param, const QFont& font) {
    d->measDialog.Run(std::make_unique<OvMeasSettings>(font, param,
                                                       std::bind_front(&OsqAnalysis::UpdateNewMeasSetting, this),
                                                       std::bind_front(&OsqAnalysis::UpdateMeasurementSettings, this)));
}

void OsqAnalysis::OpenMathUI(const CtrlPanelParam& param, const QFont& font) {
    d->mathDialog.Run(std::make_unique<OvMathSettings>(font, param,
                                                       std::bind_front(&OsqAnalysis::UpdateNewMathSetting, this),
                                                       std::bind_front(&OsqAnalysis::UpdateMathSettings, this)));
}

void OsqAnalysis::OpenFFTUI(const CtrlPanelParam& param, const QFont& font) {
    d->fftDialog.Run(std::make_unique<OvFFTSettings>(font, param,
                                                     std::bind_front(&OsqAnalysis::UpdateNewFFTSetting, this),
                                                     std::bind_front(&OsqAnalysis::UpdateFFTSettings, this)));
}

void OsqAnalysis::EditMeasUI(const CtrlPanelParam& param, int index, const QFont& font) {
    if (index >= 0 && index < param.measSettings.items.size()) {
        d->editDialog.Run(std::make_unique<OvMeasEdit_UI>(font, param, index,
                                                          std::bind_front(&OsqAnalysis::UpdateEditMeasSettings, this)));
    }
}

void OsqAnalysis::UpdateMathUICtrlParam(const CtrlPanelParam& param) {
    if (OvMathSettings* dialog = d->mathDialog.Get()) {
        dialog->UpdateCtrlParam(param);
    }
}

void OsqAnalysis::UpdateMeasurementSettings() {
    d->Reanalyse(d->measurement, [](CtrlPanelParam&) {});
}

void OsqAnalysis::UpdateEditMeasSettings(const MEAS_SETTINGS& settings) {
    // Stored even while the engine is busy, or an edit made during a running acquisition could be lost.
    UpdateNewMeasSetting(settings);
    d->Reanalyse(d->measurement, [&](CtrlPanelParam& param) { param.measSettings = settings; });
}

void OsqAnalysis::UpdateMathSettings() {
    if (const OvMathSettings* dialog = d->mathDialog.Get()) {
        d->Reanalyse(d->math, [&](CtrlPanelParam& param) { param.mathSettings = dialog->GetMathSettings(); });
    }
}

void OsqAnalysis::UpdateFFTSettings() {
    if (const OvFFTSettings* dialog = d->fftDialog.Get()) {
        d->Reanalyse(d->fft, [&](CtrlPanelParam& param) { param.fftSettings = dialog->GetFFTSettings(); });
    }
}

// clang-format off
void OsqAnalysis::CloseMeasUI() { d->measDialog.Close(); }
void OsqAnalysis::CloseMathUI() { d->mathDialog.Close(); }
void OsqAnalysis::CloseFFTUI() { d->fftDialog.Close(); }
void OsqAnalysis::DeleteMeasUI() { d->measDialog.Delete(); }
void OsqAnalysis::DeleteMathUI() { d->mathDialog.Delete(); }
void OsqAnalysis::DeleteFFTUI() { d->fftDialog.Delete(); }
void OsqAnalysis::SetShowMeasUI() { d->measDialog.SetVisible(true); }
void OsqAnalysis::SetShowMathUI() { d->mathDialog.SetVisible(true); }
void OsqAnalysis::SetShowFFTUI() { d->fftDialog.SetVisible(true); }
void OsqAnalysis::SetHideMeasUI() { d->measDialog.SetVisible(false); }
void OsqAnalysis::SetHideMathUI() { d->mathDialog.SetVisible(false); }
void OsqAnalysis::SetHideFFTUI() { d->fftDialog.SetVisible(false); }
bool OsqAnalysis::isMeasUIExist() const { return d->measDialog.Get(); }
bool OsqAnalysis::isMathUIExist() const { return d->mathDialog.Get(); }
bool OsqAnalysis::isFFTUIExist() const { return d->fftDialog.Get(); }
bool OsqAnalysis::isMeasUIOpen() const { return d->measDialog.IsOpen(); }
bool OsqAnalysis::isMathUIOpen() const { return d->mathDialog.IsOpen(); }
bool OsqAnalysis::isFFTUIOpen() const { return d->fftDialog.IsOpen(); }
// clang-format on
