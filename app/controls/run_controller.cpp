#include "app/controls/run_controller.h"

#include <QStandardItemModel>

#include "app/context/host_callbacks.h"
#include "common/wave/wave_factory.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr int kRepaintPeriodMs = 33;
constexpr int kShortestRepaintPeriodMs = 16;

}  // namespace

ChangeMask ToggleRunState(CtrlPanelParam& panel) {
    if (!panel.IsStopped()) {
        panel.runState = RunState::Stopped;
        return Change::kReacquire;
    }
    panel.runState = panel.trigSweep == TrigSweep::Single ? RunState::Single : RunState::Running;
    return Change::kReacquire | panel.SetHorzPosition(panel.IsRollOrStream() ? 0 : panel.horzPosition, false);
}

void SetStopWindowFrom(const WAVE_DATA& frame, CtrlPanelParam& panel) {
    const qint64 periodPs = SamplePeriodPs(frame.sampleRate);
    if (!frame.IsRoll()) {
        const qint64 halfRecord = periodPs * frame.recordLength / 2;
        panel.SetStopWindow(frame.horzPosition - halfRecord, frame.horzPosition + halfRecord);
        return;
    }
    qint64 samples = 0;
    for (int channel = 0; channel < panel.ChannelsPerUnit() && samples == 0; ++channel) {
        samples = CreateWave(frame, channel)->GetCount();
    }
    const qint64 halfScreen = frame.timeDiv * (kHorzDivisions / 2);
    panel.SetStopWindow(kMinHorzPositionPs, std::max(halfScreen + frame.horzPosition, periodPs * samples));
}

RunController::RunController(ScopeContext& context, RunForm& form, ControlPanel& controls)
    : m_context(context), m_controls(controls) {
    connect(form.bnRunStop, &QPushButton::clicked, this, [this] { m_context.Edit(ToggleRunState); });
    connect(form.bnSingle, &QPushButton::clicked, this, [this] {
        m_context.Edit([](CtrlPanelParam& p) {
            p.runState = RunState::Single;
            return Change::kReacquire | p.SetHorzPosition(p.horzPosition, false);
        });
    });
    connect(form.bnForceTrig, &QPushButton::clicked, this, [this] { m_context.Engine().RequestForceTrigger(); });
    connect(form.bnDefault, &QPushButton::clicked, this, &RunController::on_bnDefault_clicked);
    connect(form.bnClear, &QPushButton::clicked, this, &RunController::on_bnClear_clicked);

    const auto queue = [this](void (ScopeContext::*signal)(), void (RunController::*slot)()) {
        connect(&m_context, signal, this, slot, Qt::QueuedConnection);
    };
    queue(&ScopeContext::sig_AcquisitionFinished, &RunController::onAcquisitionNotifyFinished);
    queue(&ScopeContext::sig_MeasurementUpdate, &RunController::onMeasurementUpdate);
    queue(&ScopeContext::sig_MathUpdate, &RunController::onMathUpdate);
    queue(&ScopeContext::sig_FFTUpdate, &RunController::onFFTUpdate);
    queue(&ScopeContext::sig_DecodeUpdate, &RunController::onDecodeUpdate);
    connect(&context.HeldFrameAnalysis(), &Reanalysis::finished, this, &RunController::TakeResults);

    // New pictures are shown as soon as a screen could show them, and no sooner: hundreds may come in a second, and
    // painting them all would leave this thread no time for the user or a remote client. Without any, the timer keeps
    // the status box alive, and paints only when the screen would look different.
    connect(&context, &ScopeContext::sig_UpdateRequired, this, [this] {
        const auto waitMs = static_cast<int>(std::max<qint64>(kShortestRepaintPeriodMs - m_sinceRepaint.elapsed(), 0));
        if (waitMs < m_repaintTimer.remainingTime()) {
            m_repaintTimer.start(waitMs);
        }
    });
    connect(&m_repaintTimer, &QTimer::timeout, this, [this] {
        WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
        if (tab && !m_context.Display().IsPaintCurrent(tab->References().GetRefChInfoList())) {
            tab->UpdateWaveArea();
        }
        m_sinceRepaint.start();
        m_repaintTimer.start(kRepaintPeriodMs);
    });
    m_sinceRepaint.start();
    m_repaintTimer.start(kRepaintPeriodMs);
}

void RunController::onAcquisitionNotifyFinished() {
    // A change of the settings has withdrawn the frame when the bit is clear.
    if (!m_context.SetStateFlag(ScopeState::kFrameReady, false) || m_context.HasStateFlag(ScopeState::kClosing)) {
        return;
    }
    WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
    const std::optional<WAVE_DATA> frame = m_context.Engine().PendingFrame();
    if (tab && frame) {
        bool lastFrame = false;
        std::unique_lock handOver = LockFrameHandOver();
        tab->SetFrame(*frame);
        tab->SetFileReview(false);
        tab->EditCtrlParam([&](CtrlPanelParam& p) {
            SetStopWindowFrom(*frame, p);
            lastFrame = p.runState == RunState::Single;
            p.runState = lastFrame ? RunState::Stopped : p.runState;
            return Change::kNone;
        });
        m_context.SetStateFlag(ScopeState::kFramePresent, true);
        TakeResults(true);
        handOver.unlock();
        // The library skips a frame that comes while it is busy with one of ours; a validation cycle judges its own.
        const WAVE_DATA analysed = m_context.Analysis().GetWaveDataSettings();
        const bool measured = m_context.CurrentCtrlPanelParam().IsApiMode() ||
                              (analysed.frameNumber == frame->frameNumber && analysed.timeStamp == frame->timeStamp);
        m_context.HeldFrameAnalysis().NoteFrame(measured, lastFrame);
        emit m_context.sig_FrameTaken(tab);
        if (lastFrame) {
            m_controls.UpdateRunState();
        }
    }
    m_context.Engine().ReleaseFrame();
}

void RunController::TakeResults(bool withDecodes) {
    onMeasurementUpdate();
    onMathUpdate();
    onFFTUpdate();
    if (withDecodes) {
        onDecodeUpdate();
    }
}

void RunController::onMeasurementUpdate() {
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->SetMeasTable(m_context.Analysis().GetMeasResultModel().get());
        tab->SetMeasSettingsBlob(m_context.Analysis().GetMeasResultArray());
        m_context.Analysis().MeasResultsShown(tab->GetFrame());
        m_context.RequestRedraw();
    }
}

void RunController::onMathUpdate() {
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->SetMathResults(m_context.Analysis().GetMathWaveResult());
        m_context.RequestRedraw();
    }
}

void RunController::onFFTUpdate() {
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->SetFFTResults(m_context.Analysis().GetFFTWaveResult());
        m_context.RequestRedraw();
    }
}

void RunController::onDecodeUpdate() {
    m_context.SetStateFlag(ScopeState::kDecodeNotified, false);
    WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
    if (!tab) {
        return;
    }
    // The library gives its decoders away once: none for configured buses means that they have been taken already.
    const QList<LaDecodeHandler*> handlers = m_context.Analysis().GetLaDecodeHandler();
    if (!handlers.isEmpty() || tab->GetCtrlParam().decodeList.isEmpty()) {
        tab->SetDecodeHandlers(handlers);
        m_context.RequestRedraw();
    }
}

void RunController::on_RefreshWaveformArea() {
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->UpdateWaveArea();
    }
}

void RunController::on_bnDefault_clicked() {
    OvMessageBox question(tr("Restore Default Settings"), tr("Return every setting of this tab to its default?"),
                          OvMessageBox::Question, tr("OK"), tr("Cancel"), m_context.Window());
    WfmSubWnd* tab = question.exec() == QDialog::Accepted ? m_context.CurrentWfmSubWnd() : nullptr;
    if (!tab) {
        return;
    }
    const ScopeContext::SuspendGuard suspended(m_context);
    tab->Document().TrigParams().LoadDefaults();
    m_context.Display().ClearPersist();
    m_context.Edit(
        [](CtrlPanelParam& p) {
            const ChangeMask mask = p.LoadDefaults();
            p.SetChannelCount(p.unitCount, p.channelCount);
            return mask;
        },
        Refresh::kSettings);
}

void RunController::on_bnClear_clicked() {
    m_context.Display().ClearPersist();
    m_context.Display().ClearWaveform();
    on_RefreshWaveformArea();
}
