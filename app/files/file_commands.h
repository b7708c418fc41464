#pragma once

#include <functional>

#include <QObject>

#include "app/controls/last_environment.h"
#include "app/files/auto_saver.h"
#include "app/files/tab_saver.h"

class WindowChrome;

/// The main window's commands on files: Open, Save As, auto-save, and the settings of the last run.
class FileCommands : public QObject {
    Q_OBJECT
public:
    enum class Target { NewTab, CurrentTab };

    FileCommands(ScopeContext& context, Ui_MainWindow& form, WaveTabs& tabs, WindowChrome& chrome);

    /// These two show their progress and tell the user of a failure. A file that is refused changes nothing. The
    /// message of a failed load does not wait for the user.
    bool OpenFile(const QString& path, Target target = Target::NewTab);
    bool Save(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote = {});
    /// The same two without a message.
    WaveFileError Load(const QString& path, Target target);
    /// What the message of a failed load says.
    static QString ErrorText(WaveFileError error);
    /// A waveform file of a tab that is in a test mode is a project.
    FileOutcome Write(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote);

    /// The options for an export that nobody is asked about: those of this run's last Save As, and before the first
    /// one the entire record with header and times, in seconds and volts.
    SAVEAS_SETTING LastSaveAs() const;

    /// A file that cannot be read, or a setting in it, is named on the status line once the window is shown.
    void RestoreLastEnvironment(OvSplashScreen* splash);
    /// For when the libraries have been shut down.
    void SaveLastEnvironment();

    // Validation and power-sequence projects share the extension and the buttons. Their owner sets these.
    std::function<bool(const QString& path)> isProjectFile;
    /// Always into a new tab. Neither this nor `saveProject` shows a message.
    std::function<WaveFileError(const QString& path)> openProject;
    std::function<FileOutcome(const QString& path)> saveProject;
    /// What the last `Write` saved without, or the last `Load` could not read, in words for the user; empty when
    /// nothing was left out.
    QString leftOut;
    /// Why the last `Write` failed, in words for the user, where the save could tell it; empty otherwise.
    QString refusal;
    /// The file whose settings were not all read: one opened, whose others leave the tab's as they were; a
    /// reference's, which takes the defaults for them; the last run's, whose others are the defaults.
    enum class UnreadIn { Opened, Reference, LastEnvironment };
    /// The words for parts of a file that were not read.
    static QString UnreadText(const std::vector<UnreadBytes>& unread, UnreadIn file = UnreadIn::Opened);
    /// Empty when the user cancels.
    std::function<QString()> askProjectPath;

private:
    void on_bnOpenFile_clicked();
    void on_bnSaveAs_clicked();
    bool IsProject(const QString& path) const { return isProjectFile && isProjectFile(path); }
    void Show(const WaveFile& file, WfmSubWnd& tab);
    std::optional<RefFileContent> ReadReference(const QString& path, bool withSamples) const;

    ScopeContext& m_context;
    WaveTabs& m_tabs;
    TabSaver m_saver;
    AutoSaver m_autoSaver;
    LastEnvironment m_lastEnvironment;
    std::optional<SAVEAS_SETTING> m_lastSaveAs;
};
