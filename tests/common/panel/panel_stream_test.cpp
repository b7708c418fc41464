#include <gtest/gtest.h>

#include <random>

#include "common/io/tagged_records.h"
#include "common/panel/panel_item_forms.h"
#include "tests/support/panel_builder.h"

namespace {

QByteArray Record(qint32 tag, const QByteArray& value) {
    QByteArray form;
    AppendTaggedRecord(form, tag, value);
    return form;
}

const QByteArray kFourChannels = Record(1001, QByteArray::fromHex("04000000"));

CtrlPanelParam EditedPanel() {
    CtrlPanelParam panel = MakePanel();
    panel.SetChannelLabel(1, QString::fromUtf8("µ測"));
    panel.SetTimeDiv(2'000'000);
    panel.SetCoupling(2, InputCoupling::Ac);
    panel.SetLaChannelsOn(true);
    panel.cursorLayout = 2;
    panel.timeCursor2[3] = 77;
    panel.trigTypeList = {0, 0x1008};
    panel.laChannelList[3].SetName("clock");
    panel.decodeList.append(_BUS_DECODE_CFG());
    panel.decodeList[0].SetDecoderName("I2C");
    panel.mathSettings.items[0].enabled = true;
    panel.fftSettings.items[0].scalePerDiv[2] = 5;
    _OneMeasureSettings item;
    item.name = "rise";
    item.level1[kMiddleLevel] = 0.3;
    panel.measSettings.items.append(item);
    panel.measSettings.itemState.append(MeasItemState::Unchanged);
    return panel;
}

TEST(PanelStream, NewRecordHasTheKnownSizeAndStart) {
    const QByteArray form = CtrlPanelParam().Save();
    EXPECT_EQ(form.size(), 30'458);
    EXPECT_EQ(form.left(8).toHex(), "000003e900000004");
}

TEST(PanelStream, RoundTrips) {
    const QByteArray form = EditedPanel().Save();
    CtrlPanelParam loaded = MakePanel();
    ASSERT_TRUE(loaded.Load(form));
    EXPECT_EQ(loaded.Save(), form);
    EXPECT_EQ(loaded.ChannelLabel(1), QString::fromUtf8("µ測"));
    EXPECT_EQ(loaded.Coupling(2), InputCoupling::Ac);
    EXPECT_EQ(loaded.measSettings.itemState, QList{MeasItemState::Added});
    EXPECT_EQ(loaded.measSettings.items[0].level1[kMiddleLevel], 0.3);
}

TEST(PanelStream, KeepsTheTablesOfTheOpenUnits) {
    CtrlPanelParam loaded;
    loaded.timeDivTable = {5};
    ASSERT_TRUE(loaded.Load(MakePanel().Save()));
    EXPECT_EQ(loaded.timeDivTable, QList<qint64>{5});
}

TEST(PanelStream, MeasurementWithoutMiddleLevelsKeepsTheDefaults) {
    const QByteArray item = SaveMeasureItem(EditedPanel().measSettings.items[0]);
    const _OneMeasureSettings loaded = LoadMeasureItem(item.chopped(24), kMeasureItemForm);
    EXPECT_EQ(loaded.name, "rise");
    EXPECT_EQ(loaded.level1[kMiddleLevel], 0.5);
}

TEST(PanelStream, JudgesAStreamByItsRecords) {
    const std::pair<QByteArray, bool> cases[] = {
        {{}, false},
        {Record(1003, {}) + kFourChannels, false},
        {kFourChannels + Record(1003, "any"), true},
        {kFourChannels + Record(999, {}).left(5), true},
        {kFourChannels + Record(1082, {}) + Record(1002, "x"), true},
        {kFourChannels + Record(1002, "x"), false},
        {kFourChannels + Record(1041, QByteArray(9, 0)), false},
        {kFourChannels + Record(1029, "12345"), false},
        {kFourChannels + Record(1062, "label").chopped(1), false},
    };
    for (const auto& [form, valid] : cases) {
        CtrlPanelParam panel;
        EXPECT_EQ(panel.Load(form), valid) << form.toHex().toStdString();
        EXPECT_TRUE(panel.laChannelList.isEmpty());
        EXPECT_EQ(panel.mathSettings.items.size(), 1);
    }
}

TEST(PanelStream, ReadsOlderRecords) {
    CtrlPanelParam panel = EditedPanel();
    ASSERT_TRUE(panel.Load(Record(1041, QByteArray::fromHex("0310")) + Record(1062, QByteArray(70, 'a')) +
                           Record(1022, QByteArray::fromHex("1000000001000000"))));
    EXPECT_EQ(panel.cursorMode, (PerCursorGroup<qint16>{0x1003, 0, 0, 0}));
    EXPECT_EQ(panel.timeCursor2[3], 50'000'000);
    EXPECT_EQ(panel.CurrentCursorGroup(), 0);
    EXPECT_EQ(panel.ChannelLabel(0), QString(63, 'a'));
    EXPECT_TRUE(panel.IsPowerSequenceMode());
}

TEST(PanelStream, DamagedValuesLeaveAUsableRecord) {
    const std::vector<TaggedRecord> records = *SplitTaggedRecords(EditedPanel().Save());
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        QByteArray form;
        for (TaggedRecord record : records) {
            std::ranges::generate(record.value, [&] { return char(random()); });
            AppendTaggedRecord(form, record.tag, record.value);
        }
        CtrlPanelParam panel = MakePanel();
        panel.Load(form);
        EXPECT_LE(uint(panel.channelCount), uint(kMaxChannels));
        EXPECT_LT(uint(panel.currentChannel), uint(kMaxChannels));
        EXPECT_GT(panel.timeDiv, 0);
        EXPECT_GT(panel.probeRatio[0], 0.0);
        EXPECT_LE(panel.laChannelList[0].bitCount, LA_CH_SETTING::kMaxBits);
    }
}

}  // namespace
