// From starting the program, with a new home folder, to the first paint that shows a frame from the simulated unit of
// sim/scenarios/signals.json, off screen; the program says so on its developer output.
// Baseline: from starting a process to the first paint of an empty window of its QApplication. Limit: 2 s for ours.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/benchmark.h"
#include "display/screen_views.h"
#include "platform/system.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kWindowMode[] = "window";
constexpr char kShown[] = "shown\n";
constexpr int kLineWaitMs = 30'000;

/// Says so on its first paint, and ends.
class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        std::fputs(kShown, stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

int ShowEmptyWindow(int argc, char** argv) {
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.show();
    return QApplication::exec();
}

/// A new folder for home, temporary files and the local server of each run.
class Sandbox {
    QTemporaryDir m_folder;

public:
    Sandbox() {
        for (const char* variable : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
            qputenv(variable, m_folder.path().toLocal8Bit());
        }
    }
    QString Path() const { return m_folder.path(); }
};

/// Reads what `process` writes until a line that is `line`.
bool AwaitLine(QProcess& process, const QByteArray& line) {
    while (process.waitForReadyRead(kLineWaitMs) || process.canReadLine()) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line) {
                return true;
            }
        }
    }
    return false;
}

double StartToFirstFrameMs() {
    const Sandbox sandbox;
    QProcess program;
    program.setWorkingDirectory(sandbox.Path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OSQ_DEBUG", "1");
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    QElapsedTimer taken;
    taken.start();
    program.start(platform::ProgramFolder() + "OSQ64", QStringList());
    if (!AwaitLine(program, kFirstFramePaintedLine)) {
        qFatal("The program shows no frame");
    }
    const double ms = taken.nsecsElapsed() / 1e6;
    RemoteClient control;
    control.Ask("*SHUTDOWN?");
    program.waitForFinished();
    return ms;
}

double StartToEmptyWindowMs() {
    const Sandbox sandbox;
    QProcess process;
    QElapsedTimer taken;
    taken.start();
    process.start(QCoreApplication::applicationFilePath(), {kWindowMode});
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead()) {
            qFatal("The empty window does not show");
        }
    }
    const double ms = taken.nsecsElapsed() / 1e6;
    process.waitForFinished();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kWindowMode) == 0) {
        return ShowEmptyWindow(argc, argv);
    }
    const QCoreApplication application(argc, argv);
    qputenv("OSQ_SIM_SCENARIO", SourcePath("sim/scenarios/signals.json").toLocal8Bit());
    const double oursMs = bench::BestMs(StartToFirstFrameMs, 3);
    bench::PrintRow("startup", oursMs, bench::BestMs(StartToEmptyWindowMs, 3));
}
