#include "app/files/file_commands.h"

#include <QFileDialog>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "app/controls/run_controller.h"
#include "app/controls/window_chrome.h"
#include "app/files/save_as_setting_dlg.h"
#include "common/io/safe_file.h"
#include "common/settings/folders.h"
#include "common/settings/recent_files.h"
#include "common/text/path_text.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/status_line.h"
#include "platform/system.h"

namespace {

/// Gives a tab the settings, frame and statistics of a file.
void Adopt(const WaveFile& file, WfmSubWnd& tab) {
    CtrlPanelParam panel = file.panel;
    panel.runState = RunState::Stopped;
    if (file.frame && file.frame->IsRoll())
        SetStopWindowFrom(*file.frame, panel);
    LoadTriggers(file.triggers, tab.Document().TrigParams());
    tab.Document().SetCtrlParam(panel, WorkMode::Oscilloscope);
    tab.SetFrame(file.frame.value_or(WAVE_DATA()));
    tab.SetFileReview(file.frame.has_value());
    tab.SetMeasSettingsBlob(file.measResultBlock);
}

void ShowMeasTable(const TextTable& table, WfmSubWnd& tab) {
    QStandardItemModel model(table.Rows(), table.Columns());
    model.setHorizontalHeaderLabels(table.header);
    for (int i = 0; i < table.cells.size(); ++i)
        model.setData(model.index(i / table.Columns(), i % table.Columns()), table.cells[i]);
    tab.SetMeasTable(&model);
}

}  // namespace

FileCommands::FileCommands(ScopeContext& context, Ui_MainWindow& form, WaveTabs& tabs, WindowChrome& chrome)
    : m_context(context),
      m_tabs(tabs),
      m_saver(context, form, chrome.Language()),
      m_autoSaver(context, tabs, m_saver),
      m_lastEnvironment(context, tabs) {
    connect(form.ribbon.bnOpenFile, &QToolButton::clicked, this, &FileCommands::on_bnOpenFile_clicked);
    connect(form.ribbon.bnSaveAs, &QToolButton::clicked, this, &FileCommands::on_bnSaveAs_clicked);
    connect(form.ribbon.bnAutoSave, &QToolButton::clicked, &m_autoSaver, &AutoSaver::Configure);
    connect(&chrome, &WindowChrome::saveAsRequested, this, &FileCommands::on_bnSaveAs_clicked);
    connect(&context, &ScopeContext::sig_SubWindowAdded, this, [this](WfmSubWnd* tab) {
        tab->References().SetFileReader(std::bind_front(&FileCommands::ReadReference, this));
    });
}

void FileCommands::on_bnOpenFile_clicked() {
    QStringList recent;
    ReadRecentFiles(OSQ_WFM_FILE, recent);
    const QString path =
        QFileDialog::getOpenFileName(m_context.Window(), tr("Open File"), recent.value(0, SettingsFolderPath()),
                                     KindText(KindOf(FileType::Waveform)));
    if (!path.isEmpty() && OpenFile(path))
        AddRecentFile(OSQ_WFM_FILE, NormalizePath(path));
}

bool FileCommands::OpenFile(const QString& path, Target target) {
    const WaveFileError error = Load(path, target);
    if (error != WaveFileError::None && error != WaveFileError::Cancelled)
        OpenMessageBox(tr("File Load Error"), ErrorText(error), OvMessageBox::Warning, tr("OK"), m_context.Window());
    return error == WaveFileError::None;
}

QString FileCommands::UnreadText(const std::vector<UnreadBytes>& unread, UnreadIn file) {
    QStringList parts;
    for (const UnreadBytes& part : unread)
        parts << tr("bytes %1 to %2").arg(part.offset).arg(part.offset + part.size - 1);
    switch (file) {
    case UnreadIn::Reference:
        return tr("Some settings of the reference's file could not be read, and the reference takes the defaults for "
                  "them: %1.")
            .arg(parts.join(", "));
    case UnreadIn::LastEnvironment:
        return tr("Some of the last user settings could not be read, and the defaults are used for them: %1.")
            .arg(parts.join(", "));
    case UnreadIn::Opened: break;
    }
    return tr("Some settings of the file could not be read and were left as they were: %1.").arg(parts.join(", "));
}

WaveFileError FileCommands::Load(const QString& path, Target target) {
    leftOut.clear();
    // Before anything opens it: opening a pipe waits for a writer that may never come.
    if (!IsRegularFile(path))
        return QFileInfo::exists(path) ? WaveFileError::NotAFile : WaveFileError::Unreadable;
    if (IsProject(path))
        return openProject(path);
    // A tab that is in a test mode would not show the file.
    if (m_context.CurrentCtrlPanelParam().IsApiMode())
        target = Target::NewTab;
    const CtrlPanelParam live = m_context.CurrentCtrlPanelParam();
    WaveFile file{.panel = live};
    TaskControl unwatched;
    WaveFileError error = LoadWaveformFile(path, file, unwatched, WaveFilePart::Header);
    if (error != WaveFileError::None)
        return error;
    if (target == Target::NewTab && m_tabs.SubWindows().size() >= WaveTabs::kMaxTabs)
        return WaveFileError::TooManyTabs;

    const ScopeContext::SuspendGuard suspended(m_context);
    RunFileTask(m_context, path, FileDirection::Load, [&](TaskControl& control) {
        error = LoadWaveformFile(path, file, control);
        return error == WaveFileError::None;
    });
    if (error != WaveFileError::None)
        return error;
    WfmSubWnd* tab = target == Target::NewTab ? m_tabs.AddWfmSubWnd(path) : m_context.CurrentWfmSubWnd();
    if (!tab)
        return WaveFileError::TooManyTabs;
    file.panel.SetDataGenOn(m_context.opened.demo);
    file.panel.flags &= ~PanelFlag::kApiMode;
    m_tabs.SetTabFile(tab, QFileInfo(path).absoluteFilePath());
    Show(file, *tab);
    if (!file.unread.empty()) {
        leftOut = UnreadText(file.unread);
        ShowStatusLine(m_context.Window(), leftOut);
    }
    return WaveFileError::None;
}

void FileCommands::Show(const WaveFile& file, WfmSubWnd& tab) {
    Adopt(file, tab);
    m_tabs.SelectTab(&tab);
    if (file.testCount > 0)
        m_context.Engine().Automation().testCount = file.testCount;
    m_tabs.pendingLayout = file.layout;
    if (m_tabs.pendingLayout) {
        // The file may come from a larger screen, and a maximised window stays so.
        const QWidget& window = *m_context.Window();
        QSize& size = m_tabs.pendingLayout->windowSize;
        size =
            window.isMaximized() || size.isEmpty() ? window.size() : size.boundedTo(window.screen()->availableSize());
    }
    m_tabs.pendingDisplayState = file.displayState;
    m_tabs.ApplyPendingLayout();
    m_tabs.ApplyPendingDisplayState();
    m_context.RequestRedraw();
    // Queued behind the results of the analysis that selecting the tab has run.
    if (file.version <= WaveFileVersion::kMeasTable && file.measTable.Rows() > 0)
        QMetaObject::invokeMethod(
            &tab, [table = file.measTable, &tab] { ShowMeasTable(table, tab); }, Qt::QueuedConnection);
}

QString FileCommands::ErrorText(WaveFileError error) {
    switch (error) {
    case WaveFileError::NotAWaveFile: return tr("File format invalid!");
    case WaveFileError::LogicAnalyzerFile:
        return tr("This file was saved by Orvek LYR (Logic Analyzer / Protocol Analyzer).");
    case WaveFileError::NewerVersion:
        return tr("This file was saved by software with higher version, please update the software to open this file.");
    case WaveFileError::Damaged:
        return tr(
            "The file may be corrupted, truncated, or in an unexpected format, please contact your file provider.");
    case WaveFileError::NotAFile: return tr("This is not a regular file, so it cannot be opened.");
    case WaveFileError::TooManyTabs: return tr("Unable to open new file since there are too many subwindows.");
    case WaveFileError::NoRoom:
        return tr(
            "The working directory has no room for the waveforms of this file. Make room there, or choose "
            "another working directory, and open it again.");
    default: return tr("Unknown Error!");
    }
}

std::optional<RefFileContent> FileCommands::ReadReference(const QString& path, bool withSamples) const {
    if (!IsRegularFile(path))
        return std::nullopt;
    if (IsProject(path))
        return RefFileContent{.projectFile = true};
    WaveFile file;
    TaskControl unwatched;
    if (LoadWaveformFile(path, file, unwatched, withSamples ? WaveFilePart::Frame : WaveFilePart::FrameHeader) !=
            WaveFileError::None ||
        !file.frame)
        return std::nullopt;
    return RefFileContent{
        .settings = file.panel,
        .frame = *file.frame,
        .unreadSettings = file.unread.empty() ? QString() : UnreadText(file.unread, UnreadIn::Reference)};
}

void FileCommands::on_bnSaveAs_clicked() {
    if (m_context.CurrentCtrlPanelParam().IsApiMode() && askProjectPath) {
        if (const QString path = askProjectPath(); !path.isEmpty() && Save({.strFilePath = path}))
            AddRecentFile(OSQ_WFM_FILE, NormalizePath(path));
        return;
    }
    SaveAsSettingDlg dialog(m_context.CurrentWfmSubWnd(), m_context.Window());
    dialog.SetFixedFile(m_lastSaveAs.value_or(SAVEAS_SETTING()), false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SAVEAS_SETTING setting = dialog.GetSetting();
    m_lastSaveAs = setting;
    if (Save(setting) && setting.nFileSel == FileType::Html)
        platform::ShowInFileManager(setting.strFilePath);
}

FileOutcome FileCommands::Write(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote) {
    leftOut.clear();
    refusal.clear();
    if (setting.nFileSel == FileType::Waveform && saveProject && m_context.CurrentCtrlPanelParam().IsApiMode())
        return saveProject(setting.strFilePath);
    const ScopeContext::SuspendGuard suspended(m_context);
    return RunFileTask(m_context, setting.strFilePath, FileDirection::Save, m_saver.Prepare(setting, remote));
}

bool FileCommands::Save(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote) {
    const FileOutcome outcome = Write(setting, remote);
    if (outcome == FileOutcome::Failed) {
        OvMessageBox(tr("Error"),
                     !refusal.isEmpty()
                         ? refusal
                         : tr("File saving failed. Please check your permission or close the opening file") + "!!",
                     OvMessageBox::Warning, tr("OK"), {}, m_context.Window())
            .exec();
    } else if (outcome == FileOutcome::Done) {
        ShowStatusLine(m_context.Window(), leftOut.isEmpty() ? SavedToText(setting.strFilePath)
                                                             : SavedToText(setting.strFilePath) + " " + leftOut);
    }
    return outcome == FileOutcome::Done;
}

SAVEAS_SETTING FileCommands::LastSaveAs() const {
    return m_lastSaveAs.value_or(SAVEAS_SETTING{
        .bIncTimeCol = true, .bIncHeader = true, .nTimeUnit = kExportSeconds, .nVoltUnit = kExportVolts});
}

void FileCommands::RestoreLastEnvironment(OvSplashScreen* splash) {
    QString problem;
    const auto load = [this, &problem](const QString& path) {
        WaveFile file{.panel = m_context.CurrentCtrlPanelParam()};
        TaskControl unwatched;
        if (LoadWaveformFile(path, file, unwatched) != WaveFileError::None) {
            problem = tr("The last user settings could not be read from %1, so the defaults are used.")
                          .arg(QDir::toNativeSeparators(path));
            return false;
        }
        file.panel.SetDataGenOn(m_context.opened.demo);
        Adopt(file, *m_context.CurrentWfmSubWnd());
        if (!file.unread.empty())
            problem = UnreadText(file.unread, UnreadIn::LastEnvironment);
        return true;
    };
    m_lastEnvironment.Restore(load, splash);
    if (!problem.isEmpty()) {
        // Queued, so that the line shows over the shown window for its whole while.
        QTimer::singleShot(0, m_context.Window(),
                           [window = m_context.Window(), problem] { ShowStatusLine(window, problem); });
    }
}

void FileCommands::SaveLastEnvironment() {
    m_lastEnvironment.Save([this](const QString& path) {
        TaskControl unwatched;
        return m_saver.Prepare({.strFilePath = path, .bSettingOnly = true})(unwatched);
    });
}
