#include <QtEndian>

#include "app/validation/run/capture_log_files.h"
#include "tests/app/validation/run/validation_fixture.h"

namespace {

const QByteArray kEmptyLog = Hex("43525645 00000003") + QByteArray(36, '\0');

class Replay : public ValidationFixture {
protected:
    /// The title and the four counts of the summary.
    QString ReplayBytes(const QByteArray& log) {
        messages.button = "Exit";
        if (Panel().IsApiMode()) {
            page.bnExitEV->click();
        }
        messages.Take();
        validation.Replay().ReplayEvCaptureLog(PutFile(ScratchPath("log.bin"), log));
        return messages.Take().section("\n\n", 0, 0).remove(QRegularExpression("[A-Z][^\n]*: ")).simplified();
    }

    /// A run of two acquisitions of a sound bus replays to the same tables, whatever bus the tab was set to since.
    void ReplaysToTheSameTables(EvProtocolId bus, const QString& scenario, double pauseSeconds = kPauseSeconds) {
        ValidateBus(bus, scenario, pauseSeconds, 2);
        const QStringList overview = Overview();
        const QStringList detail = Detail(0);
        ASSERT_GT(detail.size(), 1);
        Tab().SetEVConfig(DefaultEvSettings(EvProtocolId::I2c));
        EXPECT_EQ(ReplayBytes(FileBytes(LiveCaptureLogPath())), "Replay Complete 2 2 2 0");
        EXPECT_EQ(Tab().GetEVConfig().protocolId, bus);
        EXPECT_EQ(Overview(), overview);
        EXPECT_EQ(Detail(0), detail);
    }

    /// Where each record starts.
    static QList<int> RecordStarts(const QByteArray& log) {
        int at = 36;
        for (int block = 0; block < 2; ++block) {
            at += 4 + qFromBigEndian<qint32>(log.constData() + at);
        }
        QList<int> starts;
        for (; at < log.size(); at += static_cast<int>(qFromBigEndian<qint64>(log.constData() + at))) {
            starts.append(at);
        }
        return starts;
    }
};

TEST_F(Replay, ChecksTheHeaderBeforeItChangesAnything) {
    EXPECT_EQ(ReplayBytes(QByteArray(kEmptyLog).replace(7, 1, "\4")),
              "Error Invalid or unsupported EV Capture Log file.");
    validation.Replay().ReplayEvCaptureLog(ScratchPath("missing.bin"));
    EXPECT_TRUE(messages.Take().contains("Unable to open the selected file!"));
    EXPECT_FALSE(Panel().IsApiMode());

    EXPECT_EQ(ReplayBytes(kEmptyLog), "Replay Complete 0 0 0 0");
    EXPECT_TRUE(Panel().IsValidationMode());
}

TEST_F(Replay, ReproducesTheRunAndCountsWhatItCannotRead) {
    Validate(3);
    const QStringList overview = Overview();
    const QStringList detail = Detail(kLowPeriod);
    const QByteArray log = FileBytes(LiveCaptureLogPath());
    const QList<int> starts = RecordStarts(log);
    ASSERT_EQ(starts.size(), 3);
    Tab().SetEVConfig(DefaultEvSettings(EvProtocolId::Smbus));

    EXPECT_EQ(ReplayBytes(log), "Replay Complete 3 3 3 0");
    EXPECT_EQ(Overview(), overview);
    EXPECT_EQ(Detail(kLowPeriod), detail);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 3\nFail Count: 3");

    EXPECT_EQ(ReplayBytes(log.left(starts[2] + 1000)), "Replay Complete 2 2 2 1");
    const int settingsAt = starts[0] + 48;
    const int frameAt = settingsAt + qFromBigEndian<qint32>(log.constData() + starts[0] + 28);
    for (const int damagedAt : {settingsAt, frameAt}) {
        EXPECT_EQ(ReplayBytes(QByteArray(log).replace(damagedAt, 64, QByteArray(64, '\x7F'))),
                  "Replay Complete 3 2 2 1");
    }
    // A bus without an analyser must not be judged by the last one's.
    EXPECT_EQ(ReplayBytes(QByteArray(log).replace(32, 4, Hex("00000003"))), "Replay Complete 3 0 0 3");
    // A block that claims 255 MiB.
    EXPECT_EQ(ReplayBytes(QByteArray(log).replace(starts[1] + 32, 4, Hex("0FF00000"))), "Replay Complete 1 1 1 1");

    // A cache that reads the last frame from the log gives it a file of its own before the cut takes it.
    const QString path = PutFile(ScratchPath("cut.bin"), log);
    FrameSpool spool;
    const int lastFrameAt = starts[2] + 48 + qFromBigEndian<qint32>(log.constData() + starts[2] + 28);
    ASSERT_TRUE(spool.AppendKept(path, lastFrameAt, qFromBigEndian<qint32>(log.constData() + starts[2] + 32)));
    EXPECT_FALSE(TruncateEvCaptureLog(path, 3, {&spool}));
    EXPECT_EQ(spool.Files(), QStringList{path});
    EXPECT_TRUE(TruncateEvCaptureLog(path, 1, {&spool}));
    EXPECT_EQ(FileBytes(path).size(), starts[1]);
    EXPECT_NE(spool.Files(), QStringList{path});
    EXPECT_TRUE(spool.Load(0).has_value());
}

TEST_F(Replay, AnRffeRunReplaysToTheSameTables) {
    ReplaysToTheSameTables(EvProtocolId::Rffe, "rffe");
}

TEST_F(Replay, AnSpmiRunReplaysToTheSameTables) {
    ReplaysToTheSameTables(EvProtocolId::Spmi, "spmi");
}

TEST_F(Replay, APdmRunReplaysToTheSameTables) {
    ReplaysToTheSameTables(EvProtocolId::Pdm, "pdm", kNoPause);
}

TEST_F(Replay, ALostLogLeavesTheReportAndFramesCanStandInForIt) {
    Validate(2);
    const QStringList overview = Overview();
    QFile::remove(LiveCaptureLogPath());
    page.bnReAnalysisEV->click();
    EXPECT_TRUE(messages.Take().contains("The EV capture log file is missing or invalid."));
    EXPECT_EQ(Overview(), overview);

    Results().captureLogPath.clear();
    page.bnReAnalysisEV->click();
    EXPECT_TRUE(messages.Take().contains("Records decoded: 2"));
    EXPECT_EQ(Overview(), overview);
    EXPECT_FALSE(QFile::exists(ReanalysisLogPath()) || Results().exclusions.reportModified);
}

}  // namespace
