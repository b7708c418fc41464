#include "app/validation/run/project_commands.h"

#include <QDateTime>
#include <QFileDialog>

#include "apicore/OsqAPICore.h"
#include "apicore/host_interface.h"
#include "app/shell/work_dir_sel_dlg.h"
#include "app/validation/results/result_cells.h"
#include "app/validation/run/validation.h"
#include "common/settings/folders.h"
#include "common/settings/recent_files.h"

namespace {

/// The state of a project is read as its bus's analyser, or the power sequence test, reads it.
StateEnd StateEndOf(const ProjectData& project) {
    if (project.kind == ApiMode::Validation) {
        return osq_api::AnalyserStateEnd(project.validation.protocolId);
    }
    return osq_api::PowerSequenceStateEnd;
}

/// The values that the overview counts: each is kept in the analyser's state as the image of its record, so they give
/// the least that the state takes, before it is built.
qint64 CountedValues(const EvResultTables& tables) {
    const ResultCellModel& overview = tables.Overview().Cells();
    const int count = overview.columnCount() - 2;
    double values = 0;
    for (int row = 0; row < overview.rowCount() && count >= 0; ++row) {
        values += std::max(ParseLeadingNumber(CellText(overview, row, count)), 0.0);
    }
    return static_cast<qint64>(values);
}

}  // namespace

ProjectCommands::ProjectCommands(Validation& validation, WaveTabs& tabs, FileCommands& files)
    : m_validation(validation), m_context(validation.Session().context), m_tabs(tabs), m_files(files) {
    files.isProjectFile = [](const QString& path) { return IsEVProjectFile(path) || IsPSProjectFile(path); };
    files.openProject = std::bind_front(&ProjectCommands::Open, this);
    files.saveProject = std::bind_front(&ProjectCommands::Save, this);
    files.askProjectPath = std::bind_front(&ProjectCommands::AskForPath, this);
}

QString ProjectCommands::AskForPath() const {
    QStringList recent;
    ReadRecentFiles(OSQ_WFM_FILE, recent);
    const QDir folder(recent.isEmpty() ? SettingsFolderPath() : QFileInfo(recent.first()).path());
    const QString name = (m_context.CurrentCtrlPanelParam().IsValidationMode() ? "EV" : "TS") +
                         QLocale::c().toString(QDateTime::currentDateTime(), "_yyyyMMdd_HHmmss");
    QFileDialog dialog(m_context.Window(), tr("Save Project"), folder.filePath(name + ".LYV"),
                       KindText(KindOf(FileType::Waveform)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("LYV");
    const QString path = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    // The dialog adds no suffix to a path with a dot anywhere in it.
    return path.isEmpty() || path.endsWith(".LYV", Qt::CaseInsensitive) ? path : path + ".LYV";
}

FileOutcome ProjectCommands::Save(const QString& path) {
    const ScopeContext::SuspendGuard suspended(m_context);
    m_validation.Run().Halt();
    TestSession& session = m_validation.Session();
    QList<int> missing;
    ProjectData project = Snapshot();
    // Refused before the task: there is nothing to write, and no file is touched.
    if (project.kind == ApiMode::Validation && project.oversizedResults) {
        m_files.refusal = OversizedText(*project.oversizedResults);
        return FileOutcome::Failed;
    }
    const FileTask write = [&, project = std::move(project), &frames = session.Tab().Spool()](TaskControl& control) {
        return SaveProjectFile(path, project, frames, control.progress, control.cancel, &missing) ==
                   ProjectError::None &&
               !control.cancel;
    };
    const FileOutcome outcome = RunFileTask(m_context, path, FileDirection::Save, write);
    if (outcome == FileOutcome::Done) {
        m_context.SetStateFlag(ScopeState::kUnsavedResult, false);
    }
    if (outcome == FileOutcome::Done && !missing.isEmpty()) {
        QStringList numbers;
        for (const int acquisition : missing) {
            numbers << QString::number(acquisition);
        }
        m_files.leftOut =
            missing.size() == 1
                ? tr("The waveform of acquisition %1 could not be read and is not in the file.").arg(numbers[0])
                : tr("The waveforms of acquisitions %1 could not be read and are not in the file.")
                      .arg(numbers.join(", "));
    }
    return outcome;
}

ProjectData ProjectCommands::Snapshot() const {
    WfmSubWnd& tab = m_validation.Session().Tab();
    const TabResults& results = TabResults::Of(tab);
    const CtrlPanelParam panel = tab.GetCtrlParam();
    const AcqEngine& engine = m_context.Engine();
    EV_TrimToAcqCount(static_cast<int>(engine.GetTestCount()));
    const bool validation = panel.apiModeSelector == ApiMode::Validation;
    ProjectData project{.kind = panel.apiModeSelector,
                        .testCount = engine.GetTestCount(),
                        .failCount = engine.GetFailCount(),
                        .waveFileHeader = WaveFileHeaderBytes(StoredUnits(m_context)),
                        .panel = panel.Save(),
                        .validation = tab.GetEVConfig(),
                        .powerSequence = tab.GetPSSettingRows(),
                        .reportModified = results.exclusions.reportModified,
                        .marks = results.exclusions.marks};
    // Results that cannot fit are known from their count, before gigabytes are built for nothing.
    if (const qint64 least = osq_api::AnalyserStateBytesOf(validation ? CountedValues(results.original) : 0);
        least > resultRoomBytes) {
        project.oversizedResults = least;
        return project;
    }
    project.report = results.original.SaveToBytes();
    project.analyserState = osq_api::SaveAnalyserState(panel.apiModeSelector);
    // A report or a state is empty when it would take more than a byte array holds; a state is also empty when the
    // records of a lost acquisition cannot be read back, and that project is damaged, not too large.
    if (validation &&
        (project.report.isEmpty() || (project.analyserState.isEmpty() && osq_api::LostAcquisitions().empty()))) {
        project.oversizedResults = 0;
    }
    return project;
}

QString ProjectCommands::OversizedText(qint64 bytes) const {
    const QString most = FreeSpaceText(resultRoomBytes);
    return bytes > resultRoomBytes
               ? tr("The results of this run take about %1, more than the %2 that a project holds, so it cannot be "
                    "saved. Run fewer acquisitions or a shorter record, and save again.")
                     .arg(FreeSpaceText(bytes), most)
               : tr("The results of this run take more than the %1 that a project holds, so it cannot be saved. Run "
                    "fewer acquisitions or a shorter record, and save again.")
                     .arg(most);
}

WaveFileError ProjectCommands::Open(const QString& path) {
    const ScopeContext::SuspendGuard suspended(m_context);
    m_validation.Run().Halt();
    WfmSubWnd* tab = m_tabs.AddWfmSubWnd(QFileInfo(path).absoluteFilePath());
    if (!tab) {
        return WaveFileError::TooManyTabs;
    }
    ProjectData project;
    ProjectError error = ProjectError::None;
    const FileOutcome outcome = RunFileTask(m_context, path, FileDirection::Load, [&](TaskControl& control) {
        error = LoadProjectFile(path, project, tab->Spool(), control.progress, control.cancel, StateEndOf);
        return error == ProjectError::None && !control.cancel;
    });
    if (outcome == FileOutcome::Done && Adopt(project, *tab)) {
        m_tabs.SelectTab(tab);
        m_validation.Exclusions().ReapplyAllExclusionVisuals();
        return WaveFileError::None;
    }
    if (TestSession& session = m_validation.Session(); session.Tab().GetCtrlParam().IsApiMode()) {
        session.ClaimCore(session.Tab());
    }
    m_tabs.CloseTab(tab);
    return outcome == FileOutcome::Cancelled   ? WaveFileError::Cancelled
           : error == ProjectError::CannotOpen ? WaveFileError::Unreadable
           : error == ProjectError::NoRoom     ? WaveFileError::NoRoom
                                               : WaveFileError::Damaged;
}

bool ProjectCommands::Adopt(const ProjectData& project, WfmSubWnd& tab) {
    const bool validation = project.kind == ApiMode::Validation;
    const std::optional<EvReportCells> report = validation ? EvReportCells::FromBytes(project.report) : std::nullopt;
    CtrlPanelParam panel = tab.GetCtrlParam();
    if (!panel.Load(project.panel) || (validation && !report)) {
        return false;
    }
    panel.SetDataGenOn(m_context.opened.demo);
    tab.Document().SetCtrlParam(panel, validation ? WorkMode::Validation : WorkMode::PowerSequence);
    TestSession::SetMode(tab, project.kind, true);
    tab.SetFileReview(true);
    tab.SetPSSettingRows(project.powerSequence);
    // A project of a larger stack can still be looked at, only not run again.
    tab.Document().SetEVConfigUnchecked(project.validation);

    TabResults& results = TabResults::Of(tab);
    results.parked = {project.analyserState, project.testCount, project.failCount};
    if (!m_validation.Session().ClaimCore(tab)) {
        return false;
    }
    results.exclusions = {project.marks, project.reportModified, project.reportModified};
    if (report) {
        results.original.Add(*report);
    }
    if (report && project.reportModified) {
        results.BuildModifiedReport();
    }
    return true;
}
