// 10,000 round trips of "*NUMCHS?" to the real program, while it acquires and draws a simulated unit's signals.
// Baseline: the same client against another process whose bare QLocalServer echoes the same bytes. The ratio to reach
// is 1.3.

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

#include "bench/benchmark.h"
#include "bench/simulated_program.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/wait_until.h"

namespace {

constexpr int kRoundTrips = 10'000;
/// A text frame with "4" and a status frame.
constexpr int kReplyBytes = 22 + 24;
constexpr char kEchoName[] = "echo";

int ServeEcho() {
    QLocalServer server;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [socket] {
            socket->write(socket->readAll());
            socket->flush();
        });
    });
    return server.listen(kEchoName) ? QCoreApplication::exec() : EXIT_FAILURE;
}

double TimeRoundTrips(const char* name, const QByteArray& request, int replyBytes) {
    QLocalSocket socket;
    if (!WaitUntil([&] {
            socket.connectToServer(name);
            return socket.waitForConnected();
        })) {
        qFatal("%s does not listen", name);
    }
    return bench::BestMs([&] {
        for (int trip = 0; trip < kRoundTrips; ++trip) {
            socket.write(request);
            socket.flush();
            while (socket.bytesAvailable() < replyBytes) {
                if (!socket.waitForReadyRead()) {
                    qFatal("%s does not answer", name);
                }
            }
            bench::Keep(socket.read(replyBytes));
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == kEchoName) {
        return ServeEcho();
    }
    bench::SimulatedProgram program;
    // Started in the program's folders, where the client looks for a local server's name.
    QProcess echo;
    echo.start(QCoreApplication::applicationFilePath(), {kEchoName});
    const QByteArray request = RemoteClient::CommandFrame("*NUMCHS?");
    const double oursMs = TimeRoundTrips(RemoteClient::kLocalName, request, kReplyBytes);
    // Ended first, so that the baseline does not compete with the acquisition.
    program.ShutDown();
    bench::PrintRow("remote", oursMs, TimeRoundTrips(kEchoName, request, request.size()));
    echo.kill();
    echo.waitForFinished();
}
