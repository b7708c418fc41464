#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>

#include "tests/e2e/support/running_program.h"
#include "tests/support/remote/remote_client.h"

namespace {

using testing::HasSubstr;

/// The program on a shipped scenario, with a file manager that only leaves a mark.
class HtmlReports : public testing::Test {
protected:
    RunningProgram& Start(const QString& scenario) {
        QFile(PutFile(ScratchPath("bin/xdg-open"), "#!/bin/sh\n: >\"$1/shown\"\n"))
            .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        m_osq.emplace(m_screen, QStringList(),
                      QMap<QString, QString>{{"OSQ_SIM_SCENARIO", SourcePath("sim/scenarios/" + scenario + ".json")},
                                             {"PATH", ScratchPath("bin")},
                                             {"OSQ_HW_CLOCK_SPEED", "1000"}});
        m_osq->AwaitMainWindow();
        m_osq->Click("Validation");
        return *m_osq;
    }

    /// Takes at least two acquisitions and opens the report dialog; returns the folder that it proposes.
    /// Validates the scenario's bus through the wizard's steps, with the defaults, and returns the HTML report.
    std::string ReportOfBus(const QString& scenario, const QString& bus, int steps) {
        RunningProgram& osq = Start(scenario);
        osq.Click("btnEV");
        osq.Click(bus);
        for (int step = 0; step < steps; ++step) {
            osq.Click("btnNext");
        }
        const QDir folder(TestAndAskForReport());
        // Runs in one test propose the same folder.
        QFile::remove(folder.filePath("shown"));
        osq.Answer("Save as Html", "OK");
        EXPECT_TRUE(WaitUntil([&] { return folder.exists("shown"); }));
        return FileBytes(folder.filePath("EV_Report.html")).toStdString();
    }

    QString TestAndAskForReport() {
        m_osq->Click("bnRunStopEV");
        // Two MIPI acquisitions of 15.6 M samples a line take tens of seconds in a sanitized build on a busy machine.
        EXPECT_TRUE(WaitUntil([this] { return m_osq->Property("spEVBrowse", "maximum").toInt() >= 2; },
                              std::chrono::seconds(120)));
        m_osq->Click("bnStopEV");
        m_osq->Click("btnSaveHtml");
        EXPECT_TRUE(WaitUntil([this] { return m_osq->IsVisible("lbPath"); }));
        EXPECT_THAT(m_osq->Flaws(), testing::IsEmpty());
        return m_osq->Text("lbPath");
    }

    RunningProgram& Program() { return *m_osq; }

private:
    VirtualScreen m_screen;
    std::optional<RunningProgram> m_osq;
};

TEST_F(HtmlReports, AValidationReportHasItsPicturesAndTheUsersNames) {
    RunningProgram& osq = Start("i2c-faulty");
    osq.Click("btnEV");
    for (int step = 0; step < 4; ++step) {
        osq.Click("btnNext");
    }
    const QDir folder(TestAndAskForReport());
    osq.Click("btnAdvance");
    osq.Type("edDefinedName", "a%1<b>");
    osq.Click("btnApply");
    osq.Answer("Advance Settings", "OK");
    osq.Answer("Save as Html", "OK");
    ASSERT_TRUE(WaitUntil([&] { return folder.exists("shown"); }));

    EXPECT_EQ(QImage(folder.filePath("Pic_0_Min.png")).size(), QSize(700, 400));
    EXPECT_EQ(QImage(folder.filePath("Pic_0_Hist.png")).size(), QSize(600, 400));
    EXPECT_NE(FileBytes(folder.filePath("Pic_0_Max.png")), FileBytes(folder.filePath("Pic_1_Max.png")));
    EXPECT_THAT(FileBytes(folder.filePath("EV_Report.html")).toStdString(),
                testing::AllOf(HasSubstr("</sub>(a%1&lt;b&gt;)"), HasSubstr("<td>I2C</td>"),
                               HasSubstr("<td>t<sub>LOW</sub></td>")));
}

TEST_F(HtmlReports, AnI2sBusIsJudgedAndReported) {
    const std::string report = ReportOfBus("i2s", "I2S", 4);
    EXPECT_THAT(report, testing::AllOf(HasSubstr("<td>I2S</td>"), HasSubstr("<td>t<sub>s,WS</sub></td>"),
                                       HasSubstr("<td><b>Total:</b></td><td><b>13</b></td>")));
    EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
}

TEST_F(HtmlReports, APowerSequenceGetsAPageForEachChosenAcquisition) {
    RunningProgram& osq = Start("power-sequence");
    osq.Click("bnTimingSeq");
    osq.ChooseFile(SourcePath("examples/power-sequence.csv"));
    const QDir folder(TestAndAskForReport());
    osq.Click("raSelectRange");
    osq.Type("edRange", "9999");
    osq.Answer("Save Power Sequence", "OK");
    osq.Answer("Out of Range", "OK");
    osq.Type("edRange", "2");
    osq.Answer("Save Power Sequence", "OK");

    const auto pages = [&](int acquisition) {
        return QDir(folder.filePath(QString("WFM_%1").arg(acquisition))).entryInfoList({"PowerSeq_*.html"});
    };
    ASSERT_TRUE(WaitUntil([&] { return !pages(2).isEmpty(); }));
    EXPECT_FALSE(folder.exists("WFM_1"));
    const QByteArray page = FileBytes(pages(2).first().filePath());
    EXPECT_TRUE(page.contains("<td>power-sequence.csv</td>"));
    EXPECT_EQ(page.count("</table><p> <img src = \"data:image/png"), 5);
    EXPECT_TRUE(osq.Shows("statusLine", "Saved to " + pages(2).first().filePath()));

    // Every acquisition: as many pages, each in its folder, and the line names the first.
    const int acquisitions = osq.Property("spEVBrowse", "maximum").toInt();
    osq.Click("btnSaveHtml");
    osq.Answer("Save Power Sequence", "OK");
    ASSERT_TRUE(WaitUntil([&] { return !pages(1).isEmpty(); }));
    EXPECT_TRUE(osq.Shows("statusLine", QString("Saved %1 pages, one for each acquisition; the first is %2")
                                            .arg(acquisitions)
                                            .arg(pages(1).first().filePath())));
    EXPECT_EQ(QDir(folder).entryList({"WFM_*"}, QDir::Dirs).size(), acquisitions);
}

}  // namespace

TEST_F(HtmlReports, AUartLineIsJudgedAndReported) {
    const std::string report = ReportOfBus("uart", "UART(RS232)", 3);
    EXPECT_THAT(report, testing::AllOf(HasSubstr("<td>UART(RS232)</td>"), HasSubstr("<td>f<sub>Baud</sub></td>"),
                                       HasSubstr("Kbps")));
    EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
}

TEST_F(HtmlReports, APdmBusIsJudgedAndReported) {
    const std::string report = ReportOfBus("pdm", "PDM", 3);
    EXPECT_THAT(report, testing::AllOf(HasSubstr("<td>PDM</td>"), HasSubstr("<td>t<sub>SU,fCL</sub></td>"),
                                       HasSubstr("<td><b>Total:</b></td><td><b>17</b></td>")));
    EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
}

TEST_F(HtmlReports, AnSpiBusIsJudgedAndReported) {
    const std::string report = ReportOfBus("spi", "SPI", 4);
    EXPECT_THAT(report, testing::AllOf(HasSubstr("<td>SPI</td>"), HasSubstr("<td>t<sub>SU,SDI</sub></td>"),
                                       HasSubstr("<td>t<sub>CLKr</sub></td>"),
                                       HasSubstr("<td><b>Total:</b></td><td><b>15</b></td>")));
    EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
}

TEST_F(HtmlReports, AnI3cBusIsJudgedReportedAndReadRemotely) {
    const std::string report = ReportOfBus("i3c", "MIPI I3C", 4);
    EXPECT_THAT(report, testing::AllOf(HasSubstr("<td>MIPI I3C</td>"), HasSubstr("<td>t<sub>HIGH_INIT</sub></td>"),
                                       HasSubstr("<td><b>Total:</b></td><td><b>29</b></td>")));
    EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
    // The traffic has no private read, so the target never drives the data line; no limit would judge it if it did.
    EXPECT_THAT(report,
                testing::AllOf(HasSubstr("<td><b>Not judged:</b></td><td><b>4</b></td>"),
                               HasSubstr("<td>t<sub>SCO</sub>: No limit is set, so no value was judged.</td>")));

    RunningProgram& osq = Program();
    osq.Click("Overview");
    ASSERT_TRUE(WaitUntil([&] { return osq.IsVisible("EVOverview"); }));
    const QList<QStringList> shown = osq.Cells("EVOverview");
    ASSERT_EQ(shown.size(), 29);
    RemoteClient client;
    ASSERT_EQ(client.Ask("EV:OVERVIEWREPORT:ROWCOUNT?"), QString::number(shown.size()));
    const int columns = client.Ask("EV:OVERVIEWREPORT:COLUMNCOUNT?").toInt();
    ASSERT_GT(columns, 0);
    QList<QStringList> remote;
    for (int row = 0; row < shown.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            cells << client.Ask(QString("EV:OVERVIEWREPORT:DATA? %1 %2").arg(row).arg(column));
        }
        remote << cells;
    }
    EXPECT_EQ(remote, shown);
    EXPECT_EQ(client.Ask("EV:FAILCOUNT?"), "0");
}

TEST_F(HtmlReports, MipiBusesAreJudgedAndReported) {
    const struct {
        const char* scenario;
        const char* bus;
        const char* item;
    } kCases[] = {{"rffe", "MIPI RFFE", "<td>t<sub>SKEW_M</sub></td>"},
                  {"spmi", "MIPI SPMI", "<td>t<sub>D</sub></td>"}};
    for (const auto& [scenario, bus, item] : kCases) {
        SCOPED_TRACE(scenario);
        const std::string report = ReportOfBus(scenario, bus, 3);
        EXPECT_THAT(report, testing::AllOf(HasSubstr(std::string("<td>") + bus + "</td>"), HasSubstr(item)));
        EXPECT_THAT(report, testing::Not(HasSubstr("src=\"Fail.png\">Fail")));
    }
}
