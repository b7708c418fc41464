#pragma once

#include <optional>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/system.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/test_files.h"

namespace bench {

/// The real program on the simulated unit of a scenario of sim/scenarios/ (signals.json unless named), off screen and
/// in a folder of its own, once it acquires. `control` talks to it over the local socket.
class SimulatedProgram {
    QTemporaryDir m_folder;

public:
    explicit SimulatedProgram(const QString& scenario = QStringLiteral("signals")) {
        for (const char* variable : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
            qputenv(variable, m_folder.path().toLocal8Bit());
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("OSQ_SIM_SCENARIO", SourcePath("sim/scenarios/" + scenario + ".json").toLocal8Bit());
        process.setWorkingDirectory(m_folder.path());
        process.start(platform::ProgramFolder() + "OSQ64", QStringList());
        control.emplace();
        if (!control->Awaits("WFMREADY?", "1")) {
            qFatal("The program does not acquire");
        }
    }

    /// Its home, which holds its working folder.
    QString Folder() const { return m_folder.path(); }

    void ShutDown() {
        control->Ask("*SHUTDOWN?");
        process.waitForFinished();
    }

    QProcess process;
    std::optional<RemoteClient> control;
};

}  // namespace bench
