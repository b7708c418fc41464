#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <random>

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include "app/remote/server/wire_frames.h"
#include "tests/app/remote/server_fixture.h"

namespace {

const QByteArray kMagic = Hex("00000000 05C74829");
const QByteArray kTextHeader = kMagic + Hex("00000000 00003E27");
const QByteArray kJsonHeader = kMagic + Hex("00000000 05C7482A");

QByteArray Frames(const QStringList& commands) {
    QByteArray bytes;
    for (const QString& command : commands) {
        bytes += RemoteClient::CommandFrame(command);
    }
    return bytes;
}

TEST(FrameDecoding, GivesTheSameFramesWhereverTheBytesAreCut) {
    using Kind = ClientFrame::Kind;
    const QByteArray bytes = kTextHeader + Hex("0000000A 002A 0049 0044 004E 003F") + kTextHeader + Hex("FFFFFFFF") +
                             RemoteClient::JsonFrame({"{}\0x", 4}) + kJsonHeader + Hex("FFFFFFFF FFFFFFFF") +
                             Frames({"B"});
    const std::vector<ClientFrame> local = {
        {Kind::Command, "*IDN?"}, {Kind::Command, ""}, {Kind::Json, {}, "{}"}, {Kind::Json}, {Kind::Command, "B"}};
    for (const auto& [transport, expected] :
         {std::pair(Transport::Local, local), std::pair(Transport::Tcp, std::vector{local[0], local[1], local[4]})}) {
        for (int cut = 0; cut <= bytes.size(); ++cut) {
            FrameDecoder decoder(transport);
            std::vector<ClientFrame> frames = decoder.Feed(bytes.left(cut));
            std::ranges::copy(decoder.Feed(bytes.mid(cut)), std::back_inserter(frames));
            EXPECT_EQ(frames, expected) << cut;
        }
    }
}

TEST(FrameDecoding, DropsWhatIsNoFrameAndGoesOn) {
    for (const QByteArray& noise :
         {QByteArray("*IDN?\n"), QByteArray(kMagic + Hex("00000000 00009497") + Frames({"A"}))}) {
        FrameDecoder decoder(Transport::Local);
        EXPECT_TRUE(decoder.Feed(noise).empty());
        EXPECT_EQ(decoder.Feed(Frames({"B"})).size(), 1u);
    }
}

class SocketHosts : public ServerFixture, public testing::WithParamInterface<Transport> {
protected:
    void SetUp() override { ASSERT_TRUE(IsLocal() ? server.startLocal() : server.startTcp("127.0.0.1", port)); }

    bool IsLocal() const { return GetParam() == Transport::Local; }
    RemoteClient Connect() const { return IsLocal() ? RemoteClient() : RemoteClient(port); }

    const quint16 port = FreePort();
};

INSTANTIATE_TEST_SUITE_P(Both, SocketHosts, testing::Values(Transport::Local, Transport::Tcp));

TEST_P(SocketHosts, AnswerACommandSentByteByByteWithExactlyTheseBytes) {
    RemoteClient client = Connect();
    for (const char byte : Frames({"*NUMCHS?"})) {
        client.Send({1, byte});
        QCoreApplication::processEvents();
    }
    const QByteArray reply = kTextHeader + Hex("00000002 0034") + kMagic + Hex("00000000 03B4C96E 00000001 00000000");
    EXPECT_EQ(client.NextBytes(reply.size()), reply);
    EXPECT_EQ(client.Ask("BOGUS"), "E9997");
    // A null text, as Qt writes one, is an empty command and no length.
    client.Send(kTextHeader + Hex("FFFFFFFF"));
    EXPECT_EQ(client.NextReply(), "E9997");
    EXPECT_EQ(client.Ask("*NUMCHS?"), "4");
}

TEST_P(SocketHosts, AnswerInOrderAndOnlyWhoAsked) {
    RemoteClient first = Connect();
    RemoteClient second = Connect();
    first.Send(Frames({"ECHO 1", "ECHO 2", "ECHO 3"}));
    server.Write("ECHO dialog");
    EXPECT_EQ(second.Ask("ECHO μ"), "μ");
    for (const char* reply : {"1", "2", "3"}) {
        EXPECT_EQ(first.NextReply(), reply);
    }
    EXPECT_EQ(first.Ask("ECHO 4"), "4");
    EXPECT_EQ(second.Ask("ECHO 5"), "5");
}

TEST_P(SocketHosts, CloseOnlyTheConnectionThatSendsAnImpossibleLength) {
    RemoteClient bystander = Connect();
    for (const QByteArray& frame :
         QList<QByteArray>{kTextHeader + Hex("7FFFFFFE"), kTextHeader + Hex("00000003"), kTextHeader + Hex("00010002"),
                           kJsonHeader + Hex("00000000 01000001")}) {
        RemoteClient client = Connect();
        client.Send(Frames({"ECHO before"}) + frame);
        EXPECT_EQ(client.NextReply(), "before");
        EXPECT_EQ(client.NextReply(), "closed");
        EXPECT_EQ(bystander.Ask("*NUMCHS?"), "4");
    }
}

TEST_P(SocketHosts, SendLongTextsAsDataOnlyLocallyAndBlocksWhole) {
    RemoteClient client = Connect();
    EXPECT_EQ(client.Ask("TEXT 2048").size(), 2048);
    EXPECT_EQ(client.block.size(), 0);
    EXPECT_EQ(client.Ask("TEXT 2049").size(), 2049);
    EXPECT_EQ(client.block.size(), IsLocal() ? 2049 : 0);
    for (const int size : {3'000'001, 0}) {
        EXPECT_EQ(client.Ask(QStringLiteral("BLOCK %1").arg(size)), "block");
        EXPECT_TRUE(client.block == QByteArray(size, 'x'));
    }
}

TEST_P(SocketHosts, TakeJsonOnlyLocally) {
    RemoteClient client = Connect();
    client.Send(RemoteClient::JsonFrame("{}") + Frames({"ECHO next"}));
    EXPECT_EQ(client.NextReply(), IsLocal() ? "ok" : "next");
    EXPECT_EQ(uploads.size(), IsLocal() ? 1 : 0);
    if (IsLocal()) {
        EXPECT_EQ(server.resultModel().index(0, 1).data().toString(), "JSON configuration: Unknown");
    }
}

TEST_P(SocketHosts, HoldCommandsUntilTheExecutorIsReadyAndRunNoneInsideAnother) {
    server.SetExecutorReady(false);
    RemoteClient first = Connect();
    RemoteClient second = Connect();
    first.Send(Frames({"HOLD"}));
    ASSERT_TRUE(WaitUntil([&] { return Received() == 1; }));
    EXPECT_EQ(started, 0);

    holdUntil = [&] {
        second.Send(Frames({"ECHO later"}));
        EXPECT_TRUE(WaitUntil([&] { return Received() == 2; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(started, 1);
        return true;
    };
    server.SetExecutorReady(true);
    EXPECT_EQ(first.NextReply(), "released");
    EXPECT_EQ(second.NextReply(), "later");
}

// While a command waits in an event loop of its own, as a file that is saved does, other clients' queries are answered;
// what would change something, and the waiting client's own next request, keep their turn.
TEST_P(SocketHosts, AnswerOthersQueriesWhileACommandWaits) {
    RemoteClient waiting = Connect();
    RemoteClient asking = Connect();
    RemoteClient changing = Connect();
    bool asked = false;
    // Runs inside the waiting command's event loop.
    holdUntil = [&] {
        if (!std::exchange(asked, true)) {
            changing.Send(Frames({"ECHO change"}));
            EXPECT_TRUE(WaitUntil([&] { return Received() == 2; }));
            EXPECT_EQ(asking.Ask("*IDN?"), "OSQ");
            EXPECT_EQ(asking.Ask("*NUMCHS?"), "4");
            EXPECT_EQ(started, 3);
        }
        return true;
    };
    waiting.Send(Frames({"WAIT", "ECHO after"}));
    EXPECT_EQ(waiting.NextReply(), "waited");
    EXPECT_EQ(waiting.NextReply(), "after");
    EXPECT_EQ(changing.NextReply(), "change");
    EXPECT_TRUE(asked);
}

TEST_P(SocketHosts, MayBeStoppedWhileTheirCommandRuns) {
    RemoteClient client = Connect();
    holdUntil = [&] {
        server.StopAllHosts();
        return true;
    };
    EXPECT_EQ(client.Ask("HOLD"), "closed");
}

TEST_P(SocketHosts, RunWhatAClientSentBeforeItLeft) {
    Connect().Send(Frames({"ECHO 1", "ECHO 2", "ECHO 3"}));
    EXPECT_TRUE(WaitUntil([&] { return started == 3; }));
}

TEST_P(SocketHosts, SurviveDamagedFrames) {
    RemoteClient bystander = Connect();
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        QByteArray bytes = Frames({"ECHO \"a b\" c", "*NUMCHS?"}) + RemoteClient::JsonFrame("{}");
        for (int hit = 0; hit < 3; ++hit) {
            bytes[int(random() % uint(bytes.size()))] = char(random());
        }
        Connect().Send(bytes.left(int(random() % uint(bytes.size())) + 1));
        ASSERT_EQ(bystander.Ask("ECHO alive"), "alive");
    }
}

TEST_F(ServerFixture, AClientThatStopsReadingHoldsUpOnlyItself) {
    ASSERT_TRUE(server.startLocal());
    // A bare socket, since Qt's would read in the background.
    const int deaf = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{AF_UNIX, {}};
    qstrcpy(address.sun_path, qPrintable(QDir::temp().filePath(RemoteClient::kLocalName)));
    ASSERT_EQ(connect(deaf, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const QByteArray frames = Frames({"BLOCK 20000000", "BLOCK 20000000"});
    ASSERT_EQ(write(deaf, frames.constData(), size_t(frames.size())), frames.size());
    ASSERT_TRUE(WaitUntil([&] { return started == 1; }));

    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
    EXPECT_EQ(started, 2);
    close(deaf);
}

TEST_F(ServerFixture, ManyCommandsSentAtOnceAreAnsweredInTheirOrder) {
    ASSERT_TRUE(server.startLocal());
    constexpr int kCommands = 2'000;
    RemoteClient client;
    QByteArray frames;
    for (int command = 0; command < kCommands; ++command) {
        frames += RemoteClient::CommandFrame(QStringLiteral("ECHO %1").arg(command));
    }
    client.Send(frames);
    for (int command = 0; command < kCommands; ++command) {
        ASSERT_EQ(client.NextReply(), QString::number(command));
    }
}

TEST_F(ServerFixture, AClientThatLeavesWhileItsCommandRunsHoldsUpNobody) {
    ASSERT_TRUE(server.startLocal());
    // A bare socket, which this thread closes while its command holds the server.
    int leaving = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{AF_UNIX, {}};
    qstrcpy(address.sun_path, qPrintable(QDir::temp().filePath(RemoteClient::kLocalName)));
    ASSERT_EQ(connect(leaving, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    std::optional<RemoteClient> next;
    holdUntil = [&] {
        if (leaving >= 0) {
            close(std::exchange(leaving, -1));
            next.emplace();
            next->Send(RemoteClient::CommandFrame("*NUMCHS?"));
        }
        return Received() == 2;
    };
    const QByteArray hold = RemoteClient::CommandFrame("HOLD");
    ASSERT_EQ(write(leaving, hold.constData(), size_t(hold.size())), hold.size());
    ASSERT_TRUE(WaitUntil([&] { return next.has_value(); }));
    EXPECT_EQ(next->NextReply(), "4");
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
}

TEST_F(ServerFixture, TheLocalSocketIsItsOwnersAlone) {
    ASSERT_TRUE(server.startLocal());
    EXPECT_FALSE(server.startLocal());
    const QFileInfo socket(QDir::temp().filePath(RemoteClient::kLocalName));
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() & 0x77, 0);
    // Its name goes with it, but not the name of a server that has taken it over meanwhile.
    server.stopHost(HostType::Local);
    EXPECT_FALSE(QFileInfo::exists(socket.filePath()));
    ASSERT_TRUE(server.startLocal());
    OvVISA other{RemoteClient::kLocalName};
    ASSERT_TRUE(other.startLocal());
    server.stopHost(HostType::Local);
    EXPECT_TRUE(QFileInfo::exists(socket.filePath()));
    EXPECT_TRUE(RemoteClient::LocalSocketServes());
}

/// A client of the local socket that the test drives by hand; -1 when the connection was refused at once.
int ConnectRaw() {
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    qstrcpy(address.sun_path, qPrintable(QDir::temp().filePath(RemoteClient::kLocalName)));
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(client);
        return -1;
    }
    return client;
}

/// The memory that the process holds, from the kernel's count.
qint64 ResidentBytes() {
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() << 10;
        }
    }
    return 0;
}

TEST_F(ServerFixture, BurstsOfClientsFindRoomWhileTheServerIsBusy) {
    ASSERT_TRUE(server.startLocal());
    constexpr int kBursts = 10;
    constexpr int kBurst = 200;
    for (int burst = 0; burst < kBursts; ++burst) {
        // The event loop does not turn meanwhile, as during a long command.
        int refused = 0;
        for (int i = 0; i < kBurst; ++i) {
            const int client = ConnectRaw();
            refused += client < 0 ? 1 : 0;
            close(client);
        }
        EXPECT_EQ(refused, 0) << burst;
        EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
    }
    const int last = ConnectRaw();
    EXPECT_GE(last, 0);
    close(last);
}

/// A client that connects without waiting; -1 when its connection was not made within a tenth of a second, as when the
/// host's queue of waiting connections is full and the system drops the request.
int Dial(Transport transport, quint16 port) {
    if (transport == Transport::Local) {
        return ConnectRaw();
    }
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool started =
        connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 || errno == EINPROGRESS;
    pollfd done{.fd = client, .events = POLLOUT, .revents = 0};
    int error = 0;
    socklen_t size = sizeof error;
    if (started && poll(&done, 1, 100) == 1 && getsockopt(client, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
        error == 0) {
        return client;
    }
    close(client);
    return -1;
}

/// A client that connects, sends `leftBehind` and leaves at once without reading; false when it could not connect.
bool ConnectAndLeave(Transport transport, quint16 port, const QByteArray& leftBehind) {
    const int client = Dial(transport, port);
    bool connected = client >= 0;
    if (connected && !leftBehind.isEmpty()) {
        connected = send(client, leftBehind.constData(), size_t(leftBehind.size()), MSG_NOSIGNAL) == leftBehind.size();
    }
    close(client);
    return connected;
}

// Connections whose clients have gone take no place from one that stays, whatever they left unread or unfinished, and
// the queue of either host holds a burst while the event loop does not turn, as during a long command.
TEST_P(SocketHosts, AnIdleClientOutlastsThousandsOfGoneClients) {
    RemoteClient idle = Connect();
    ASSERT_EQ(idle.Ask("*NUMCHS?"), "4");
    const QByteArray command = Frames({"*IDN?"});
    for (const QByteArray& leftBehind : {QByteArray(), command, command.left(command.size() / 2)}) {
        constexpr int kBursts = 10;
        constexpr int kBurst = 200;
        for (int burst = 0; burst < kBursts; ++burst) {
            int refused = 0;
            for (int i = 0; i < kBurst; ++i) {
                refused += ConnectAndLeave(GetParam(), port, leftBehind) ? 0 : 1;
            }
            EXPECT_EQ(refused, 0) << burst;
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(Connect().Ask("*NUMCHS?"), "4");
        EXPECT_EQ(idle.Ask("*NUMCHS?"), "4") << leftBehind.size();
    }
}

// A command that has come but is still unread, because the event loop is busy taking newcomers, is no sign of a quiet
// client: the flood takes the places of its own idle connections, not that of the client that asked.
TEST_P(SocketHosts, AClientWhoseCommandIsUnreadKeepsItsPlaceInAFloodOfNewcomers) {
    constexpr int kNewcomers = 1'500;
    const int asking = Dial(GetParam(), port);
    ASSERT_GE(asking, 0);
    const QByteArray frame = Frames({"*NUMCHS?"});
    ASSERT_EQ(send(asking, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL), frame.size());
    std::vector<int> flood;
    for (int i = 0; i < kNewcomers; ++i) {
        flood.push_back(Dial(GetParam(), port));
    }
    EXPECT_EQ(std::ranges::count(flood, -1), 0);

    const QByteArray expected =
        kTextHeader + Hex("00000002 0034") + kMagic + Hex("00000000 03B4C96E 00000001 00000000");
    QByteArray reply;
    bool ended = false;
    EXPECT_TRUE(WaitUntil([&] {
        char bytes[256];
        const ssize_t got = recv(asking, bytes, sizeof bytes, MSG_DONTWAIT);
        reply.append(bytes, int(std::max<ssize_t>(got, 0)));
        ended = got == 0 || (got < 0 && errno != EAGAIN);
        return ended || reply.size() >= expected.size();
    }));
    EXPECT_FALSE(ended);
    EXPECT_EQ(reply.toHex(), expected.toHex());
    close(asking);
    std::ranges::for_each(flood, close);
    EXPECT_EQ(Connect().Ask("*NUMCHS?"), "4");
}

TEST_F(ServerFixture, HalfSentFramesHoldNoMoreThanTheLimitAndShutNobodyOut) {
    ClientLimits limits;
    // A client that the server no longer reads from is seen to leave only when its frame's time is up.
    limits.unfinishedFrame = std::chrono::seconds(3);
    server.setClientLimits(limits);
    ASSERT_TRUE(server.startLocal());
    constexpr int kClients = 300;
    constexpr qint64 kFrameBytes = kMaxJsonBytes;
    const QByteArray half = kJsonHeader + Hex("00000000 01000000") + QByteArray(kFrameBytes / 2, ' ');
    [[maybe_unused]] const qint64 before = ResidentBytes();
    std::vector<std::pair<int, qint64>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back(ConnectRaw(), 0);
        ASSERT_GE(clients.back().first, 0);
    }
    // Each sends until the server stops reading it, or it has sent its half.
    const auto pump = [&] {
        for (auto& [client, sent] : clients) {
            const ssize_t written = sent < half.size() ? send(client, half.constData() + sent,
                                                              size_t(half.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT)
                                                       : 0;
            sent += std::max<ssize_t>(written, 0);
        }
        return server.heldClientBytes() >= limits.heldBytes;
    };
    ASSERT_TRUE(WaitUntil(pump));
    for (int round = 0; round < 100; ++round) {
        pump();
        QCoreApplication::processEvents();
    }
    // The limit, and for each connection one read beyond it and the socket's buffer.
    const qint64 bound = limits.heldBytes + 2 * qint64{limits.clients} * (64 << 10);
    EXPECT_LE(server.heldClientBytes(), bound);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks out of use for a while, and so in the process's memory.
    EXPECT_LE(ResidentBytes() - before, bound + (16 << 20));
#endif
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
    for (const auto& [client, sent] : clients) {
        close(client);
    }
    EXPECT_TRUE(WaitUntil([&] { return server.heldClientBytes() == 0; }));
}

TEST_F(ServerFixture, AFrameThatStopsHalfwayEndsItsConnectionButIdlenessDoesNot) {
    ClientLimits limits;
    limits.unfinishedFrame = std::chrono::milliseconds(200);
    limits.clients = 3;
    server.setClientLimits(limits);
    ASSERT_TRUE(server.startLocal());
    RemoteClient idle;
    RemoteClient halfway;
    EXPECT_EQ(idle.Ask("*NUMCHS?"), "4");
    halfway.Send(Frames({"*NUMCHS?"}).chopped(3));
    EXPECT_EQ(halfway.NextReply(), "closed");
    EXPECT_EQ(idle.Ask("*NUMCHS?"), "4");

    // A newcomer takes the place of the connection that has been quiet longest.
    RemoteClient second;
    RemoteClient third;
    EXPECT_EQ(second.Ask("*NUMCHS?"), "4");
    EXPECT_EQ(third.Ask("*NUMCHS?"), "4");
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
    EXPECT_EQ(idle.NextReply(), "closed");
    EXPECT_EQ(third.Ask("*NUMCHS?"), "4");
}

TEST_F(ServerFixture, TcpNeedsAnAddressAndAFreePort) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    EXPECT_FALSE(server.startTcp("127.0.0.1", other.serverPort()));
    EXPECT_FALSE(server.startTcp("", FreePort()));
    EXPECT_FALSE(server.startTcp("nonsense", FreePort()));
    EXPECT_FALSE(server.isHostRunning(HostType::Tcp));
}

}  // namespace
