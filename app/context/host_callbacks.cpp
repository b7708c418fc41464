#include "app/context/host_callbacks.h"

#include "common/settings/env_settings.h"

namespace {

std::atomic<ScopeContext*> g_context = nullptr;

/// A callback that hands its arguments to a member of the current tab.
template <typename Member>
auto OnCurrentTab(ScopeContext& context, Member member) {
    return [&context, member](auto... arguments) {
        using Result = std::invoke_result_t<Member, WfmSubWnd&, decltype(arguments)...>;
        WfmSubWnd* tab = context.CurrentWfmSubWnd();
        return tab ? std::invoke(member, *tab, arguments...) : Result{};
    };
}

/// A plain function that hands its arguments to a member of the bound context.
template <auto member, typename Result, typename... Arguments>
Result OnContext(Arguments... arguments) {
    ScopeContext* context = g_context;
    return context ? (context->*member)(arguments...) : Result();
}

PAINT_SETTING GetPaintSetting(ScopeContext& context) {
    PAINT_SETTING setting = OnCurrentTab(context, &WfmSubWnd::BuildDrawSetting)();
    setting.statusWord = context.Engine().GetStatus();
    setting.transferProgress = context.Engine().LastFrameValue();
    return setting;
}

void OnFrameDrawn(ScopeContext& context) {
    if (context.CurrentCtrlPanelParam().IsChanged(context.Display().GetDrawCtrlParam())) {
        context.RequestRedraw();
    }
    emit context.sig_UpdateRequired();
}

/// The request is taken when the pass starts, so that one that comes in while it draws is not lost.
bool LockFrameForDrawing(ScopeContext& context, bool lock) {
    std::unique_lock<std::mutex> handOver;
    if (lock) {
        handOver = LockFrameHandOver();
        context.SetStateFlag(ScopeState::kRepaintRequested, false);
    }
    // The results are pinned in the same moment as the frame; the pass's own locks on them nest.
    return OnCurrentTab(context, [lock](WfmSubWnd& tab) {
        return tab.LockFrame(lock) && tab.LockDecodeList(lock) && tab.LockMathResults(lock) && tab.LockFFTResults(lock);
    })();
}

int OnAnalysisResultReady(int engine) {
    ScopeContext* context = g_context;
    if (!context) {
        return 0;
    }
    if (engine == kMeasurementEngine) {
        emit context->sig_MeasurementUpdate();
    } else if (engine == kMathEngine) {
        emit context->sig_MathUpdate();
    } else if (engine == kFftEngine) {
        emit context->sig_FFTUpdate();
    } else if (engine == kDecodeEngine && !context->SetStateFlag(ScopeState::kDecodeNotified, true)) {
        emit context->sig_DecodeUpdate();
    }
    return 1;
}

}  // namespace

std::unique_lock<std::mutex> LockFrameHandOver() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

DisplayCallbacks MakeDisplayCallbacks(ScopeContext& context) {
    return {
        .stateWord = [&context] { return context.StateWord(); },
        .lockFrame = [&context](bool lock) { return LockFrameForDrawing(context, lock); },
        .lockDecode = OnCurrentTab(context, &WfmSubWnd::LockDecodeList),
        .lockMath = OnCurrentTab(context, &WfmSubWnd::LockMathResults),
        .lockFft = OnCurrentTab(context, &WfmSubWnd::LockFFTResults),
        .frame = OnCurrentTab(context, &WfmSubWnd::GetFrame),
        .references = OnCurrentTab(context, [](WfmSubWnd& tab) { return tab.References().GetRefChInfoList(); }),
        .decodeHandlers = OnCurrentTab(context, &WfmSubWnd::GetDecodeHandlers),
        .mathResults = OnCurrentTab(context, &WfmSubWnd::GetMathResults),
        .fftResults = OnCurrentTab(context, &WfmSubWnd::GetFFTResults),
        .paintSetting = [&context] { return GetPaintSetting(context); },
        .passFinished = [&context] { OnFrameDrawn(context); },
        .validationProtocol = OnCurrentTab(context, [](WfmSubWnd& tab) { return int(tab.GetEVConfig().protocolId); }),
        .envSetting = GetEnvSetting,
    };
}

AcqCallbacks MakeAcqCallbacks(ScopeContext& context) {
    AcqCallbacks callbacks;
    callbacks.settings = [&context] { return context.CurrentCtrlPanelParam(); };
    callbacks.frameReady = [&context] {
        context.SetStateFlag(ScopeState::kFrameReady, true);
        emit context.sig_AcquisitionFinished();
    };
    callbacks.stateWord = [&context] { return context.StateWord(); };
    callbacks.envSetting = GetEnvSetting;
    callbacks.validationSettings = OnCurrentTab(context, &WfmSubWnd::GetEVConfig);
    callbacks.cycleRefused = [&context] { emit context.sig_CycleRefused(); };
    callbacks.powerSequence = OnCurrentTab(context, &WfmSubWnd::GetPSSettingRows);
    return callbacks;
}

AnalysisHost BindAnalysisHost(ScopeContext* context) {
    g_context = context;
    AnalysisHost host;
    host.stateWord = OnContext<&ScopeContext::StateWord>;
    host.currentFrame = OnContext<&ScopeContext::GetCurrentWaveData>;
    host.currentPanel = OnContext<&ScopeContext::CurrentCtrlPanelParam>;
    host.measSettings = OnContext<&ScopeContext::GetMeasSettings>;
    host.resultReady = OnAnalysisResultReady;
    host.storeMeasSettings = OnContext<&ScopeContext::SetMeasSettings>;
    host.storeMathSettings = OnContext<&ScopeContext::SetMathSettingsList>;
    host.storeFftSettings = OnContext<&ScopeContext::SetFftSettingsList>;
    host.envProperty = GetEnvSetting;
    return host;
}

LibraryHosts MakeLibraryHosts(ScopeContext& context) {
    return {.analysis = BindAnalysisHost(&context),
            .display = MakeDisplayCallbacks(context),
            .acq = MakeAcqCallbacks(context),
            .unbind = [] { BindAnalysisHost(nullptr); }};
}
