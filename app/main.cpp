#include <cstdlib>
#include <ctime>

#include <QCommandLineParser>

#include "app/controls/splash_screen.h"
#include "app/mainwindow/main_window.h"
#include "app/remote/remote_control.h"
#include "app/shell/ov_application.h"
#include "app/theme/theme.h"
#include "common/logging/logger.h"
#include "common/opencl/opencl_environment.h"
#include "common/settings/env_settings.h"
#include "platform/system.h"

namespace {

constexpr ImportSchemaRegistry::Entry kImportSchemas[] = {{ImportSchemaRegistry::kValidation, "Electrical Validation"},
                                                          {ImportSchemaRegistry::kPowerSequence, "Power Sequence"}};

void SwitchLoggingOff() {
    OvLogger::setEnabled(false);
    OvLogger::setToFile(false);
    OvLogger::setToStandardOutput(false);
    // Last, since it writes a record, which must not land in the output of "--version".
    OvLogger::setLevel(OvLogger::Warning);
}

/// Ends the process for "--help", "--version" and unknown options.
StartupOptions ReadCommandLine(const OvApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Orvek Digital Storage Oscilloscope"));
    parser.addVersionOption();
    parser.addHelpOption();
    const QCommandLineOption host("host", QCoreApplication::translate("main", "Select OvVISA server host <type>"),
                                  "type");
    const QCommandLineOption port("port", QCoreApplication::translate("main", "Select OvVISA host <port>"), "port");
    const QCommandLineOption address(
        "address",
        QCoreApplication::translate("main",
                                    "Let the gRPC host listen on <ip> (anyone who can reach it can control the "
                                    "instrument and its files; 127.0.0.1 when not given)"),
        "ip");
    parser.addOptions({host, port, address});
    parser.process(application);
    return {parser.positionalArguments(), application.IsFirstInstance(), parser.value(host),
            parser.value(port).toUShort(), parser.value(address)};
}

int RunMainWindow(OvApplication& application, OvSplashScreen& splash, const StartupOptions& options) {
    MainWindow window(&splash, &options);
    if (const std::optional<int> exitCode = window.StartupExitCode()) {
        return *exitCode;
    }
    // Before the splash's finish turns the event loop, where the files named on the command line open.
    window.Remote().Serve(*application.GetVISA(), *application.GetImportSchemaRegistry());
    window.show();
    window.raise();
    splash.finish(&window);
    // A remote "*SHUTDOWN?" may have closed the window while the splash waited for it to show, and a quit that comes
    // before the event loop runs is lost.
    if (window.HasClosed()) {
        return EXIT_SUCCESS;
    }
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    PrepareOpenClEnvironment();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName("orvek");
    QCoreApplication::setApplicationName("Orvek OSQ");
    QCoreApplication::setApplicationVersion(OSQ_VERSION);
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    OvApplication application(argc, argv);
    ApplyTheme();
    SwitchLoggingOff();
    const StartupOptions options = ReadCommandLine(application);
    application.GetImportSchemaRegistry()->entries = kImportSchemas;
    QApplication::setQuitOnLastWindowClosed(false);

    OvSplashScreen splash(QPixmap(":/Pic/res/Startup_PX7K.png"));
    splash.show();
    splash.raise();

    StartRemoteHost(*application.GetVISA(), options.primary, options.host, options.port, options.address);
    const int exitCode = RunMainWindow(application, splash, options);
    // Once the window and the libraries that it ran have ended, nothing writes there any more. A secondary instance
    // would take away the files that the primary is using.
    if (options.primary) {
        EmptyTempFolder();
    }
    return exitCode;
}
