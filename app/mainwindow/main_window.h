#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>

class DeviceStartup;
class OvSplashScreen;
class ProgramLanguage;
class RemoteControl;
class ScopeContext;
struct Ui_MainWindow;

/// What the command line and the single-instance guard say.
struct StartupOptions {
    QStringList files;  ///< To open once the program runs.
    bool primary = true;
    QString host;  ///< Of the remote-control server.
    quint16 port = 0;
    QString address;  ///< That the gRPC server binds; empty for this machine only.
};

/// The program's window. It keeps the order of start-up and shut-down; all the work is its collaborators'.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Opens the instruments and starts acquiring, reporting on `splash`. Both records are read only meanwhile.
    MainWindow(OvSplashScreen* splash, const StartupOptions* options, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Set when no instrument could be opened: the window is then unfinished, and the program is to end with this code.
    std::optional<int> StartupExitCode() const { return m_startupExitCode; }

    ScopeContext& Context() { return *m_context; }
    /// Only of a window that has started up.
    RemoteControl& Remote();
    /// Closes the window without asking the user.
    void QuitWithoutConfirm();
    /// True once the window has been closed for good. Only of a window that has started up.
    bool HasClosed() const;

signals:
    /// A file named on the command line is to be opened.
    void sig_OpenFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Collaborators;

    void CreateCollaborators();

    // Destroyed from the last to the first. The language comes first, so that all that start-up shows speaks it.
    std::unique_ptr<ProgramLanguage> m_language;
    std::unique_ptr<Ui_MainWindow> m_form;
    std::unique_ptr<ScopeContext> m_context;
    std::unique_ptr<DeviceStartup> m_devices;
    std::unique_ptr<Collaborators> m_parts;

    std::optional<int> m_startupExitCode;
    QStringList m_filesToOpen;
    bool m_quitWithoutConfirm = false;
};
