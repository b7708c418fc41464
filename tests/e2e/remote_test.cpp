#include <gmock/gmock.h>

#include <QDir>
#include <QImageReader>
#include <QTcpServer>
#include <QtEndian>

#include "common/color/color_table.h"
#include "platform/system.h"
#include "tests/e2e/support/running_program.h"
#include "tests/support/remote/grpc_client.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/sim/sim_bench.h"

namespace {

using testing::HasSubstr;
using Reply = GrpcClient::Reply;

constexpr char kRpcLibrary[] = "libOvRPC64.so";

QString Quoted(const QString& scratchName) {
    return '"' + ScratchPath(scratchName) + '"';
}

bool ShowsChannel(const QString& scratchName, int channel) {
    const QImage picture = QImage(ScratchPath(scratchName)).convertToFormat(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(picture.constBits()),
                           size_t(picture.width() * picture.height()));
    return std::ranges::count(pixels, ChannelColor(channel).rgb()) > 0;
}

/// The program in a folder of the test's own, where the gRPC library is missing or listens on 127.0.0.1 only.
QString InstallProgram(bool withRpcLibrary) {
    const QDir original(platform::ProgramFolder());
    const QDir folder(ScratchPath("program"));
    EXPECT_TRUE(folder.mkpath(".") && QFile::copy(RunningProgram::Path(), folder.filePath("OSQ64")));
    for (const QString& name : original.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != kRpcLibrary) {
            QFile::link(original.filePath(name), folder.filePath(name));
        }
    }
    if (withRpcLibrary) {
        QFile::link(original.filePath("test-plugins/libosq_loopback_rpc.so"), folder.filePath(kRpcLibrary));
    }
    return folder.filePath("OSQ64");
}

/// The addresses on which something of this machine listens at `port`, as the kernel lists them.
QStringList ListeningAddresses(quint16 port) {
    constexpr char kListening[] = "0A";
    QStringList addresses;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        file.readLine();
        while (!file.atEnd()) {
            // "sl local_address rem_address st ...", the local address as 32-bit words in the machine's order.
            const QStringList fields = QString(file.readLine()).simplified().split(' ');
            const QStringList local = fields.value(1).split(':');
            if (fields.value(3) != kListening || local.value(1).toUShort(nullptr, 16) != port) {
                continue;
            }
            const QByteArray raw = QByteArray::fromHex(local[0].toLatin1());
            Q_IPV6ADDR bytes{};
            for (int word = 0; word < raw.size() / 4; ++word) {
                qToBigEndian(qFromLittleEndian<quint32>(raw.constData() + 4 * word), &bytes[4 * word]);
            }
            QHostAddress address =
                raw.size() == 4 ? QHostAddress(qFromBigEndian<quint32>(bytes.c)) : QHostAddress(bytes);
            // IPv4 that a dual-stack socket takes shows as ::ffff:a.b.c.d.
            bool mapped = false;
            if (const quint32 v4 = address.toIPv4Address(&mapped); mapped) {
                address = QHostAddress(v4);
            }
            addresses << address.toString();
        }
    }
    return addresses;
}

std::string RunExampleClient(const QStringList& arguments) {
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start("python3", QStringList(SourcePath("docs/examples/osq_client.py")) + arguments);
    EXPECT_TRUE(python.waitForFinished(60'000));
    return python.readAll().toStdString();
}

class Remote : public testing::Test {
protected:
    SimBench bench{{simspec::Unit({simspec::Sine(5000, 1.8)})}};
    VirtualScreen screen;
    const quint16 port = FreePort();
    const QStringList grpcArguments{"--host", "gRPC", "--port", QString::number(port)};
};

TEST(RemoteStartup, ACommandWaitsForTheWindowAndAnotherEndsIt) {
    const VirtualScreen screen;
    RunningProgram osq(screen);
    RemoteClient client;
    client.Send(RemoteClient::CommandFrame("*NUMCHS?"));
    osq.EnterDemoMode();
    EXPECT_EQ(client.NextReply(), "4");

    RunningProgram secondary(screen);
    secondary.Answer("Another OSQ process detected", "OK");
    EXPECT_EQ(RemoteClient().Ask("*SHUTDOWN?"), "ok");
    EXPECT_EQ(osq.AwaitExit(), 0);
    EXPECT_FALSE(RemoteClient::LocalSocketServes());
}

TEST_F(Remote, TheExampleClientWorksLocallyAndOverTheTcpHostOfTheManager) {
    RunningProgram osq(screen);
    osq.AwaitMainWindow();
    const auto readsTheSine =
        testing::ContainsRegex("10000 samples from -1\\.[78][0-9] V to 1\\.[78][0-9] V\nVpp: 3\\.[56]");
    EXPECT_THAT(RunExampleClient({}), readsTheSine);

    // A fresh start offers this machine alone, and says nothing of strangers.
    osq.Click("btnVISAMonitor");
    ASSERT_TRUE(WaitUntil([&] { return osq.IsVisible("OvVISAMonitorDlg"); }));
    ASSERT_EQ(osq.Property("cbIP", "currentText").toString(), "127.0.0.1");
    EXPECT_FALSE(osq.IsVisible("lbExposure"));

    // The dialog offers only a few ports, which other programs (another run of this test among them) may take
    // between this check and the program's start: then the program says so, and another port is tried.
    constexpr int kAttempts = 5;
    constexpr char kRefused[] = "Unable to establish";
    quint16 offered = 5025 + port % 26;
    for (int attempt = 1;; ++attempt) {
        while (!QTcpServer().listen(QHostAddress::LocalHost, offered)) {
            offered = 5025 + FreePort() % 26;
        }
        osq.Type("spPort", QString::number(offered));
        osq.Click("btnStartStop");
        ASSERT_TRUE(
            WaitUntil([&] { return osq.Text("btnStartStop") == "Stop" || osq.DialogText().contains(kRefused); }));
        if (osq.Text("btnStartStop") == "Stop") {
            break;
        }
        ASSERT_LT(attempt, kAttempts) << "No port between 5025 and 5050 could be served";
        osq.Answer(kRefused, "OK");
        offered = 5025 + FreePort() % 26;
    }
    EXPECT_EQ(ListeningAddresses(offered), QStringList("127.0.0.1"));
    EXPECT_THAT(RunExampleClient({"127.0.0.1", QString::number(offered)}), readsTheSine);

    osq.Click("btnClearResult");
    osq.Type("cbCommand", "CH1:VOLTS?");
    osq.Click("btnQuery");
    EXPECT_TRUE(WaitUntil([&] { return osq.Cells("tvResult").value(0).value(2) == "500.000 mV"; }));
}

TEST_F(Remote, ExportsAndImportsWithoutAskingOrWarning) {
    RunningProgram osq(screen);
    osq.AwaitMainWindow();
    RemoteClient client;
    EXPECT_EQ(client.Ask("CH2:ON ON"), "ok");
    EXPECT_EQ(client.Ask("CH1:VOLTS 500mV"), "ok");
    EXPECT_EQ(client.Ask("TRIG:A:MODE SINGLE"), "ok");
    ASSERT_TRUE(client.Awaits("*STB?", "132"));

    EXPECT_EQ(client.Ask("EXPORT PNG " + Quoted("a b.png") + " -WIDTH 800 -HEIGHT 600"), "ok");
    EXPECT_EQ(QImageReader(ScratchPath("a b.png")).size(), QSize(800, 600));
    EXPECT_EQ(client.Ask("EXPORT PNG " + Quoted("one.png") + " WAVEFORMONLY -CH 1"), "ok");
    EXPECT_TRUE(ShowsChannel("a b.png", 1));
    EXPECT_TRUE(ShowsChannel("one.png", 0));
    EXPECT_FALSE(ShowsChannel("one.png", 1));
    EXPECT_EQ(client.Ask("EXPORT BMP " + Quoted("window.bmp") + " -CH 1 -VDIV 2000000"), "ok");
    EXPECT_EQ(QImageReader(ScratchPath("window.bmp")).size(), screen.Size());
    EXPECT_EQ(client.Ask("CH1:VOLTS?"), "500.000 mV");

    const auto exported = [&](const QString& format, const QString& options = {}) {
        EXPECT_EQ(client.Ask("EXPORT " + format + ' ' + Quoted(format) + options), "ok") << format.toStdString();
        return FileBytes(ScratchPath(format));
    };
    const auto lastLine = [](const QByteArray& text) { return text.trimmed().split('\n').last(); };
    EXPECT_LT(lastLine(exported("CSV", " 0")).count(','), lastLine(exported("CSV")).count(','));
    EXPECT_TRUE(exported("PDF").startsWith("%PDF"));
    EXPECT_TRUE(exported("WORD").startsWith("PK"));
    EXPECT_TRUE(exported("JPG").startsWith("\xFF\xD8"));
    for (const char* format : {"TXT", "MATLAB", "LYV"}) {
        EXPECT_GT(exported(format).size(), 1000) << format;
    }

    EXPECT_EQ(client.Ask("WAV?"), "block");
    const QByteArray saved = client.block;
    EXPECT_EQ(client.Ask("CH1:VOLTS 1V"), "ok");
    EXPECT_EQ(client.Ask("TRIG:A:MODE SINGLE"), "ok");
    ASSERT_TRUE(client.Awaits("*STB?", "132"));
    EXPECT_EQ(client.Ask("IMPORT LYV " + Quoted("LYV")), "ok");
    EXPECT_EQ(client.Ask("CH1:VOLTS?"), "500.000 mV");
    EXPECT_EQ(client.Ask("WAV?"), "block");
    EXPECT_TRUE(client.block == saved);

    EXPECT_EQ(client.Ask("IMPORT LYV " + Quoted("PDF")), "E1017");
    EXPECT_EQ(client.Ask("EXPORT PNG " + Quoted("missing/a.png")), "E1017");
    EXPECT_EQ(client.Ask("EXPORT PNG " + Quoted("refused.png") + " 1"), "E1015");
    EXPECT_EQ(osq.DialogText(), "");
    osq.Click("bnSaveAs");
    EXPECT_TRUE(WaitUntil([&] { return osq.DialogText().contains("Save As"); }));
    EXPECT_FALSE(QFile::exists(ScratchPath("refused.png")));
}

TEST_F(Remote, GrpcServesInPlaceOfTheLocalSocket) {
    RunningProgram osq(screen, grpcArguments, {}, InstallProgram(true));
    GrpcClient client(port);
    EXPECT_EQ(client.Write("*NUMCHS?"), 0);
    EXPECT_EQ(client.WaitStatus(), 0);
    EXPECT_EQ(client.Read(), (Reply{0, "4"}));
    EXPECT_EQ(client.Read(0), Reply{9});
    EXPECT_FALSE(RemoteClient::LocalSocketServes());
    client.Write("BOGUS");
    EXPECT_EQ(client.WaitStatus(), 9997);

    const Reply settings = client.JsonRequest(1, 1 << 20);
    EXPECT_THAT(settings.data.toStdString(), HasSubstr("Electrical Validation"));
    EXPECT_EQ(client.JsonRequest(1, 10), Reply{9995});
    EXPECT_EQ(client.JsonRequest(2, 1 << 20), Reply{9995});
    EXPECT_EQ(client.JsonUpload(settings.data), 0);
    EXPECT_EQ(client.WaitStatus(), 0);
    // Validation mode has folded the ribbon away.
    client.Write("*RST");
    EXPECT_EQ(client.WaitStatus(), 0);
    osq.Click("Measure");

    EXPECT_EQ(client.Write("*SHUTDOWN?"), 0);
    EXPECT_EQ(osq.AwaitExit(), 0);
}

TEST_F(Remote, TheGrpcHostOfTheCommandLineListensOnThisMachineAlone) {
    const RunningProgram osq(screen, grpcArguments);
    GrpcClient client(port);
    EXPECT_EQ(client.Write("*NUMCHS?"), 0);
    EXPECT_EQ(client.WaitStatus(), 0);
    EXPECT_EQ(ListeningAddresses(port), QStringList("127.0.0.1"));
}

TEST_F(Remote, TheLocalSocketServesWithoutTheGrpcLibrary) {
    const RunningProgram osq(screen, grpcArguments, {}, InstallProgram(false));
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
}

TEST_F(Remote, TheLocalSocketServesWhenTheGrpcPortIsTaken) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, port));
    const RunningProgram osq(screen, grpcArguments, {}, InstallProgram(true));
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
}

}  // namespace
