#include "app/mainwindow/main_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QThreadPool>

#include "app/context/host_callbacks.h"
#include "app/controls/analysis_buttons.h"
#include "app/controls/control_panel.h"
#include "app/controls/device_startup.h"
#include "app/controls/program_language.h"
#include "app/controls/run_controller.h"
#include "app/controls/splash_screen.h"
#include "app/controls/wave_tabs.h"
#include "app/controls/window_chrome.h"
#include "app/dialogs/channel_dialogs.h"
#include "app/dialogs/instrument/multi_dev_dlg.h"
#include "app/dialogs/instrument_dialogs.h"
#include "app/dialogs/trigger_dialogs.h"
#include "app/files/file_commands.h"
#include "app/mainwindow/instrument_tasks.h"
#include "app/remote/remote_control.h"
#include "app/trigger/protocol_trigger_controller.h"
#include "app/validation/remote/validation_commands.h"
#include "app/validation/reports/validation_reports.h"
#include "app/validation/run/project_commands.h"
#include "app/validation/run/validation.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"

namespace {

constexpr QSize kInitialSize(1280, 800);
/// Left free for the title bar and borders, whose size is unknown until the window is shown.
constexpr QSize kFrameRoom(16, 40);
constexpr int kPoolThreads = 16;
constexpr auto kOpenFilesEvent = QEvent::Type(QEvent::User + 1);

}  // namespace

/// Created in this order, once the libraries run and before the first tab exists.
struct MainWindow::Collaborators {
    ScopeContext& context;
    Ui_MainWindow& form;
    ProgramLanguage& language;

    ControlPanel controls{context, form};
    WaveTabs tabs{context, form, controls};
    RunController run{context, form.run, controls};
    InstrumentTasks instrumentTasks{context, form};
    WindowChrome chrome{context, form, controls, tabs, language};
    FileCommands files{context, form, tabs, chrome};
    ChannelDialogs channelDialogs{context, form, controls.Channels()};
    TriggerDialogs triggerDialogs{context, form.trigger, controls.Trigger()};
    InstrumentDialogs instrumentDialogs{context, form.ribbon.btnDVM, chrome};
    AnalysisButtons analysisButtons{context, form, controls};
    ProtocolTriggerController protocolTriggers{context, form.trigger, controls.Trigger()};
    Validation validation{context, form, controls, tabs, chrome};
    ProjectCommands projects{validation, tabs, files};
    ValidationReports reports{validation.Session(), validation.Browser()};
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
};

MainWindow::MainWindow(OvSplashScreen* splash, const StartupOptions* options, QWidget* parent)
    : QMainWindow(parent),
      m_language(std::make_unique<ProgramLanguage>(GetEnvSetting(kEnvLanguage).toString())),
      m_form(std::make_unique<Ui_MainWindow>(this)),
      m_filesToOpen(options->files) {
    resize(kInitialSize.boundedTo(screen()->availableSize() - kFrameRoom));
    splash->ShowProgress(tr("Preparing Environment"));
    QThreadPool::globalInstance()->setMaxThreadCount(kPoolThreads);

    splash->ShowProgress(tr("Loading Environment Settings"));
    // What a killed run left, the analysers' sub-folder and all. A secondary instance would take away the files that
    // the primary is using.
    if (options->primary) {
        EmptyTempFolder();
    }

    splash->ShowProgress(tr("Detecting H/W Connection"));
    m_context = std::make_unique<ScopeContext>(this);
    m_devices = std::make_unique<DeviceStartup>(*m_context, [this](const QList<_DEV_INFO>& found) {
        cMultiDevDlg dialog(&m_context->Hardware(), found, true, this);
        return dialog.exec() == QDialog::Accepted ? dialog.SelectedDeviceOrder() : QList<int>();
    });
    const DeviceStartup::Outcome outcome = m_devices->OpenDevices(options->primary, *splash);
    if (outcome != DeviceStartup::Outcome::Opened) {
        m_startupExitCode = outcome == DeviceStartup::Outcome::Cancelled ? EXIT_SUCCESS : EXIT_FAILURE;
        return;
    }
    if (QTabWidget* ribbon = m_form->ribbon.tabWidget; !m_context->opened.demo) {
        ribbon->removeTab(ribbon->indexOf(m_form->ribbon.tabDemo));
    }

    splash->ShowProgress(tr("Initializing Environment Components"));
    m_context->StartLibraries(MakeLibraryHosts(*m_context));
    const ScopeContext::SuspendGuard untilComplete(*m_context);
    CreateCollaborators();
    m_parts->tabs.AddWfmSubWnd();
    m_parts->chrome.SwitchLanguage(m_language->Current().code);
    m_parts->chrome.ApplyCtrlPanelFonts();
    m_parts->files.RestoreLastEnvironment(splash);

    m_context->Analysis().Run_Single(m_context->CurrentCtrlPanelParam(), nullptr, true);
    if (!m_filesToOpen.isEmpty()) {
        QCoreApplication::postEvent(this, new QEvent(kOpenFilesEvent));
    }
    m_devices->StartWatchDog();
    m_devices->AnnounceDemoMode();
    m_parts->chrome.AnnounceStartupProblems();
}

void MainWindow::CreateCollaborators() {
    m_parts.reset(new Collaborators{*m_context, *m_form, *m_language});
    connect(this, &MainWindow::sig_OpenFile, &m_parts->files,
            [this](const QString& path) { m_parts->files.OpenFile(path); });
    m_parts->remote.UseFiles(m_parts->files);
    RemoteHost& remoteHost = m_parts->remote.Host();
    remoteHost.quit = [this] { QuitWithoutConfirm(); };
    remoteHost.leaveTestMode = [this] { m_parts->validation.Run().LeaveTestMode(); };
    remoteHost.adoptValidationSettings = std::bind_front(&Validation::AdoptRemoteSettings, &m_parts->validation);
    remoteHost.tellValidationRefusal = std::bind_front(&Validation::TellRemoteRefusal, &m_parts->validation);
    m_parts->remote.Commands().Add(ValidationCommands(remoteHost, m_parts->validation, [this](const QString& page) {
        return m_parts->reports.SaveEvReport(page) == ValidationReports::Outcome::Written;
    }));
}

RemoteControl& MainWindow::Remote() {
    return m_parts->remote;
}

MainWindow::~MainWindow() {
    m_context->ShutDown();
    m_parts.reset();
    // The tabs borrow the libraries, so they go before the context does.
    m_context->SetCurrentWfmSubWnd(nullptr);
    delete m_form->tbWaveWnd;
}

bool MainWindow::HasClosed() const {
    return m_context->HasStateFlag(ScopeState::kClosing);
}

void MainWindow::QuitWithoutConfirm() {
    m_quitWithoutConfirm = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool confirmed = !m_parts || m_quitWithoutConfirm || m_context->HasStateFlag(ScopeState::kClosing) ||
                           m_parts->chrome.ConfirmExit(WindowChrome::ProgramExit(tr("Exit Software")),
                                                       m_context->HasStateFlag(ScopeState::kUnsavedResult));
    event->setAccepted(confirmed);
    if (confirmed) {
        m_context->ShutDown();
        if (m_parts) {
            m_parts->files.SaveLastEnvironment();
        }
        QCoreApplication::quit();
    }
}

void MainWindow::customEvent(QEvent* event) {
    if (event->type() == kOpenFilesEvent) {
        for (const QString& path : std::exchange(m_filesToOpen, {})) {
            emit sig_OpenFile(path);
        }
    }
}
