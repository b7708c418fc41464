#include "app/files/settings_report.h"

#include <QDateTime>

#include "app/files/trigger_report.h"
#include "common/trigger/plain_triggers.h"
#include "common/trigger/trig_param_set.h"
#include "report/settings/report_doc_writer.h"
#include "report/settings/report_html_writer.h"
#include "report/settings/report_printer.h"
#include "tests/app/files/file_test_tools.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

/// With a math channel, a spectrum, and a decode of 12 columns that runs over several pages, all in the settings of a
/// validation that runs at another rate than the oscilloscope's own.
REPORT_SECTION FullReport() {
    CtrlPanelParam scope = MakePanel();
    scope.sampleRate = 2'500'000;
    CtrlPanelParam panel = MakePanel();
    panel.sampleRate = 500'000'000;
    scope.SetChannelLabel(0, "<b>&");
    panel.mathSettings.items = {{.source1 = 0, .source2 = 1, .enabled = true, .voltDiv = 500'000, .offset = 3}};
    panel.fftSettings.items = {{.source = 1, .enabled = true}};
    panel.decodeList.append(_BUS_DECODE_CFG());
    panel.decodeList[0].SetDecoderName("I2C");
    panel.decodeList[0].SetReportName("Sensor");
    TextTable decode;
    for (int i = 0; i < 12; ++i)
        decode.header.append(QString("h%1").arg(i));
    for (int i = 0; i < 12 * 40; ++i)
        decode.cells.append(i == 1 ? " " : QString("v%1").arg(i));
    REPORT_SECTION section;
    SetReportHeader(section, QDateTime({2024, 3, 5}, {12, 0}).toMSecsSinceEpoch(), "en");
    AddSettingsBlocks(section, scope, panel, std::nullopt, {{"Gone", decode}, {"Sensor", decode}});
    return section;
}

TEST(SettingsReport, HasABlockForWhatIsOn) {
    const REPORT_SECTION section = FullReport();
    EXPECT_EQ(section.date, "Mar 05, 2024");
    ASSERT_EQ(section.ShownBlocks(), (QList{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(section.blocks[0].values[0], "2.5 MS/s");
    EXPECT_EQ(section.blocks[4].values.join('|'), "CH 1|CH 2|Add|500 mV|1.5 V");
    EXPECT_EQ(section.blocks[5].columns, 3);
    EXPECT_EQ(section.blocks[7].title, "Decode (Sensor)");
    EXPECT_EQ(section.blocks[7].values[1], "---");

    REPORT_SECTION plain;
    AddSettingsBlocks(plain, MakePanel(), MakePanel(), TextTable(), {});
    EXPECT_EQ(plain.blockMask, 0x4F);
}

TEST(SettingsReport, DescribesEachTrigger) {
    TrigParamSet set;
    CtrlPanelParam panel = MakePanel();
    panel.AdoptTrigParams(set.Codes(), set.Objects());
    TrigCast<TrigParam_Width>(set.Find(TrigType::Width))->condition = TrigCondition::NotEqual;
    TrigCast<TrigParam_Video>(set.Find(TrigType::Video))->line = 21;
    TrigCast<TrigParam_B_Event>(set.Find(TrigType::BEvent))->eventCount = 3;
    TrigCast<TrigParam_Pattern>(set.Find(TrigType::Pattern))->condition = PatternCondition::PresentLonger;
    const std::pair<qint32, QString> cases[] = {
        {TrigType::Edge, "DC|CH 1|1.6 V|Rising"},
        {TrigType::Video, "DC|CH1|Scan Line|21"},
        {TrigType::Width, "Positive|!= 1 ns"},
        {TrigType::Runt, "CH1|1.6 V|2 V|Positive|Off"},
        {TrigType::Pattern, "1.6 V|Present > 0 ns|Pattern exits"},
        {TrigType::State, "Auto|Off|DC"},
        {TrigType::Timeout, "DC|CH1|1.6 V|High|> 1 ns"},
        {TrigType::BTrig, "CH2|1.6 V|B rise after A rise|1 ns"},
        {TrigType::BEvent, "B rise 3 times after A rise"},
        {TrigType::I2c | kTrigFromLaPod, "I2C (LA)|Auto|Off|DC"},
    };
    for (const auto& [type, ending] : cases) {
        panel.trigType = type;
        const ReportBlock block = TriggerBlock(panel);
        EXPECT_EQ(block.values.join('|').right(ending.size()), ending);
        EXPECT_EQ(block.names.size(), block.values.size());
    }
    // The unit times out when the level lasts longer, as the window and the remote reply say, whatever is stored.
    auto* timeout = TrigCast<TrigParam_Timeout>(set.Find(TrigType::Timeout));
    timeout->time = TrigTime{1.0, TrigTimeUnit::Us};
    panel.trigType = TrigType::Timeout;
    EXPECT_EQ(TriggerBlock(panel).values.last(), "> 1 us");
}

TEST(SettingsReport, HtmlIsEscapedAndPairsNamesWithValues) {
    REPORT_PAGE page;
    REPORT_SECTION section = FullReport();
    QString html;
    SizeHtmlReportPicture(page, section);
    ASSERT_TRUE(ReportHtmlWriter(page, {}, section, &html));
    EXPECT_TRUE(html.contains(R"(<div align="Center">&lt;b&gt;&amp;</div>)"));
    EXPECT_FALSE(ReportHtmlWriter(page, {}, section, &html));

    const auto rows = [](int columns, const QStringList& names, const QStringList& values) {
        return HtmlNameValueTable(columns, names, values, {}, {}, {}).replace("</tr>", "/").remove(QRegExp("<[^>]*>"));
    };
    EXPECT_EQ(rows(2, {"A", "B", "C"}, {"1", "2", "3"}), "AB/12/C/3/");
    EXPECT_EQ(rows(4, {"A", "B"}, {"1", "2", "3"}), "AB/12/3/");
    EXPECT_EQ(rows(2, {"A", "B"}, {"1"}), "");
}

TEST(SettingsReport, OtherProgramsReadThePdfAndTheDocument) {
    REPORT_PAGE page;
    REPORT_SECTION section = FullReport();
    SizePdfReportPicture(page, section);
    ASSERT_TRUE(ReportPrinter(page, ScratchPath("r.pdf"), section));
    const QString pdf = OutputOf("pdftotext", {"-layout", ScratchPath("r.pdf"), "-"}).simplified();
    for (const char* text :
         {"OSQ Version: 2.2.9", "2.5 MS/s", "h8 h9 v0 ---", "h0 h10 h11 v0 v10 v11", "v468 v478 v479"})
        EXPECT_TRUE(pdf.contains(text)) << text;

    SizeDocReportPicture(page, section);
    EXPECT_EQ(section.picture.size(), QSize(545, 420));
    ASSERT_TRUE(ReportDocWriter(page, ScratchPath("r.odt"), section));
    const QString xml = OutputOf("unzip", {"-p", ScratchPath("r.odt"), "content.xml"});
    for (const char* text : {"OSQ Report", "&lt;b&gt;&amp;", "v479", "Pictures/Picture2"})
        EXPECT_TRUE(xml.contains(text)) << text;
}

}  // namespace
