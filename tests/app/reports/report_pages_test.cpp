#include "app/validation/reports/report_pages.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/validation/reports/ov_ev_html_report_detail.h"
#include "common/io/safe_file.h"
#include "report/html/html_report_writer.h"
#include "tests/app/reports/result_models.h"
#include "tests/support/test_files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

QImage Picture(int width = 700) {
    QImage picture(width, 400, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    return picture;
}

QStringList Matches(const std::string& page, const QString& pattern) {
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(QString::fromStdString(page)); matches.hasNext();) {
        found.append(matches.next().captured(1));
    }
    return found;
}

class ReportPages : public testing::Test {
protected:
    ReportPages() { SetEvReportPaths(options, ScratchPath("r")); }

    /// The third item has no values.
    EV_REPORT_DATA EvData(bool modified = false) {
        const EvReportSource source{
            overview,
            modified,
            {{.userName = "a\"%1<sub>"}},
            [](int item, Extreme extreme, int) {
                return item < 2 ? ExtremePicture{Picture(), extreme == Extreme::Minimum ? 0 : 4, 7} : ExtremePicture();
            },
            [](int item, const HistogramTexts&, HistogramInfo& info) {
                const HistogramInfo infos[] = {{{1, 2, 3}, "", "33.3%", 3e6, 0}, {{3, 0}, "25.0%", "", 5e5, 5e5}, {}};
                info = infos[item];
                return Picture(600);
            }};
        return BuildEvReportData(source, {"M", "S<1>", "1.0"}, "I2C");
    }

    static std::string Page(const QString& path) { return ReadWholeFile(path).value_or(QByteArray()).toStdString(); }
    static QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    const TextModel overview{kEvOverview};
    EV_DETAIL_REPORT_OPTIONS options;
};

TEST_F(ReportPages, AValidationPageShowsTextsAsTheyAreAndLinksToItsSections) {
    options.title = "<script>x</script>";
    options.addUserInfo = true;
    options.userInfoText = "R&D \"µ\"";
    ASSERT_TRUE(WriteEvHtmlReport(EvData(), options));
    EXPECT_THAT(Files(ScratchPath("r")),
                ElementsAre("Fail.png", "Orveklogo.png", "Pass.png", "Pic_0_Hist.png", "Pic_0_Max.png", "Pic_0_Min.png",
                            "Pic_1_Hist.png", "Pic_1_Max.png", "Pic_1_Min.png", "r.html"));
    const std::string page = Page(ScratchPath("r/r.html"));
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    for (const char* text :
         {"R&amp;D &quot;µ&quot;", "S&lt;1&gt;", "<td>&lt;N/A&gt;</td>", "Set-up &lt;b&gt;time",
          "<td>t<sub>SU</sub>(a&quot;%1&lt;sub&gt;)</td>", "<b>t<sub>SU</sub> (a&quot;%1&lt;sub&gt;) - Test Result",
          "<td>6</td><td>33.3%</td><td>---</td><td class=\"passfail\"",
          "<th style=\"background-color:grey;\">Count</th><th style=\"background-color:grey;\">Margin Min</th>",
          "Row: 5, Test Index: 7"}) {
        EXPECT_THAT(page, HasSubstr(text));
    }
    // The third item, with no values, is named below the totals, which do not add up without it.
    EXPECT_THAT(Matches(page, R"(:</b></td><td><b>(\d+))"), ElementsAre("3", "1", "1", "1"));
    EXPECT_THAT(page,
                HasSubstr("<td>t<sub>BUF</sub>: Not present in the captured traffic, so no value was measured.</td>"));
    EXPECT_EQ(Matches(page, R"(href="#Link(\d+))"), Matches(page, R"(name="Link(\d+))"));
    EXPECT_THAT(Matches(page, R"(5px;">([^<]*[sV])</td><td)"),
                ElementsAre("0 s ~ 1 μs", "1 μs ~ 2 μs", "2 μs ~ 3 μs", "500 mV"));
}

TEST_F(ReportPages, AModifiedReportTakesItsMarginsFromItsCells) {
    const EV_REPORT_DATA data = EvData(true);
    EXPECT_THAT(data.sections[0].values.mid(7), ElementsAre("20.0%", "---"));
    // 500 mV stands a quarter of the limit above a Limit Max of 400 mV.
    EXPECT_THAT(data.sections[1].values.mid(7), ElementsAre("---", "-25.0%"));

    // Limits below 0 V: inside both, and then above the upper one.
    const TextModel negative{{kEvOverview[0], "V<sub>L</sub>|Low level|-15 V|-3 V|-12 V|-8 V|-5 V|1 V|4|Pass",
                              "V<sub>L</sub>|Low level|-15 V|-3 V|-12 V|-6 V|-2 V|1 V|4|Fail"}};
    const EvReportSource source{negative,
                                true,
                                {},
                                [](int, Extreme, int) { return ExtremePicture(); },
                                [](int, const HistogramTexts&, HistogramInfo&) { return QImage(); }};
    const EV_REPORT_DATA judged = BuildEvReportData(source, {"M", "S", "1.0"}, "UART");
    EXPECT_THAT(judged.sections[0].values.mid(7), ElementsAre("20.0%", "66.7%"));
    EXPECT_THAT(judged.sections[1].values.mid(7), ElementsAre("20.0%", "-33.3%"));
}

// A row that no limit judges has passed nothing, whatever it measured: it is named with the rows without values.
TEST_F(ReportPages, ARowWithoutLimitsIsNamedAsNotJudged) {
    const TextModel limitless{{kEvOverview[0], kEvOverview[1],
                               "t<sub>HD</sub>|Hold|---|---|20 ns|21 ns|22 ns|1 ns|54|---",
                               "t<sub>LOW</sub>|Low|---|---|<N/A>|<N/A>|<N/A>|<N/A>|0|---"}};
    const EvReportSource source{limitless,
                                false,
                                {},
                                [](int, Extreme, int) { return ExtremePicture(); },
                                [](int, const HistogramTexts&, HistogramInfo&) { return QImage(); }};
    ASSERT_TRUE(WriteEvHtmlReport(BuildEvReportData(source, {"M", "S", "1.0"}, "I3C"), options));
    const std::string page = Page(ScratchPath("r/r.html"));
    EXPECT_THAT(Matches(page, R"(:</b></td><td><b>(\d+))"), ElementsAre("3", "1", "0", "2"));
    EXPECT_THAT(page, HasSubstr("<td>t<sub>HD</sub>: No limit is set, so no value was judged.</td>"));
    EXPECT_THAT(page, HasSubstr("<td>t<sub>LOW</sub>: No limit is set, so no value was judged.</td>"));
}

TEST_F(ReportPages, HistogramBinsOfANarrowSpreadCanBeToldApart) {
    const TextModel clocks{
        {kEvOverview[0], "f|Clock|4.9 MHz|5.1 MHz|4.999 MHz|5 MHz|5.0011 MHz|1 kHz|70|Pass",
         "V|Level|-1 V|1 V|-0.5 V|0 V|0.5 V|0.1 V|4|Pass",
         "f<sub>Baud</sub>|Rate|0.000 bps|3.686 Mbps|9.599 Kbps|9.600 Kbps|9.601 Kbps|1 bps|4|Pass",
         "T<sub>Bit</sub>|Bit time|271.000 ns|---|104.166 us|104.167 us|104.168 us|655.218 ps|2|Pass",
         "f<sub>UART</sub>|Tolerance|---|0.5 %|2.1 %|2.1 %|2.3 %|0.1 %|2|Fail",
         "f<sub>SCL</sub>|Clock|---|---|99.5 kHz|99.8 kHz|100.1 kHz|0.1 kHz|3|Pass"}};
    const EvReportSource source{clocks,
                                false,
                                {},
                                [](int, Extreme, int) {
                                    return ExtremePicture{Picture(), 0, 1};
                                },
                                [](int item, const HistogramTexts&, HistogramInfo& info) {
                                    // Hertz, microvolts, picoseconds and tenths of a percent, as the analysers
                                    // measure them.
                                    static const HistogramInfo kOthers[] = {{{1, 1, 1, 1}, "", "", 0.5e6, -0.5e6},
                                                                            {{1, 1, 1, 1}, "", "", 9601, 9599},
                                                                            {{1, 1}, "", "", 104'168'000, 104'166'000},
                                                                            {{1, 1}, "", "", 23, 21},
                                                                            {{1, 1, 1}, "", "", 100'100, 99'500}};
                                    info = item == 0
                                               ? HistogramInfo{{10, 10, 10, 10, 10, 10, 10}, "", "", 5.0011e6, 4.999e6}
                                               : kOthers[item - 1];
                                    return Picture(600);
                                }};
    const EV_REPORT_DATA data = BuildEvReportData(source, {"M", "S", "1.0"}, "I2C");
    const auto ranges = [&](int item) {
        QStringList texts;
        for (const HistogramBin& bin : data.sections[item].bins) {
            texts.append(bin.range);
        }
        return texts;
    };
    EXPECT_THAT(ranges(0), ElementsAre("4.999 MHz ~ 4.9993 MHz", "4.9993 MHz ~ 4.9996 MHz", "4.9996 MHz ~ 4.9999 MHz",
                                       "4.9999 MHz ~ 5.0002 MHz", "5.0002 MHz ~ 5.0005 MHz", "5.0005 MHz ~ 5.0008 MHz",
                                       "5.0008 MHz ~ 5.0011 MHz"));
    // Edges that three decimals tell apart keep them.
    EXPECT_THAT(ranges(1), ElementsAre("-500 mV ~ -250 mV", "-250 mV ~ 0 V", "0 V ~ 250 mV", "250 mV ~ 500 mV"));
    // A bit rate's values are hertz, whatever its limits' "bps" has in common with seconds, read as its cells are.
    EXPECT_THAT(ranges(2), ElementsAre("9.599 Kbps ~ 9.5995 Kbps", "9.5995 Kbps ~ 9.6 Kbps", "9.6 Kbps ~ 9.6005 Kbps",
                                       "9.6005 Kbps ~ 9.601 Kbps"));
    // Times read in seconds, ratios in percent, a clock without limits in hertz from its values' cells.
    EXPECT_THAT(ranges(3), ElementsAre("104.166 μs ~ 104.167 μs", "104.167 μs ~ 104.168 μs"));
    EXPECT_THAT(ranges(4), ElementsAre("2.1% ~ 2.2%", "2.2% ~ 2.3%"));
    EXPECT_THAT(ranges(5), ElementsAre("99.5 kHz ~ 99.7 kHz", "99.7 kHz ~ 99.9 kHz", "99.9 kHz ~ 100.1 kHz"));
}

TEST_F(ReportPages, ACombinedPageIsOneFileAndLeavesOthersAlone) {
    options.htmlType = HtmlPageOptions::kCombined;
    options.useUserLogo = true;
    options.logoPath = ScratchPath("logo.JPG");
    ASSERT_TRUE(Picture().save(options.logoPath) && WriteEvHtmlReport(EvData(), options));
    EXPECT_THAT(Files(options.reportFolder), ElementsAre("r.html"));
    EXPECT_THAT(Matches(Page(options.pagePath), R"(src ?= ?"(?!data:image/png;base64,iVBOR)(.{27}))"),
                ElementsAre("data:image/jpeg;base64,/9j/"));

    ASSERT_TRUE(Picture().save(options.reportFolder + "Complete.png"));
    for (const bool waveformBlocks : {false, true}) {
        ASSERT_TRUE(HtmlReportWriter(options, waveformBlocks).WritePsPage());
        EXPECT_EQ(Matches(Page(options.pagePath), "(<img )").size(), waveformBlocks ? 3 : 2);
    }
    EXPECT_THAT(Files(options.reportFolder), ElementsAre("Complete.png", "r.html"));
}

TEST_F(ReportPages, ALogoInTheReportFolderSurvivesAndFailuresAreReported) {
    options.useUserLogo = true;
    options.logoPath = options.reportFolder + "my #1.jpg";
    ASSERT_TRUE(QDir().mkpath(options.reportFolder) && Picture().save(options.logoPath));
    const std::string logo = Page(options.logoPath);
    ASSERT_TRUE(WriteEvHtmlReport(EvData(), options));
    EXPECT_EQ(Page(options.logoPath), logo);
    EXPECT_THAT(Page(options.pagePath), HasSubstr("src = \"my%20%231.jpg\""));

    for (const char* blocked : {"Pic_1_Max.png", "r.html"}) {
        QDir folder(options.reportFolder);
        ASSERT_TRUE(folder.remove(blocked) && folder.mkdir(blocked));
        EXPECT_FALSE(WriteEvHtmlReport(EvData(), options)) << blocked;
        folder.rmdir(blocked);
    }
}

/// Writes with no file allowed to grow beyond `bytes`, as on a disk with that little room.
template <typename Write>
bool WithRoomFor(rlim_t bytes, const Write& write) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &usual);
    return written;
}

TEST_F(ReportPages, APageThatDoesNotFitLeavesNothingOfItselfNorTheFolderThatItMade) {
    ASSERT_FALSE(QFileInfo::exists(options.reportFolder));
    for (const rlim_t room : {0, 1000, 3000}) {
        EXPECT_FALSE(WithRoomFor(room, [&] { return WriteEvHtmlReport(EvData(), options); })) << room;
        EXPECT_FALSE(QFileInfo::exists(options.reportFolder)) << room;
    }
    // A folder that was there stays, with what was in it before.
    PutFile(options.reportFolder + "mine.txt", "kept");
    EXPECT_FALSE(WithRoomFor(3000, [&] { return WriteEvHtmlReport(EvData(), options); }));
    EXPECT_THAT(Files(options.reportFolder), ElementsAre("mine.txt"));
    ASSERT_TRUE(WriteEvHtmlReport(EvData(), options));
    EXPECT_THAT(Files(options.reportFolder), testing::Contains("r.html"));
}

TEST_F(ReportPages, APowerSequencePageKeepsEachPictureWithItsCheck) {
    const TextModel checks({"Name|Description|A|B|C|D|E|F|Result|G|H|I|J", "P/Q|<i>|2|3|4|5|6|7|Pass|9|10|11|12",
                            "none||2|3|4|5|6|7|---|9|10|11|12", "P/Q||2|3|4|5|6|7|Fail|9|10|11|12"});
    options.reportFolder = ScratchPath("ps");
    const QDateTime time({2024, 3, 5}, {14, 7, 9, 123});
    ASSERT_TRUE(WritePsHtmlReport(
        {1, time, checks, {}, [](int check) { return check == 1 ? QImage() : Picture(100 + check); }}, {}, options));
    EXPECT_EQ(QImage(ScratchPath("ps/WFM_2/P_Q_1.jpg")).width(), 102);

    const std::string page = Page(ScratchPath("ps/WFM_2/PowerSeq_2024_03_05_14_07_09.html"));
    EXPECT_THAT(page, testing::StartsWith("<script type=\"text/javascript\">\r\n\t\t/*! jQuery"));
    EXPECT_THAT(Matches(page, R"re((?:id|src)="(Data_\d|P_Q[^"]*))re"),
                ElementsAre("Data_0", "P_Q.jpg", "Data_1", "Data_2", "P_Q_1.jpg"));
    for (const char* text : {"2024-03-05 14:07:09.123", "</b>&lt;i&gt;</p>", "<td>7</td><td>9</td>",
                             "(\"Data_2\").style.display=\"block\"\nbreak;\ncase 3:"}) {
        EXPECT_THAT(page, HasSubstr(text));
    }
}

TEST_F(ReportPages, ADetailRowLinksToItsPicture) {
    const HtmlTable rows{{"Value", "Result", "Picture"}, {PlainRow({"1", "Pass", ""}), PlainRow({"2", "FAIL", ""})}};
    options.sections = {{QString("tSU"), "FAIL", rows, 2, 1, 2, 3, 5, {Picture(), Picture()}}};
    ASSERT_TRUE(WriteEvDetailHtmlReport(options));
    const std::string page = Page(options.pagePath);
    EXPECT_THAT(page, HasSubstr(R"(#FFBFBF">FAIL<img src="Fail.png"></td><td><a href="#LinkPic_2_3_5_1">)"));
    EXPECT_THAT(
        page, HasSubstr(R"(<a name="LinkPic_2_3_5_1">Reference Index:&emsp;2</b></p><p><img src="Pic_2_3_5_1.png">)"));
}

}  // namespace
