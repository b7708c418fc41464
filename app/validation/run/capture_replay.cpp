#include "app/validation/run/capture_replay.h"

#include <QFile>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "apicore/OsqAPICore.h"
#include "apicore/host_interface.h"
#include "app/validation/run/capture_log_files.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/safe_file.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr int kProgressWidth = 400;

// The progress, in percent, when the records are through and at each step after that.
constexpr int kRecordsDone = 85;
constexpr int kRefreshingReports = 86;
constexpr int kUpdatingPanel = 90;
constexpr int kRepainting = 94;
constexpr int kResuming = 97;
constexpr int kDone = 100;

void Step(QProgressDialog& progress, const QString& label, int percent) {
    progress.setLabelText(label);
    progress.setValue(percent);
    QCoreApplication::processEvents();
}

EvProtocolId ProtocolOfLog(quint32 analyserType, EvProtocolId ofSettings) {
    if (static_cast<qint32>(analyserType) == EVCaptureLog::kNoAnalyser) {
        return ofSettings;
    }
    const EvProtocol* protocol = FindEvProtocol(static_cast<EvAnalyserType>(analyserType));
    return protocol ? protocol->id : EvProtocolId::I2c;
}

std::optional<WAVE_DATA> FrameOf(const EVCaptureLog::LoadedRecord& record) {
    CompressedDataStream stream(record.frame);
    WAVE_DATA frame;
    if (!ReadWaveData(frame, stream)) {
        return std::nullopt;
    }
    frame.trigFine[kTrigFineLogicOffset] = frame.trigOffset[0];
    frame.trigFine[kTrigFineLogicIndex] = frame.trigIndex[0];
    return frame;
}

}  // namespace

void CaptureReplay::ReplayEvCaptureLog(const QString& path, bool keepMarks) {
    if (m_busy || !m_session.CheckEVDevice()) {
        return;
    }
    QFile file(path);
    if (!OpenRegularFile(file)) {
        m_session.Warn(tr("Error"), tr("Unable to open the selected file!"));
        return;
    }
    Header header;
    if (!EVCaptureLog::ReadFileHeader(&file, nullptr, nullptr, nullptr, &header.analyserType, &header.state,
                                      &header.settings)) {
        m_session.Warn(tr("Error"), tr("Invalid or unsupported EV Capture Log file."));
        return;
    }

    TabResults& results = m_session.Results();
    const bool firstLoad = !std::exchange(results.replayLoaded, true);
    const bool useLogSettings = firstLoad && !results.exclusions.settingsChanged;
    results.captureLogPath = path;
    if (firstLoad && !keepMarks) {
        results.exclusions = {};
    }

    Tally tally;
    {
        const QScopedValueRollback busy(m_busy, true);
        const ScopeContext::SuspendGuard suspended(m_session.context);
        EVCaptureLog::SetSuppressCapture(true);
        const auto resumeCapture = qScopeGuard([] { EVCaptureLog::SetSuppressCapture(false); });
        const bool canJudge = PrepareCore(header, useLogSettings);

        QProgressDialog progress(tr("Replaying EV capture log..."), tr("Cancel"), 0, kDone, m_session.context.Window());
        PrepareDialog(&progress, tr("Processing..."));
        progress.setStyleSheet(GreyDialogStyleSheet());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.setFixedWidth(kProgressWidth);
        progress.setValue(0);
        tally = ReplayRecords(file, progress, canJudge);
        progress.setCancelButton(nullptr);
        ShowResults(tally, progress);
    }
    m_session.context.RequestRedraw();
    if (firstLoad || tally.cancelled) {
        ShowSummary(tally);
    }
}

bool CaptureReplay::PrepareCore(const Header& header, bool useLogSettings) {
    ScopeContext& context = m_session.context;
    WfmSubWnd& tab = m_session.Tab();
    emit context.sig_CloseChSetting();
    context.HeldFrameAnalysis().Cancel();
    context.Engine().Automation().Leave();
    context.Engine().Automation().ReleaseCycle();

    if (EV_SETTINGS logged; useLogSettings && !header.settings.isEmpty() && logged.Load(header.settings)) {
        tab.SetEVConfig(logged);
    }
    EV_SETTINGS settings = tab.GetEVConfig();
    settings.protocolId = ProtocolOfLog(header.analyserType, settings.protocolId);
    tab.SetEVConfig(settings);
    TestSession::SetMode(tab, ApiMode::Validation, true);
    m_session.ClaimCore(tab);

    const bool unsaved = context.HasStateFlag(ScopeState::kUnsavedResult);
    m_session.HandOverSettings(tab);
    m_session.DropResults();
    const bool accepted = m_session.HandOverSettings(tab);
    context.SetStateFlag(ScopeState::kUnsavedResult, unsaved);
    if (useLogSettings && !header.state.isEmpty()) {
        osq_api::LoadAnalyserState(header.state);
    }
    m_session.AdoptCoreSettings();
    tab.FreeFrame();
    context.Display().ClearWaveform();
    context.UpdateCtrlPanel(Change::kAll, Refresh::kSettings);
    m_session.controls.ApplyValidationLayout();
    m_browser.CountFrames();
    m_session.Refresh();
    return accepted;
}

CaptureReplay::Tally CaptureReplay::ReplayRecords(QFile& file, QProgressDialog& progress, bool canJudge) {
    Tally tally;
    while (!file.atEnd() && !tally.cancelled) {
        EVCaptureLog::LoadedRecord record;
        if (!EVCaptureLog::ReadNextRecord(&file, &record, false)) {
            ++tally.skipped;
            break;
        }
        if (++tally.read > kMaxRecords) {
            break;
        }
        const auto percent = static_cast<int>(file.pos() * kRecordsDone / file.size());
        Step(progress, tr("Decoding record %1 (%2%)...").arg(tally.read).arg(percent), percent);
        tally.cancelled = progress.wasCanceled() || m_session.context.HasStateFlag(ScopeState::kClosing);
        if (!canJudge) {
            ++tally.skipped;
        } else if (!tally.cancelled) {
            ReplayRecord(record, tally);
        }
    }
    return tally;
}

void CaptureReplay::ReplayRecord(const EVCaptureLog::LoadedRecord& record, Tally& tally) {
    WfmSubWnd& tab = m_session.Tab();
    const CtrlPanelParam live = tab.GetCtrlParam();
    CtrlPanelParam panel = live;
    const std::optional<WAVE_DATA> frame = panel.Load(record.settings) ? FrameOf(record) : std::nullopt;
    if (!frame || !osq_api::AnalyseWaveData(*frame, true, true, tally.decoded)) {
        ++tally.skipped;
        return;
    }
    ++tally.decoded;
    tally.cached += tab.Spool().Append(*frame) ? 1 : 0;
    TestSession::TakeEvReport(tab);

    panel.flags = live.flags;
    panel.runState = live.runState;
    panel.apiModeSelector = live.apiModeSelector;
    panel.trigType = live.trigType;
    panel.horizontalMode = live.horizontalMode;
    panel.sampleRate = frame->sampleRate;
    panel.timeDiv = frame->timeDiv;
    panel.horzPosition = frame->horzPosition;
    tab.SetCtrlParam(panel);
}

void CaptureReplay::ShowResults(const Tally& tally, QProgressDialog& progress) {
    Step(progress, tr("Refreshing reports..."), kRefreshingReports);
    AutomationMode& core = m_session.context.Engine().Automation();
    core.testCount = tally.decoded > 0 ? EV_GetTestCount() : 0;
    core.failCount = tally.decoded > 0 ? EV_GetTestFailCount() : 0;
    m_browser.CountFrames();

    Step(progress, tr("Updating panel state..."), kUpdatingPanel);
    m_session.context.UpdateCtrlPanel(Change::kAll, Refresh::kSettings);
    m_session.Refresh();

    Step(progress, tr("Repainting waveform..."), kRepainting);
    m_browser.ShowLast();
    Step(progress, tr("Resuming display..."), kResuming);
}

void CaptureReplay::ShowSummary(const Tally& tally) const {
    const QString text =
        tr("Records read: %1\nRecords decoded: %2\nCached for browsing: %3\nSkipped (unreadable record): %4\n\n"
           "Use the wave-browse spinner to navigate each replayed waveform; Detail panel will update for the selected "
           "wave.\nTo re-decode with different thresholds, open the EV Settings dialog and click Apply -- this file "
           "stays loaded until you exit EV mode.");
    ShowMessage(tally.cancelled ? tr("Replay Canceled") : tr("Replay Complete"),
                text.arg(tally.read).arg(tally.decoded).arg(tally.cached).arg(tally.skipped), OvMessageBox::Information,
                m_session.context.Window());
}

void CaptureReplay::Reanalyze(bool fromFrames) {
    TabResults& results = m_session.Results();
    ExclusionState& exclusions = results.exclusions;
    if (!m_busy && ReplayOwnLog(fromFrames) && results.original.Overview().Cells().rowCount() > 0) {
        results.BuildModifiedReport();
        exclusions.reportModified |= exclusions.settingsChanged || !exclusions.marks.isEmpty();
        exclusions.settingsChanged = exclusions.marksChanged = false;
        emit reanalysed();
    }
    m_session.Refresh();
}

bool CaptureReplay::ReplayOwnLog(bool fromFrames) {
    WfmSubWnd& tab = m_session.Tab();
    TabResults& results = m_session.Results();
    const int frames = m_session.FrameCount();
    const bool gather = fromFrames && results.captureLogPath.isEmpty() && frames > 0;
    if (!gather && results.captureLogPath.isEmpty()) {
        return true;
    }
    if (!m_session.CheckEVDevice()) {
        return false;
    }
    const QString path = gather ? ReanalysisLogPath() : results.captureLogPath;
    if (gather && !WriteSpoolAsLog(path, tab.Spool(), tab.GetCtrlParam().Save())) {
        m_session.Warn(tr("Re-Analysis"), tr("Unable to prepare the waveforms of this file for re-analysis.\nThe "
                                             "current report is left unchanged."));
        return false;
    }
    if (!IsValidCaptureLog(path)) {
        m_session.Warn(tr("Re-Analysis"),
                       tr("The EV capture log file is missing or invalid.\nThe current report is left unchanged.\n\n%1")
                           .arg(path));
        return false;
    }
    ReplayEvCaptureLog(path, true);
    if (gather) {
        if (m_session.FrameCount() != frames && !ReadLogIntoSpool(path, frames, tab.Spool())) {
            m_session.Warn(tr("Re-Analysis"), tr("Not all waveforms of this file could be kept for saving.\nPlease "
                                                 "re-open the file before saving it."));
        }
        QFile::remove(path);
        results.captureLogPath.clear();
    }
    return true;
}
