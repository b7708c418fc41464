#include "analysis/osq_analysis.h"

#include <QScopeGuard>
#include <QStandardItemModel>

#include "analysis/fft/ov_fft.h"
#include "analysis/math/ov_math.h"
#include "analysis/measure/ov_measurement.h"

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

    OvMeasurement measurement{MeasServices()};
    OvMath math{Services(kMathEngine)};
    OvFFT fft{Services(kFftEngine)};
    const std::vector<VirtualAnalysisTh*> engines{&measurement, &math, &fft};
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
    if (d->busy.exchange(true)) {
        return;
    }
    const auto endOfPass = qScopeGuard([this] {
        d->busy = false;
        d->busy.notify_all();
    });
    if (d->terminated.stop_requested()) {
        return;
    }

    if (frame) {
        d->frame.Set(*frame);
    }
    d->forceInitial = IsCtrlParamChange(d->panel.Set(param), param);
    d->Call(&AnalysisHost::passStarted);
    for (VirtualAnalysisTh* engine : d->engines) {
        engine->Start();
        engine->SetStartCal({.notify = notify, .settingsOnly = !HasSamples(frame)});
    }
    for (VirtualAnalysisTh* engine : d->engines) {
        if (!engine->WaitIdle(d->terminated.get_token())) {
            return;
        }
    }
    UpdateMathResult();
    UpdateFFTResult();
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

QString OsqAnalysis::VISA_GetMeasData(int item, int column, bool plain) const {
    return d->measurement.GetVISAData(item, column, plain);
}

QList<WAVE_CAL_DATA> OsqAnalysis::GetMathWaveResult() const {
    return d->mathResults.Get();
}

QList<WAVE_CAL_DATA> OsqAnalysis::GetFFTWaveResult() const {
    return d->fftResults.Get();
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

bool OsqAnalysis::GetMeasThStatus() const {
    return d->measurement.IsRunning();
}

bool OsqAnalysis::GetMathThStatus() const {
    return d->math.IsRunning();
}

bool OsqAnalysis::GetFFTThStatus() const {
    return d->fft.IsRunning();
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
