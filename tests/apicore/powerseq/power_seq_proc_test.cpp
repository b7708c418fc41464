#include "apicore/powerseq/power_seq_proc.h"

#include <gtest/gtest.h>

#include <QColor>

#include "apicore/powerseq/power_seq_detail_report.h"
#include "common/powerseq/ps_definition_reader.h"
#include "tests/support/catalogue.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

QStringList Row(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) {
        texts.append(model.index(row, column).data().toString());
    }
    return texts;
}

/// Two acquisitions of rails that step to 2 V, which is 1.992 V in whole codes, 2 ms apart.
class PowerSequence : public testing::Test {
protected:
    void SetUp() override {
        const QByteArray definition =
            "[Channel]\nCH(A)1,VCC\nCH(A)2,VIO\n;\n[TimingCheck]\n"
            "T1,in range,VCC,VIO,CHA_RISE_TO_CHB_RISE,1ms,3ms,50%,1V\n"
            "T2,too soon,VCC,VIO,CHA_RISE_TO_CHB_RISE,2.5ms,x,50%,50%\n"
            "T3,on the limit,VCC,VIO,CHA_RISE_EDGE_COUNT,x,1\n"
            "T4,not there,VCC,VIO,CHA_FALL_TIME,1us,x,,,3\n"
            "T5,no limit,VIO,,CHA_V_HIGH\n";
        PS_PARSE_RESULT result;
        PsSectionList sections;
        ASSERT_TRUE(PowerSeqSettingsLoader(result, PutFile(ScratchPath("a.csv"), definition), sections));
        processor.SetSettings(sections);
        CtrlPanelParam panel = MakePanel();
        panel.SetChannelLabel(0, "VIO");
        ASSERT_TRUE(processor.ApplyToCtrlPanelParam(panel));

        const Signal rail = sig::Polyline({{0, 0}, {10e-6, 2}});
        const WAVE_DATA frame =
            FrameBuilder(10'000, 1'000'000).Analog(1, rail, 0.5).Analog(2, sig::Delayed(rail, 2e-3), 0.5).Build();
        processor.Evaluate(frame, panel);
        processor.Evaluate(WAVE_DATA(), panel);
        processor.Evaluate(frame, panel);
    }

    PowerSeqProc processor;
};

}  // namespace

TEST_F(PowerSequence, JudgesOnlyWhatWasMeasuredAndHasALimit) {
    EXPECT_EQ(processor.GetTestCount(), 2);
    EXPECT_EQ(processor.GetTestFailCount(), 2);
    EXPECT_EQ(Row(*processor.GetOverviewReport(0), 1).mid(1).join('|'), "Fail|T2,T3");

    const auto summary = processor.GetOverviewReport(1);
    const char* const counts[] = {"T1|2|0", "T2|0|2", "T3|0|2", "T4|0|0", "T5|0|0"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Row(*summary, row).join('|'), counts[row]);
    }
}

TEST_F(PowerSequence, DetailShowsValuesRulesAndMarks) {
    const auto detail = processor.GetDetailReport(-1);
    EXPECT_EQ(Row(*detail, 0).join('|'),
              "T1|in range|VCC|VIO|CH A Rise to CH B Rise|1 ms|3 ms|2.000 ms|Pass|50.0% (996 mV)|1 V|---|---|2");
    EXPECT_EQ(Row(*detail, 2).mid(3, 6).join('|'), "|CH A Rise Edge Count|---|1|1|Fail");
    EXPECT_EQ(Row(*detail, 3).mid(7, 5).join('|'), "---||---|---|3 time(s)");
    EXPECT_EQ(Row(*detail, 4).mid(7, 2).join('|'), "1.992 V|---");
    EXPECT_EQ(detail->index(1, 8).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(detail->index(0, 3).data(Qt::UserRole), 2);
    EXPECT_EQ(processor.GetDetailReport(2)->columnCount(), 3);

    QList<EVAcqMark> marks;
    ASSERT_TRUE(processor.GetItemAcqRecords(1, 0, marks) && processor.GetItemAcqRecords(1, 3, marks));
    EXPECT_FALSE(processor.GetItemAcqRecords(2, 0, marks) || processor.GetItemAcqRecords(0, 5, marks));
    EXPECT_EQ(std::tuple(marks[0].endChannel, marks[0].startSample, marks[0].endSample), std::tuple(2, 5005, 7005));
    EXPECT_EQ(std::tuple(marks[1].markFlag, marks[1].startSample, marks[1].endSample), std::tuple(false, 2500, 7500));
}

// The model is no QObject of its own, so its words must be looked up under its own name and not its base's.
TEST_F(PowerSequence, DetailSpeaksTheLanguageOfTheCatalogue) {
    const InstalledCatalogue catalogue("zh_cn");
    const auto detail = processor.GetDetailReport(-1);
    EXPECT_EQ(detail->index(0, PowerSeqDetailReport::kVerdict).data().toString(), QString::fromUtf8("通过"));
    EXPECT_EQ(detail->index(1, PowerSeqDetailReport::kVerdict).data().toString(), QString::fromUtf8("失败"));
    EXPECT_EQ(detail->index(3, PowerSeqDetailReport::kPassCountA).data().toString(), QString::fromUtf8("3 次"));
}

TEST_F(PowerSequence, StateIsRestoredWholeOrNotAtAll) {
    const QByteArray state = processor.SaveState();
    EXPECT_EQ(state.left(16), Hex("50 53 65 71 00 00 00 00 01 34 D8 F0 00000002"));

    PowerSeqProc restored;
    for (int size = 0; size < state.size(); size += 7) {
        ASSERT_FALSE(restored.LoadState(state.left(size))) << size;
    }
    EXPECT_EQ(restored.GetOverviewReport(0)->rowCount(), 0);
    ASSERT_TRUE(restored.LoadState(state));
    EXPECT_EQ(Row(*restored.GetDetailReport(0), 0), Row(*processor.GetDetailReport(0), 0));
    EXPECT_EQ(restored.SaveState(), state);
}
