#include "app/files/data_export.h"

#include "common/text/value_format.h"
#include "tests/app/files/file_test_tools.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

/// 10,000 points at 10 MS/s. A code is 39.0625 mV.
class DataExport : public testing::Test {
protected:
    QStringList Lines() {
        TaskControl control;
        EXPECT_TRUE(ExportDataFile(setting, frame, panel, control));
        return QString(FileBytes(setting.strFilePath)).split("\r\n", Qt::SkipEmptyParts);
    }

    /// The first row as Python reads it, with "|" between the cells.
    QString FirstRowForPython() const {
        return OutputOf("python3", {"-c", "import csv,sys;print('|'.join(next(csv.reader(open(sys.argv[1])))),end='')",
                                    setting.strFilePath});
    }

    WAVE_DATA frame = FrameBuilder(10'000, 10'000'000).Codes(0, {154, 103}).Codes(1, std::vector{129}).Build();
    CtrlPanelParam panel = PanelFor(frame);
    SAVEAS_SETTING setting{.strFilePath = ScratchPath("data"),
                           .nFileSel = FileType::Csv,
                           .nChSel = 0b111,
                           .bIncTimeCol = true,
                           .bIncHeader = true,
                           .nTimeUnit = kExportUs,
                           .nVoltUnit = kExportMv};
};

TEST_F(DataExport, WritesTheChosenColumns) {
    EXPECT_EQ(FormatByteSize(EstimateExportSize(setting, 10'000, 2), 2), "340 KB");
    const QStringList csv = Lines();
    ASSERT_EQ(csv.size(), 10'001);
    EXPECT_EQ(csv.mid(0, 3),
              (QStringList{"Timestamp (us),Ch 1 (mV),Ch 2 (mV)", "-500,1015.625,39.0625", "-499.9,-976.5625,39.0625"}));
    EXPECT_EQ(csv.last(), "499.9,-976.5625,39.0625");

    setting.nFileSel = FileType::Text;
    setting.bUnitText = true;
    EXPECT_EQ(Lines()[1], "-500us\t1015.625mV\t39.0625mV");
    setting.bIncTimeCol = false;
    EXPECT_EQ(Lines()[1], "1015.625mV\t39.0625mV");
    setting.nChSel = 0b10;
    EXPECT_EQ(Lines().mid(0, 2), (QStringList{"\tCh 2 (mV)", "\t39.0625mV"}));
}

TEST_F(DataExport, RangesAreHalfOpenAndCursorsHaveNoOrder) {
    setting.bIncHeader = false;
    setting.nRange = ExportRange::Screen;
    EXPECT_EQ(Lines().size(), 9'999);
    setting.nRange = ExportRange::Cursors;
    panel.cursorMode[0] = 0;
    EXPECT_EQ(Lines().size(), 0);
    panel.cursorMode[0] = CursorBit::kTime;
    for (const qint64 ps : {50'000'000, -50'000'000}) {
        panel.timeCursor1[0] = ps;
        panel.timeCursor2[0] = -ps;
        const QStringList rows = Lines();
        ASSERT_EQ(rows.size(), 1000);
        EXPECT_TRUE(rows.first().startsWith("-50,") && rows.last().startsWith("49.9,"));
    }

    const WAVE_DATA roll = FrameBuilder(1000, 1000).Roll().Analog(0, sig::Dc(0)).Build();
    panel.timeCursor1[0] = -300'000'000'000;
    panel.timeCursor2[0] = -100'000'000'000;
    const SampleRun run = GetExportRange(roll, panel, ExportRange::Cursors);
    EXPECT_EQ(std::pair(run.first, run.count), std::pair(700LL, 200LL));
}

TEST_F(DataExport, AHeaderTextStaysOneCell) {
    panel.SetChannelLabel(0, "a,\"b\"");
    Lines();
    EXPECT_EQ(FirstRowForPython(), "Timestamp (us)|a,\"b\" (mV)|Ch 2 (mV)");

    TaskControl control;
    ASSERT_TRUE(WriteReportTabCsv(setting.strFilePath, {{"A,B", "C"}, {"1 μs \"x\"", "2,3"}}, control));
    EXPECT_EQ(FileBytes(setting.strFilePath), "\"A,B\",C,\n=\"1 us \"\"x\"\"\",\"2,3\",\r\n");
}

TEST_F(DataExport, MatlabGetsTimesWithoutTheFirstChannelAndOnlyPlainNames) {
    setting.nFileSel = FileType::Matlab;
    setting.nChSel = 0b10;
    panel.SetChannelLabel(1, "Timestamp");
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Timestamp=[-500,-499.9,") && lines[0].endsWith(",499.9];"));
    EXPECT_EQ(lines[1], "Timestamp_2=[" + QString("39.0625,").repeated(9'999) + "39.0625];");

    const std::pair<QString, QString> names[] = {
        {"", "Ch_3"}, {"x;system('a')", "x_system__a__"}, {"3V3", "Ch_3V3"}, {"end", "Ch_end"}, {"Ω1", "Ch__1"}};
    for (const auto& [label, name] : names)
        EXPECT_EQ(MatlabName(label, 2, {}), name);
}

}  // namespace
