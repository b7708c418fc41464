// Electrical validation in the real program, on the simulated instrument.

#include <QDirIterator>
#include <QRegularExpression>

#include "apicore/base/ev_capture_log.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"
#include "tests/e2e/support/running_program.h"
#include "tests/support/remote/remote_client.h"

namespace {

class ValidationInTheProgram : public testing::Test {
protected:
    ValidationInTheProgram() {
        EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2c);
        settings.common.autoCaptureLength = 0;
        settings.common.clockCount = 150;
        EXPECT_TRUE(SaveOevFile(settingsFile, settings));
        osq.AwaitMainWindow();
    }

    QList<QStringList> Overview() {
        osq.Click("Overview");
        EXPECT_TRUE(WaitUntil([this] { return osq.IsVisible("EVOverview"); }));
        return osq.Cells("EVOverview");
    }

    const QString settingsFile = ScratchPath("short.OEV");
    VirtualScreen screen;
    RunningProgram osq{
        screen, {}, {{"OSQ_SIM_SCENARIO", SourcePath("sim/scenarios/i2c.json")}, {"OSQ_HW_CLOCK_SPEED", "1000"}}};
};

TEST_F(ValidationInTheProgram, ARunIsSavedReplayedAndReopened) {
    const QString project = ScratchPath("run.LYV");
    const QString counts = "Acquisition Count: 2\nFail Count: 0";
    osq.Click("Validation");
    osq.Click("bnOpenOEVFile");
    osq.ChooseFile(settingsFile);
    // The page has settled once the free run shows its first decode.
    ASSERT_TRUE(WaitUntil([this] { return osq.IsVisible("tbDecode"); }));
    osq.Click("ckEVAcqStop");
    ASSERT_TRUE(WaitUntil([this] { return osq.Property("ckEVAcqStop", "checked").toBool(); }));
    osq.Type("spEVAcqStop", "2");
    osq.Click("bnRunStopEV");
    ASSERT_TRUE(osq.Shows("lbEVInfo", counts));
    const QList<QStringList> overview = Overview();

    osq.Click("btnSaveEVPrj");
    osq.ChooseFile(project.chopped(4));
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(project); }));
    osq.Click("bnExitEV");
    osq.Answer("Exit Electrical Validation", "Exit");

    osq.Click("btnReplayEVCaptureLog");
    osq.ChooseFile("EVWorkFile.bin");
    osq.Answer("Records decoded: 2", "OK");
    EXPECT_EQ(Overview(), overview);
    osq.Click("bnExitEV");
    osq.Answer("Exit Electrical Validation", "Exit");

    osq.Click("File");
    osq.Click("bnOpenFile");
    osq.ChooseFile(project);
    ASSERT_TRUE(osq.Shows("lbEVInfo", counts));
    EXPECT_EQ(Overview(), overview);
    EXPECT_EQ(osq.Quit(), 0);
}

// A run keeps each acquisition's frame twice, in its capture log and in the file that the browser shows, beside the
// analyser's records; a long run must not fill the disk with them. All of it takes at most half the frames' bytes.
TEST_F(ValidationInTheProgram, ADefaultRunWritesAtMostHalfTheBytesOfItsFrames) {
    const QString defaults = ScratchPath("default.OEV");
    ASSERT_TRUE(SaveOevFile(defaults, DefaultEvSettings(EvProtocolId::I2c)));
    RemoteClient client;
    for (const QString& command : QStringList{"EV:IMPORT OEV " + defaults, "EV:STOPCONDITION:ACQUIRECOUNT 3",
                                              "EV:STOPCONDITION:ACQUIRECOUNT ENABLE", "EV:ANALYSIS"}) {
        ASSERT_EQ(client.Ask(command), "ok") << command.toStdString();
    }
    ASSERT_TRUE(client.Awaits("EV:BROWSECOUNT?", "3"));
    ASSERT_TRUE(client.Awaits("EV:ACQUISITIONCOUNT?", "3"));

    // The capture log lies in the "Temp" folder of the working folder, with the rest.
    QString logPath;
    for (const QString& folder : {QDir::homePath(), QDir::tempPath()}) {
        for (QDirIterator file(folder, {"EVWorkFile.bin"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            logPath = file.next();
        }
    }
    ASSERT_FALSE(logPath.isEmpty());
    const QString temp = QFileInfo(logPath).path();
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    ASSERT_TRUE(EVCaptureLog::ReadFileHeader(&log, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    qint64 frameBytes = 0;
    int frames = 0;
    for (EVCaptureLog::LoadedRecord record; EVCaptureLog::ReadNextRecord(&log, &record); ++frames) {
        frameBytes += record.frame.size();
    }
    ASSERT_EQ(frames, 3);
    qint64 written = 0;
    for (QDirIterator file(temp, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        written += QFileInfo(file.next()).size();
    }
    EXPECT_GT(frameBytes, 3'000'000);
    EXPECT_LE(written, frameBytes / 2) << written << " bytes for frames of " << frameBytes;
    EXPECT_EQ(osq.Quit(), 0);
}

TEST_F(ValidationInTheProgram, ARemoteClientRunsItAndGetsOnePageThatHoldsEverything) {
    RemoteClient client;
    for (const QString& command : QStringList{"EV:IMPORT OEV " + settingsFile, "EV:STOPCONDITION:ACQUIRECOUNT 2",
                                              "EV:STOPCONDITION:ACQUIRECOUNT ENABLE", "EV:ANALYSIS"}) {
        ASSERT_EQ(client.Ask(command), "ok") << qPrintable(command);
    }
    ASSERT_TRUE(client.Awaits("EV:BROWSECOUNT?", "2"));
    EXPECT_EQ(client.Ask("EV:EXPORT HTML " + settingsFile + "/r.html"), "E1017");
    const QString folder = ScratchPath("reports");
    ASSERT_EQ(client.Ask("EV:EXPORT HTML " + folder + "/r.html"), "ok");

    QStringList files;
    for (QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        files.append(found.next());
    }
    ASSERT_EQ(files, QStringList{folder + "/r/r.html"});
    const QString page = FileBytes(files.first());
    const QString words = QString(page).replace(QRegularExpression("<[^>]*>|&nbsp;"), " ").simplified();
    EXPECT_TRUE(page.contains("data:image/png;base64,") && !page.contains("<script"));
    EXPECT_TRUE(
        words.contains("Index Name Description Limit Min Limit Max Min Mean Max Standard Deviation Count "
                       "Margin Min Margin Max Result"));
    EXPECT_EQ(QRegularExpression("Total: *(\\d+)").match(words).captured(1), client.Ask("EV:OVERVIEWREPORT:ROWCOUNT?"));
    int links = 0;
    for (auto found = QRegularExpression("#(Link\\d+)").globalMatch(page); found.hasNext(); ++links) {
        const QString link = found.next().captured(1);
        EXPECT_TRUE(page.contains(QRegularExpression("(name|id) ?= ?[\"']?" + link + "\\b"))) << qPrintable(link);
    }
    EXPECT_GT(links, 0);

    const QString project = ScratchPath("run.LYV");
    EXPECT_EQ(client.Ask("EV:EXPORT LYV " + project), "ok");
    EXPECT_EQ(client.Ask("EV:FREERUN"), "ok");
    EXPECT_EQ(client.Ask("EV:CLEAR"), "ok");
    EXPECT_EQ(client.Ask("EV:IMPORT LYV " + project), "ok");
    EXPECT_EQ(client.Ask("EV:ACQUISITIONCOUNT?"), "2");
}

// Settings that no test could run with are refused whether a file names them or a client uploads them, and the
// program stays ready for sound ones without a reset.
TEST_F(ValidationInTheProgram, SettingsThatNoTestCanRunWithAreRefusedFromAFileAndAFrame) {
    RemoteClient client;
    const QByteArray sound = evSettingsToJson(DefaultEvSettings(EvProtocolId::I2c), 1 << 20);
    QByteArray hostile = sound;
    const QRegularExpression voltage(R"("workingVoltage": *[-0-9.e]+)");
    ASSERT_TRUE(QString(hostile).contains(voltage));
    hostile = QString(hostile).replace(voltage, R"("workingVoltage": "abc")").toUtf8();
    const QString file = PutFile(ScratchPath("hostile.json"), hostile);

    EXPECT_EQ(client.Ask("EV:IMPORT JSON " + file), "E1016");
    client.Send(RemoteClient::JsonFrame(hostile));
    EXPECT_EQ(client.NextReply(), "E1016");
    client.Send(RemoteClient::JsonFrame(sound));
    EXPECT_EQ(client.NextReply(), "ok");
    EXPECT_EQ(client.Ask("EV:OVERVIEWREPORT:PASSFAIL?"), "---");
    client.Send(RemoteClient::JsonFrame(hostile));
    EXPECT_EQ(client.NextReply(), "E1016");
    EXPECT_EQ(client.Ask("EV:IMPORT OEV " + settingsFile), "ok");
    EXPECT_EQ(osq.Quit(), 0);
}

// Only the client that asked waits for the user's answer.
TEST_F(ValidationInTheProgram, TheExitQuestionHoldsUpOnlyTheClientThatAsked) {
    RemoteClient asking;
    RemoteClient other;
    ASSERT_EQ(asking.Ask("EV:IMPORT OEV " + settingsFile), "ok");
    asking.Send(RemoteClient::CommandFrame("EV:EXIT"));
    ASSERT_TRUE(WaitUntil([this] { return osq.DialogText().contains("Are you sure"); }));
    EXPECT_EQ(other.Ask("EV:FAILCOUNT?"), "0");
    EXPECT_EQ(other.Ask("*NUMCHS?"), "4");
    osq.Answer("Exit Electrical Validation", "Exit");
    EXPECT_EQ(asking.NextReply(), "ok");
    EXPECT_EQ(other.Ask("EV:FAILCOUNT?"), "E1025");
    EXPECT_EQ(osq.Quit(), 0);
}

// Where the program keeps the records of each acquisition, once it has written the first; empty until then.
QString SpillFolder() {
    for (const QString& root : {QDir::homePath(), QDir::tempPath()}) {
        for (QDirIterator found(root, {"EV_1.tmp"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
            return QFileInfo(found.next()).absolutePath();
        }
    }
    return {};
}

TEST_F(ValidationInTheProgram, ARunWhoseRecordsCannotBeWrittenStopsAndSaysWhich) {
    osq.Click("Validation");
    osq.Click("bnOpenOEVFile");
    osq.ChooseFile(settingsFile);
    ASSERT_TRUE(WaitUntil([this] { return osq.IsVisible("tbDecode"); }));
    osq.Click("bnRunStopEV");
    QString spill;
    ASSERT_TRUE(WaitUntil([&] { return !(spill = SpillFolder()).isEmpty(); }));
    // The folder goes under the run, and every file after it with it.
    ASSERT_TRUE(QDir(spill).removeRecursively());
    ASSERT_TRUE(WaitUntil([this] { return osq.Text("lbEVInfo").contains("could not be written"); }));
    const QString info = osq.Text("lbEVInfo");
    const auto count = QRegularExpression("Acquisition Count: (\\d+)").match(info).captured(1).toInt();
    // Ascending, in runs such as "2-4, 7".
    const QStringList unwritten = QRegularExpression("acquisitions? ([\\d, -]+) could not")
                                      .match(info)
                                      .captured(1)
                                      .split(QRegularExpression("[-, ]+"), Qt::SkipEmptyParts);
    EXPECT_GT(count, 1) << qPrintable(info);
    ASSERT_FALSE(unwritten.isEmpty()) << qPrintable(info);
    EXPECT_GT(unwritten.first().toInt(), 1) << qPrintable(info);
    // The last ones were still being written when the first failure was seen.
    EXPECT_EQ(unwritten.last().toInt(), count) << qPrintable(info);
    // The run has stopped.
    EXPECT_TRUE(WaitUntil([this] { return !osq.Property("bnRunStopEV", "checked").toBool(); }));
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
