#include <gtest/gtest.h>

#include "common/powerseq/ps_apply.h"
#include "common/powerseq/ps_cells.h"
#include "common/powerseq/ps_definition_reader.h"
#include "common/trigger/plain_triggers.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

PsSectionList Read(const QByteArray& text) {
    PS_PARSE_RESULT result;
    PsSectionList sections;
    EXPECT_TRUE(PowerSeqSettingsLoader(result, PutFile(ScratchPath("test.CSV"), text), sections))
        << qPrintable(result.Message());
    return sections;
}

QString ReadError(const QString& path) {
    PS_PARSE_RESULT result;
    PsSectionList sections;
    EXPECT_FALSE(PowerSeqSettingsLoader(result, path, sections));
    EXPECT_TRUE(sections.isEmpty());
    return result.Message();
}

}  // namespace

TEST(PowerSeqReader, ReadsEachKindOfField) {
    const QVariant none;
    const QVariant half = PsRule{PsRuleCode::Fraction, 0.5}.ToCell();
    const std::pair<QByteArray, QVariantList> cases[] = {
        {"[samplerate] 1GHz\n500MHz// note\n;", {5e8}},
        {"\xEF\xBB\xBF// note\r\n\r\n[HYSTERESIS]\r\n15//x\r\n;\r\n", {15}},
        {"\n[RecordLength]\n\n2MB\n3Mb", {16.0, 3.0}},
        {"[Channel]\nCH1,CLK,HwStrap,1.8V,junk,0.5V\nch(a)2,\"A,B\"",
         {1, "CLK", 1, 1.8e6, 5e5, 8194, "A,B", 2, none, none}},
        {"[AnalogChannel]\nOSQ CH3,VIN,1V,-2,10,20M,AC\n1,B,500,,,,dc",
         {8194, "VIN", 1000.0, -2.0, 10, 2, 1, 8192, "B", 500.0, none, none, none, 0}},
        {"[Trigger]\nVIN,analog_ch_falling,,900mV", {"VIN", 7, 2, 9e5}},
        {"[TimingCheck]\nT1,d,A,B,CHA_FALL_TO_PREV_CHB_RISE,1.5ms,x,50%,1.2V,2",
         {"T1", "d", "A", "B", 27, 1.5e9, none, half, PsRule{PsRuleCode::Millivolts, 1200}.ToCell(), 2, none}},
        {"[TimingCheck]\nT2,,A,,CHA_SLEW_RATE,2V/ms,3V/us,0.5",
         {"T2", none, "A", none, 11, 2.0, 3000.0, half, none, none, none}},
        {"[RangeStart]\ncursor b", {66}},
    };
    for (const auto& [text, values] : cases) {
        EXPECT_TRUE(Read(text).value(0).values == values) << text.constData();
    }
}

TEST(PowerSeqReader, SaysWhatItCannotRead) {
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Format Error!"},
        {"// only\n\nhello  there // x", "Unable to process settings at line 3!\n\"hello there\""},
        {"[SampleRate]\n1GHz;", "Unable to process settings at line 2!\n\"1GHz;\""},
        {"[SampleRate]\nnan", "Unable to process settings at line 2!\n\"nan\""},
        {"[RecordLength]\n2mb", "Unable to process settings at line 2!\n\"2mb\""},
        {"[Channel]\n0,A\n;\n[AnalogChannel]\n1,A",
         "Unable to process settings at line 5!\n\"1,A\"\r\nChannel name is duplicated!"},
        {"[Channel]\n0,A\n;\n[AnalogChannel]\n1,A,junk",
         "Unable to process settings at line 5!\n\"1,A,junk\"\r\nChannel name is duplicated!"},
        {"[Channel]\n0,A\n;\n[AnalogChannel]\nCH(B)1,A", "Unable to process settings at line 5!\n\"CH(B)1,A\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(ReadError(PutFile(ScratchPath("a.txt"), text)), message);
    }
    EXPECT_EQ(ReadError(ScratchPath("missing.csv")), "Can't open file!");
    EXPECT_EQ(ReadError(PutFile(ScratchPath("a.json"), "[SampleRate]\n1GHz")), "Format Error!");
}

TEST(PowerSeqApply, SetsUpChannelsTimeBaseAndTrigger) {
    TrigParam_Edge edge;
    CtrlPanelParam panel = MakePanel();
    panel.AdoptTrigParams({TrigType::Edge}, {&edge});
    const CtrlPanelParam before = panel;
    PS_PARSE_RESULT result;
    ASSERT_TRUE(
        ApplyPowerSeqSettings(result,
                              Read("[SampleRate]\n500MHz\n;\n[RecordLength]\n2Mb\n;\n[TriggerPosition]\n29%\n;\n"
                                   "[Trigger]\nVµ,ANALOG_CH_FALLING,,1.5V\n;\n"
                                   "[AnalogChannel]\nOSQ2,Vµ,2V,-3,10,100M,AC\nOSQ4,KEEP,,1,,,DC\n;"),
                              panel));
    EXPECT_EQ(panel.sampleRate, 500'000'000);
    EXPECT_EQ(panel.recordLength, 2 << 20);
    EXPECT_EQ(panel.horzPosition, -21 * 2000LL * (2 << 20) / 100);
    EXPECT_EQ(panel.timeDiv, 1'000'000'000);
    EXPECT_EQ(panel.OnChannelList(), (QList<int>{1, 3}));
    EXPECT_EQ(panel.ChannelLabel(1), "Vµ");
    EXPECT_EQ(panel.voltDiv[1], 2'000'000);
    EXPECT_EQ(panel.channelWord[1], 0x11);
    EXPECT_EQ(panel.voltDiv[3], before.voltDiv[3]);
    EXPECT_EQ(panel.probeRatio[3], before.probeRatio[3]);
    EXPECT_EQ(panel.apiModeSelector, ApiMode::PowerSequence);
    EXPECT_EQ(std::tuple(edge.GetSource(0), edge.GetLevel(0), edge.slope),
              std::tuple(1, 1'500'000, TrigSlope::Falling));
}

TEST(PowerSeqApply, NamesTheSectionAtFaultAndChangesNothing) {
    const QByteArray fourRails = "[Channel]\nCH(A)0,A\nCH(A)1,B\nCH(A)2,C\nCH(A)3,D\nCH3,LOGIC\n;\n";
    const std::pair<QByteArray, PsSectionId> cases[] = {
        {"[SampleRate]\n123MHz", PsSectionId::SampleRate},
        {fourRails + "[SampleRate]\n500MHz", PsSectionId::SampleRate},
        {fourRails + "[RecordLength]\n200Mb", PsSectionId::RecordLength},
        {"[RecordLength]\n1e300", PsSectionId::RecordLength},
        {"[Channel]\nCH(A)4,A", PsSectionId::Channel},
        {"[Channel]\nCH(A)0," + QByteArray(64, 'x'), PsSectionId::Channel},
        {"[AnalogChannel]\n1,A,1V,0,10,FULL", PsSectionId::AnalogChannel},
        {"[AnalogChannel]\n1,A,3.3V,0,10,FULL,DC", PsSectionId::AnalogChannel},
        {fourRails + "[Trigger]\nLOGIC,ANALOG_CH_RISING", PsSectionId::Trigger},
        {fourRails + "[Trigger]\nA,CHANNEL_RISING", PsSectionId::Trigger},
        {"[TriggerPosition]\n10", PsSectionId::TriggerPosition},
        {"[HWStrap]\n;", PsSectionId::HwStrap},
    };
    for (const auto& [text, section] : cases) {
        CtrlPanelParam panel = MakePanel();
        PS_PARSE_RESULT result;
        EXPECT_FALSE(ApplyPowerSeqSettings(result, Read(text), panel)) << text.constData();
        EXPECT_EQ(result.errorCode, section) << text.constData();
        EXPECT_EQ(panel.Save(), MakePanel().Save());
    }
}
