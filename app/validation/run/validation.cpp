#include "app/validation/run/validation.h"

#include <QFileDialog>

#include "apicore/host_interface.h"
#include "app/validation/run/capture_log_files.h"
#include "app/validation/run/run_memory.h"
#include "app/validation/wizard/ev_settings_ui.h"
#include "common/powerseq/ps_apply.h"
#include "common/powerseq/ps_definition_reader.h"
#include "common/settings/env_settings.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/widgets/ov_message_box.h"
#include "platform/system.h"

Validation::Validation(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls, WaveTabs& tabs,
                       WindowChrome& chrome)
    : m_context(context),
      m_session(context, form.validation, controls, chrome),
      m_run(m_session, m_browser, tabs, chrome),
      m_settingsFolder(GetWorkingDirectory()) {
    const auto onClick = [this](QAbstractButton* button, auto slot) {
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    onClick(form.ribbon.btnEV, &Validation::on_btnEV_clicked);
    onClick(form.validation.btnEV_2, &Validation::on_btnEV_clicked);
    onClick(form.ribbon.bnOpenOEVFile, &Validation::on_bnOpenOEVFile_clicked);
    onClick(form.ribbon.btnReplayEVCaptureLog, &Validation::on_btnReplayEVCaptureLog_clicked);
    onClick(form.ribbon.bnTimingSeq, &Validation::on_bnTimingSeq_clicked);
    onClick(form.validation.bnImportPS, &Validation::on_bnTimingSeq_clicked);
    onClick(form.validation.bnRunStopEV, [this] { RunOrReanalyzeEV(false); });
    onClick(form.validation.bnReAnalysisEV, [this] { RunOrReanalyzeEV(true); });
    onClick(form.validation.btnSaveEVPrj, [&chrome] { emit chrome.saveAsRequested(); });
    connect(&m_replay, &CaptureReplay::reanalysed, &m_exclusions, &ExclusionController::ReapplyAllExclusionVisuals);
    connect(&m_run, &TestRun::saveAsRequested, &chrome, &WindowChrome::saveAsRequested);
    connect(&m_context, &ScopeContext::sig_CycleRefused, this, &Validation::StopRefusedRun, Qt::QueuedConnection);
}

void Validation::StopRefusedRun() {
    WfmSubWnd* owner = m_session.CoreOwner();
    if (owner == nullptr || !owner->GetCtrlParam().IsValidationMode() || owner->GetCtrlParam().IsStopped()) {
        return;
    }
    const std::optional<QString> refusal = RefusalOf(owner->GetEVConfig());
    if (!refusal) {
        return;
    }
    TabResults::Of(*owner).losses.refusal = *refusal;
    TellRemoteRefusal(*refusal);
    m_run.on_bnStopEV_clicked();
}

bool Validation::RunOrReanalyzeEV(bool reanalysis, bool prompt) {
    const bool starts = !reanalysis && m_context.CurrentCtrlPanelParam().IsValidationMode();
    if (const std::optional<QString> refusal = starts ? RefusalOf(m_session.Tab().GetEVConfig()) : std::nullopt) {
        prompt ? m_session.Warn(tr("Error"), *refusal) : TellRemoteRefusal(*refusal);
        return false;
    }
    if (reanalysis || m_context.CurrentCtrlPanelParam().IsApiSingle() ||
        !m_session.Results().exclusions.marks.isEmpty()) {
        m_replay.Reanalyze(reanalysis);
    } else {
        m_run.Start(prompt);
    }
    return true;
}

void Validation::on_btnEV_clicked() {
    if (!m_session.CheckEVDevice()) {
        return;
    }
    EVSettings_UI wizard(m_context.CurrentCtrlPanelParam().channelCount, 0, m_context.Window());
    wizard.SetSettings(m_session.Tab().GetEVConfig());
    wizard.reportModified = m_session.Results().exclusions.reportModified;
    wizard.refusalOf = [this](const EV_SETTINGS& settings) { return RefusalOf(settings); };
    if (wizard.exec() == QDialog::Accepted) {
        ApplySettings(wizard.Settings());
    }
}

void Validation::on_bnOpenOEVFile_clicked() {
    if (!m_session.CheckEVDevice()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(m_context.Window(), tr("Select EV File"), m_settingsFolder,
                                                      tr("EV Settings (*.OEV *.oev *.json)"));
    if (path.isEmpty()) {
        return;
    }
    m_settingsFolder = QFileInfo(path).path();
    if (path.endsWith(".json", Qt::CaseInsensitive)) {
        OpenJsonSettings(path);
        return;
    }
    EVSettings_UI reader(m_context.CurrentCtrlPanelParam().channelCount, 0);
    if (QString reason; !reader.ImportOev(path, &reason)) {
        m_session.Warn(tr("Error"), tr("File format Error!") + '\n' + reason);
        return;
    }
    ApplySettings(reader.Settings());
}

void Validation::OpenJsonSettings(const QString& path) {
    EV_SETTINGS settings = m_session.Tab().GetEVConfig();
    bool reportModified = false;
    if (EvJsonError error = EvJsonError::None; !readEvSettingsJsonFile(path, settings, &reportModified, &error)) {
        m_session.Warn(tr("Error"), tr("Unable to load the selected file!") + '\n' + EvJsonErrorText(error));
        return;
    }
    settings.isDefault = 0;
    if (!m_session.Tab().CanTakeEVConfig(settings)) {
        m_session.Warn(tr("Invalid EV Value"), tr("EV settings channel value is invalid"));
        return;
    }
    if (ApplySettings(settings)) {
        // Results made with settings that were exported from modified ones are no originals either.
        m_session.Results().exclusions.reportModified = reportModified;
        m_session.Refresh();
    }
}

bool Validation::ConfirmDroppingMarks() {
    const int marks = m_session.Results().exclusions.marks.size();
    const QString text = tr("Applying EV settings will clear ALL %1 entries from the Exclude List.").arg(marks);
    return marks == 0 || OvMessageBox(tr("Confirm Settings Change"), text + "\n\n" + tr("Continue?"),
                                      OvMessageBox::Question, tr("OK"), tr("Cancel"), m_context.Window())
                                 .exec() == QDialog::Accepted;
}

std::optional<QString> Validation::RefusalOf(const EV_SETTINGS& settings) const {
    int64_t memoryBytes = 0;
    const EvSettingsRefusal refusal = osq_api::RefusalOfEvSettings(EvProtocolName(settings.protocolId), settings,
                                                                   m_session.Tab().GetCtrlParam(), &memoryBytes);
    QString reason;
    switch (refusal) {
    case EvSettingsRefusal::None: return std::nullopt;
    case EvSettingsRefusal::NoAnalyser: reason = tr("No analyser judges the bus that they name."); break;
    case EvSettingsRefusal::BusSettings:
        reason = tr("Nothing can be measured with their bus rate, voltages, word size or mode.");
        break;
    case EvSettingsRefusal::WorkingVoltage:
        reason = tr("The working voltage must lie between 10 mV and 1000 V.");
        break;
    case EvSettingsRefusal::Lines:
        reason = tr("Each line of the bus needs an input of the instrument, and only the lines that may share one do.");
        break;
    case EvSettingsRefusal::Acquisition: reason = tr("The instrument cannot be set up to acquire the bus."); break;
    case EvSettingsRefusal::NothingToJudge:
        reason = tr("They enable no item of the specification, so that a test would judge nothing.");
        break;
    case EvSettingsRefusal::ClockSpeed: reason = tr("Their bus clock is faster than the instrument can sample."); break;
    case EvSettingsRefusal::CaptureLength:
        reason =
            tr("A capture of %1 clocks holds not one clock of the bus.").arg(settings.common.EffectiveClockCount());
        break;
    case EvSettingsRefusal::CaptureTooShort:
        reason = tr("Its longest capture holds fewer clocks of the bus than the items need to be measured.");
        break;
    case EvSettingsRefusal::VerticalPosition:
        reason =
            tr("The vertical position of the lines must be a number of divisions from -4 to 4 that leaves room "
               "above it for the bus's swing on the screen.");
        break;
    case EvSettingsRefusal::NoLimits:
        reason = tr("None of the items that they enable has a limit, so that a test would judge nothing.");
        break;
    case EvSettingsRefusal::OccasionalItems:
        reason =
            tr("Each item that they enable is measured only on traffic that the bus need not carry, such as a "
               "hot join, a hand-off or a target's reply, so that a test may judge nothing.");
        break;
    case EvSettingsRefusal::CaptureMemory:
        reason = tr("Judging a capture of that many clocks takes about %1 GB of memory, and this computer has %2 GB "
                    "available.")
                     .arg(GigabytesText(memoryBytes), GigabytesText(platform::AvailableMemoryBytes()));
        break;
    }
    return QCoreApplication::translate("TestRun", "The instrument cannot run a test with these settings.") + ' ' +
           reason;
}

bool Validation::ApplySettings(const EV_SETTINGS& settings) {
    WfmSubWnd& tab = m_session.Tab();
    TabResults& results = m_session.Results();
    if (const std::optional<QString> refusal = RefusalOf(settings)) {
        m_session.Warn(tr("Error"), *refusal);
        return false;
    }
    const bool keepsResults = tab.GetCtrlParam().IsValidationMode() && m_context.validation.testCount > 0 &&
                              tab.GetEVConfig().protocolId == settings.protocolId;
    if (!ConfirmDroppingMarks() || (!keepsResults && !m_run.OfferToSave())) {
        return false;
    }
    if (!tab.SetEVConfig(settings)) {
        m_session.Warn(tr("Error"), tr("The settings name a channel that this instrument does not have."));
        return false;
    }
    if (!keepsResults) {
        m_run.Enter(ApiMode::Validation);
        return true;
    }
    results.exclusions = {.reportModified = results.exclusions.reportModified, .settingsChanged = true};
    for (int table = 0; table < results.original.DetailCount(); ++table) {
        results.original.Detail(table)->ClearExclusionVisuals();
    }
    if (results.replayLoaded && QFile::exists(results.captureLogPath)) {
        m_replay.ReplayEvCaptureLog(QString(results.captureLogPath));
    } else if (tab.GetCtrlParam().IsApiFreeRun()) {
        m_run.on_bnFreeRunEV_clicked();
    }
    m_session.Refresh();
    return true;
}

bool Validation::AdoptRemoteSettings(const EV_SETTINGS& settings) {
    // Nobody is asked during a remote command, so the reason goes to the status line and the log.
    if (const std::optional<QString> refusal = RefusalOf(settings)) {
        TellRemoteRefusal(*refusal);
        return false;
    }
    const bool stored = m_session.Tab().SetEVConfig(settings);
    if (stored) {
        m_run.Enter(ApiMode::Validation);
    }
    return stored;
}

void Validation::TellRemoteRefusal(const QString& reason) {
    m_session.Tab().SetStatusText(reason);
    qWarning("%s", qUtf8Printable(reason));
}

void Validation::on_btnReplayEVCaptureLog_clicked() {
    if (!m_session.CheckEVDevice()) {
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(m_context.Window(), tr("Select EV Capture Log"), LiveCaptureLogPath(),
                                     tr("EV Capture Log (*.bin);;All Files (*)"));
    if (!path.isEmpty()) {
        m_replay.ReplayEvCaptureLog(path);
    }
}

void Validation::on_bnTimingSeq_clicked() {
    const QString path = QFileDialog::getOpenFileName(m_context.Window(), tr("Import Power Sequence Test Settings"),
                                                      m_settingsFolder, tr("Test Settings (*.csv *.CSV *.txt *.TXT)"));
    if (!path.isEmpty()) {
        m_settingsFolder = QFileInfo(path).path();
        ImportPowerSequence(path);
    }
}

void Validation::ImportPowerSequence(const QString& path) {
    PS_PARSE_RESULT result;
    PsSectionList sections;
    CtrlPanelParam trial = m_session.Tab().Document().GetCtrlParam(WorkMode::PowerSequence);
    trial.AdoptTrigParams({}, {});
    if (!PowerSeqSettingsLoader(result, path, sections) || !ApplyPowerSeqSettings(result, sections, trial)) {
        m_session.Warn(tr("Error"), result.Message());
    } else if (m_run.OfferToSave()) {
        m_session.Tab().SetPSSettingRows(sections);
        m_session.Results().definitionFileName = QFileInfo(path).fileName();
        m_run.Enter(ApiMode::PowerSequence);
    }
}
