// Whether the window keeps answering while it acquires, analyses and draws frames of 32 MS on each of four channels
// (128 MB a frame) from a simulated unit: the longest of 400 single "*NUMCHS?" round trips, 10 ms apart. The remote
// server lives on the GUI thread, so a trip waits for whatever holds that thread.
// Baseline: the longest of the same round trips while the same program acquires frames of 10 kS. Limit: 5, and the
// longest answer under 100 ms.

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "bench/benchmark.h"
#include "bench/simulated_program.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/wait_until.h"

namespace {

constexpr int kRoundTrips = 400;
constexpr int kPauseMs = 10;
constexpr qint64 kDeepFrameBytes = 4 * 32'000'000;

qint64 ResidentBytes(const QProcess& program) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(program.processId()));
    const QByteArray pages = statm.open(QIODevice::ReadOnly) ? statm.readAll() : QByteArray();
    return pages.split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

double LongestAnswerMs(RemoteClient& control) {
    double longestMs = 0;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        QElapsedTimer taken;
        taken.start();
        if (control.Ask("*NUMCHS?") != "4") {
            qFatal("The program does not answer");
        }
        longestMs = std::max(longestMs, taken.nsecsElapsed() / 1e6);
        QThread::msleep(kPauseMs);
    }
    return longestMs;
}

void Set(RemoteClient& control, const QString& command, const QString& query, const QString& reply) {
    control.Ask(command);
    if (!control.Awaits(query, reply)) {
        qFatal("%s was not taken", qPrintable(command));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    bench::SimulatedProgram program;
    RemoteClient& control = *program.control;
    Set(control, "HOR:SCA 10ms", "HOR:SCA?", "10.000 ms");
    Set(control, "HOR:REC 10000", "HOR:REC?", "10000");
    const double shallowMs = LongestAnswerMs(control);
    Set(control, "HOR:REC 32000000", "HOR:REC?", "32000000");
    // Timed only once a deep frame has come through to the window; until then the trips would wait for nothing.
    if (!WaitUntil([&] { return ResidentBytes(program.process) > kDeepFrameBytes; })) {
        qFatal("The program does not take deep frames");
    }
    const double deepMs = LongestAnswerMs(control);
    program.ShutDown();
    bench::PrintRow("answer-deep", deepMs, shallowMs);
}
