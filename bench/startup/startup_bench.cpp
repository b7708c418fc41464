// From starting the program, with a new home folder, to its first frame from the simulated unit of
// sim/scenarios/signals.json, off screen.
// Baseline: from starting a process to the first paint of an empty window of its QApplication. Limit: 2 s for ours.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/benchmark.h"
#include "platform/system.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kWindowMode[] = "window";
constexpr char kShown[] = "shown\n";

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

double StartToFirstFrameMs() {
    const Sandbox sandbox;
    QProcess program;
    program.setWorkingDirectory(sandbox.Path());
    QElapsedTimer taken;
    taken.start();
    program.start(platform::ProgramFolder() + "OSQ64", QStringList());
    RemoteClient control;
    if (!control.Awaits("WFMREADY?", "1")) {
        qFatal("The program does not acquire");
    }
    const double ms = taken.nsecsElapsed() / 1e6;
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
