// The functions that run acquisitions and deliver their results. The three families differ only in their gate.

#include <QFile>

#include "apicore/core/frame_export.h"
#include "apicore/export_gate.h"

namespace {

constexpr OsqApiMode kStd = OSQ_MODE_STANDARD;
constexpr OsqApiMode kEv = OSQ_MODE_VALIDATION;
constexpr OsqApiMode kPs = OSQ_MODE_POWER_SEQUENCE;

bool Start(OsqApiMode mode, bool freeAcquisition) {
    OsqAPICore* core = CoreInMode(mode);
    if (core == nullptr) {
        return false;
    }
    // A test by settings that were refused, or by none, would only fail once it had begun.
    if (mode == OSQ_MODE_VALIDATION && !freeAcquisition && !core->HasValidationSettings()) {
        return core->SetError(OSQ_ERROR_SETTINGS_REJECTED);
    }
    core->Worker().StartCycle(freeAcquisition);
    return true;
}

int Status(OsqApiMode mode) {
    OsqAPICore* core = CoreInMode(mode);
    if (core == nullptr) {
        return OSQ_STATUS_NONE;
    }
    // Polling must not wipe out the reason why the acquisition failed.
    const CycleOutcome outcome = core->Worker().Outcome();
    core->SetError(outcome.error);
    return outcome.status;
}

bool ForceStop(OsqApiMode mode) {
    OsqAPICore* core = CoreInMode(mode);
    if (core != nullptr) {
        core->Worker().ForceStop();
    }
    return core != nullptr;
}

bool Terminate(OsqApiMode mode, bool wait) {
    if (OsqAPICore* core = CoreInMode(mode)) {
        core->Worker().Terminate(wait);
        if (mode == OSQ_MODE_VALIDATION) {
            core->ReleaseDecoders();
        }
    }
    return true;
}

template <typename Action>
auto OnAnalyser(OsqAPICore* core, Action action) {
    return core != nullptr ? core->Judges().WithAnalyser(action) : std::invoke_result_t<Action, VirtualEV&>();
}

template <typename Action>
auto OnProcessor(OsqAPICore* core, Action action) {
    return core != nullptr ? core->Judges().WithProcessor(action) : std::invoke_result_t<Action, PowerSeqProc&>();
}

/// Runs `deliver` on the finished frame and keeps the error code that it returns.
template <typename Deliver>
bool OnFrame(OsqApiMode mode, Deliver deliver) {
    OsqAPICore* core = FinishedCore(mode);
    if (core == nullptr) {
        return false;
    }
    // Another thread may have started the next acquisition meanwhile.
    const WAVE_DATA frame = core->LastFrame();
    return core->SetError(frame.complete ? deliver(*core, frame) : OSQ_ERROR_BUSY);
}

template <typename Copy>
int ReadChannel(OsqApiMode mode, int channel, Copy copy) {
    int count = 0;
    const bool delivered = OnFrame(mode, [&](OsqAPICore&, const WAVE_DATA& frame) {
        if (channel < 0 || channel >= frame.chScale.size()) {
            return OSQ_ERROR_CHANNEL;
        }
        const ChannelExport samples(frame, channel);
        count = samples.Count();
        return copy(samples);
    });
    return delivered ? count : 0;
}

int WaveformCount(OsqApiMode mode, int channel) {
    return ReadChannel(mode, channel, [](const ChannelExport&) { return OSQ_ERROR_NONE; });
}

template <typename Value>
int Waveform(OsqApiMode mode, int channel, Value* buffer, int bufferBytes) {
    return ReadChannel(mode, channel,
                       [&](const ChannelExport& samples) { return samples.CopyVoltages(buffer, bufferBytes); });
}

int RawWaveform(OsqApiMode mode, int channel, void* buffer, int bufferBytes, double* zeroCode, double* offset,
                double* gain) {
    return ReadChannel(mode, channel, [&](const ChannelExport& samples) {
        return samples.CopyCodes(buffer, bufferBytes, zeroCode, offset, gain);
    });
}

bool SavePicture(OsqApiMode mode, const char* path, int width, int height) {
    return OnFrame(mode, [&](OsqAPICore& core, const WAVE_DATA& frame) {
        return SaveFramePicture(core.Display(), frame, core.Settings().Get(), QFile::decodeName(path), {width, height});
    });
}

}  // namespace

#define OSQ_ACQUISITION_EXPORTS(FAMILY, mode)                                                                 \
    int FAMILY##_GetAcquisitionStatus() {                                                                     \
        return Status(mode);                                                                                  \
    }                                                                                                         \
    bool FAMILY##_ForceStop() {                                                                               \
        return ForceStop(mode);                                                                               \
    }                                                                                                         \
    int FAMILY##_GetWaveformCount(int channel) {                                                              \
        return WaveformCount(mode, channel);                                                                  \
    }                                                                                                         \
    int FAMILY##_GetWaveform_Dbl(int channel, double* volts, int bufferBytes) {                               \
        return Waveform(mode, channel, volts, bufferBytes);                                                   \
    }                                                                                                         \
    int FAMILY##_GetWaveform_Int(int channel, int* microvolts, int bufferBytes) {                             \
        return Waveform(mode, channel, microvolts, bufferBytes);                                              \
    }                                                                                                         \
    int FAMILY##_GetWaveform_Raw(int channel, void* codes, int bufferBytes, double* zeroCode, double* offset, \
                                 double* gain) {                                                              \
        return RawWaveform(mode, channel, codes, bufferBytes, zeroCode, offset, gain);                        \
    }                                                                                                         \
    bool FAMILY##_SaveWaveformPicture(const char* path, int width, int height) {                              \
        return SavePicture(mode, path, width, height);                                                        \
    }

#define OSQ_JUDGING_EXPORTS(FAMILY, mode, OnJudge)                                                  \
    bool FAMILY##_StartAnalysis() {                                                                 \
        return Start(mode, false);                                                                  \
    }                                                                                               \
    bool FAMILY##_StartFreeAcquisition() {                                                          \
        return Start(mode, true);                                                                   \
    }                                                                                               \
    bool FAMILY##_Terminate(bool wait) {                                                            \
        return Terminate(mode, wait);                                                               \
    }                                                                                               \
    bool FAMILY##_ClearResult() {                                                                   \
        return OnJudge(CoreInMode(mode), [](auto& judge) { return judge.ClearResult(); });          \
    }                                                                                               \
    int FAMILY##_GetResult() {                                                                      \
        FinishedCore(mode);                                                                         \
        return 0;                                                                                   \
    }                                                                                               \
    int FAMILY##_GetTestCount() {                                                                   \
        return OnJudge(FinishedCore(mode), [](auto& judge) { return judge.GetTestCount(); });       \
    }                                                                                               \
    int FAMILY##_GetTestFailCount() {                                                               \
        return OnJudge(FinishedCore(mode), [](auto& judge) { return judge.GetTestFailCount(); });   \
    }                                                                                               \
    bool FAMILY##_SaveHtmlReport(const char* path) {                                                \
        return OnJudge(FinishedCore(mode),                                                          \
                       [=](auto& judge) { return judge.SaveHtmlReport(QFile::decodeName(path)); }); \
    }

OSQ_ACQUISITION_EXPORTS(STD, kStd)
OSQ_ACQUISITION_EXPORTS(EV, kEv)
OSQ_ACQUISITION_EXPORTS(PS, kPs)
OSQ_JUDGING_EXPORTS(EV, kEv, OnAnalyser)
OSQ_JUDGING_EXPORTS(PS, kPs, OnProcessor)

bool STD_StartAcquisition() {
    return Start(kStd, false);
}

bool EV_SetSettings(const char* protocolName, const EV_SETTINGS* settings) {
    OsqAPICore* core = AnyCore();
    return core != nullptr &&
           core->SetError(settings != nullptr ? core->SetValidation(QString::fromLatin1(protocolName), *settings)
                                              : OSQ_ERROR_INVALID_ARGUMENT);
}

void EV_SetAcquisitionIdx(int index) {
    OnAnalyser(FinishedCore(kEv), [=](VirtualEV& analyser) { analyser.SetAcquisitionIdx(index); });
}

void EV_ResetDerivedAggregates() {
    OnAnalyser(FinishedCore(kEv), [](VirtualEV& analyser) { analyser.ResetDerivedAggregates(); });
}

void EV_TrimToAcqCount(int count) {
    OnAnalyser(FinishedCore(kEv), [=](VirtualEV& analyser) { analyser.TrimResults(count); });
}

bool PS_SetSettings(const PsSectionList* sections) {
    OsqAPICore* core = AnyCore();
    return core != nullptr &&
           (sections != nullptr ? core->SetPowerSequence(*sections) : core->SetError(OSQ_ERROR_INVALID_ARGUMENT));
}
