#include <gmock/gmock.h>

#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>

#include "app/dialogs/logic/decode_setting.h"
#include "app/dialogs/logic/la_ch_setting_dlg.h"
#include "tests/app/dialogs/dialogs_fixture.h"

namespace {

using testing::ElementsAre;

std::vector<int> BitsOf(const LA_CH_SETTING& lane) {
    return {lane.bits.begin(), lane.bits.begin() + lane.bitCount};
}

_BUS_DECODE_CFG I2cDecode(bool analog) {
    _BUS_DECODE_CFG decode;
    decode.SetDecoderName("I2C");
    decode.SetReportName("Bus_I2C");
    decode.SetAllThresholds(1600);
    decode.analogSource = analog;
    return decode;
}

TEST(LaneEdits, NewLanesGoOnBehindTheLastAndWrap) {
    EXPECT_EQ(MakeNextLane({LA_CH_SETTING::ForInput(15)}, LaLaneKind::Channel).Name(), "D0");
    const LA_CH_SETTING bus = MakeNextLane({LA_CH_SETTING::ForInput(12)}, LaLaneKind::Bus);
    EXPECT_EQ(bus.Name(), "Bus[4:13]");
    EXPECT_THAT(BitsOf(bus), ElementsAre(13, 14, 15, 0, 1, 2, 3, 4));
    EXPECT_EQ(MakeNextLane({MakeNextLane({}, LaLaneKind::Bus)}, LaLaneKind::Channel).Name(), "D8");

    QList<LA_CH_SETTING> lanes = {bus, bus, bus};
    lanes[0].colorIndex = 14;
    AdjustLaneColors(lanes, true);
    EXPECT_EQ(lanes[1].colorIndex, 15);
    EXPECT_EQ(lanes[2].colorIndex, 0);
}

TEST(LaneEdits, DecodeNamesStayUniqueWhenTheyAreCut) {
    EXPECT_EQ(MakeDecodeName({I2cDecode(true)}, "I2C"), "Bus_I2C(1)");
    const QString longName(40, 'x');
    _BUS_DECODE_CFG first;
    first.SetReportName(MakeDecodeName({}, longName));
    EXPECT_EQ(MakeDecodeName({first}, longName), "Bus_" + QString(24, 'x') + "(1)");
}

TEST(LaneDialog, BusBitsFollowTheTopBitAndSwap) {
    LaChSetting dialog(MakeNextLane({}, LaLaneKind::Bus));
    const DialogDriver driver(&dialog);
    EXPECT_FALSE(driver.Get("bnBit6")->isEnabled());
    driver.Choose("bnBit7", "D3");
    EXPECT_THAT(BitsOf(dialog.GetLaChSetting()), ElementsAre(12, 13, 14, 15, 0, 1, 2, 3));
    driver.Choose("bnBit7", "D15");
    driver.Click("bnBusHLSwap");
    EXPECT_THAT(BitsOf(dialog.GetLaChSetting()), ElementsAre(15, 14, 13, 12, 11, 10, 9, 8));
    EXPECT_EQ(dialog.GetLaChSetting().flags, 2);
    EXPECT_EQ(LaChSetting(dialog.GetLaChSetting()).GetLaChSetting(), dialog.GetLaChSetting());

    driver.Click("raUserDefined");
    driver.Choose("bnBit1", "D4");
    for (int i = 0; i < 9; ++i) {
        driver.Click("bnDelSignal");
    }
    driver.Click("bnAddSignal");
    driver.Click("bnBusHLSwap");
    driver.Type("edName", "");
    EXPECT_THAT(BitsOf(dialog.GetLaChSetting()), ElementsAre(13, 4, 15));
    EXPECT_EQ(dialog.GetLaChSetting().Name(), "Bus[7:0]");
    EXPECT_EQ(LaChSetting(dialog.GetLaChSetting()).GetLaChSetting(), dialog.GetLaChSetting());
}

using LogicDialogs = DialogsFixture;

TEST_F(LogicDialogs, LanesAndThresholdsAreTakenOnlyOnOk) {
    context.Edit([](CtrlPanelParam& p) {
        p.laChannelList = {LA_CH_SETTING::ForInput(0)};
        p.laThreshold = {1'600'000, 1'600'000};
        return p.SetLaChannelsOn(false);
    });
    for (const bool accept : {false, true}) {
        OnNextDialog([=](const DialogDriver& dialog) {
            dialog.Get<QGroupBox>("gbLaCh")->setChecked(true);
            dialog.Click("ckSchmitt");
            TypeNumber(dialog, "spThresD8D15", "1.13");
            OnNextDialog([](const DialogDriver& lane) {
                lane.Choose("bnCh", "D5");
                lane.Click("bnOK");
            });
            dialog.Click("bnEdit");
            dialog.Choose("bnAddLaCh", "Add Channel x2");
            dialog.Click(accept ? "bnOK" : "bnCancel");
        });
        form.channels.bnDigital->click();
        EXPECT_EQ(Panel().laOn, accept);
        ASSERT_EQ(Panel().laChannelList.size(), accept ? 3 : 1);
    }
    EXPECT_THAT(BitsOf(Panel().laChannelList.at(0)), ElementsAre(5));
    EXPECT_EQ(Panel().laChannelList.at(1).Name(), "D6");
    EXPECT_THAT(Panel().laThreshold, ElementsAre(2'000'000, 1'130'000));
}

TEST_F(LogicDialogs, ADigitalDecodeOffersTheLogicInputsOnlyWhereTheyExist) {
    CtrlPanelParam param = Panel();
    param.decodeList = {I2cDecode(false)};
    param.SetLaChannelsOn(false);
    param.SetRecordLength(param.RecordLengthTable().last());

    AdditionalChSetting asking(param, &context.Analysis(), AdditionalChSetting::Page::Decode, true, true);
    OnNextDialog([](const DialogDriver&) { static_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    asking.accept();
    EXPECT_TRUE(asking.GetCtrlParam().laOn);
    EXPECT_LE(asking.GetCtrlParam().recordLength, asking.GetCtrlParam().RecordLengthTable().last());
    EXPECT_LT(asking.GetCtrlParam().recordLength, param.recordLength);

    param.SetAdcBits(14);
    AdditionalChSetting silent(param, &context.Analysis(), AdditionalChSetting::Page::Decode, false, true);
    silent.accept();
    EXPECT_FALSE(silent.GetCtrlParam().laOn);
    EXPECT_FALSE(DialogDriver(&silent).Get("gbLaCh")->isEnabled());
}

TEST_F(LogicDialogs, ADecodeKeepsItsTypedNameAndLosesItsSettingsWithItsProtocol) {
    CtrlPanelParam param = Panel();
    _BUS_DECODE_CFG decode = I2cDecode(true);
    decode.channelCount = 2;
    decode.thresholdMv[1] = 800;
    EXPECT_EQ(ThresholdsText(decode), "(1.6 V,800 mV)");

    DecodeSetting dialog(&param, decode, &context.Analysis());
    const DialogDriver driver(&dialog);
    driver.Type("edName", "PMIC");
    driver.Wheel("bnThreshold", 60);
    EXPECT_EQ(ThresholdsText(dialog.GetDecodeCfg()), "1.65 V");
    TypeInPlace(driver, "bnThreshold", "1.001");
    EXPECT_EQ(dialog.GetDecodeCfg().thresholdMv[15], 1001);
    KeyInPlace(driver, "bnThreshold", "1,25 V");
    EXPECT_EQ(dialog.GetDecodeCfg().thresholdMv[15], 1250);
    // What is not one voltage is refused with its reason, not read as 0 or as its front.
    for (const char* slip : {"", "abc", "3abc", "1.2.3", "2 ms"}) {
        TypeInPlace(driver, "bnThreshold", slip);
        EXPECT_EQ(dialog.GetDecodeCfg().thresholdMv[15], 1250) << slip;
        const QLineEdit* editor = driver.Get("bnThreshold")->findChildren<QLineEdit*>().last();
        EXPECT_TRUE(editor->isVisibleTo(driver.Get("bnThreshold"))) << slip;
        EXPECT_FALSE(editor->toolTip().isEmpty()) << slip;
    }

    driver.Select("cbProtocol", 0);
    EXPECT_EQ(dialog.GetDecodeCfg().DecoderName(), "---");
    EXPECT_EQ(dialog.GetDecodeCfg().ReportName(), "PMIC");
    EXPECT_EQ(dialog.GetDecodeCfg().channelCount, 0);
    EXPECT_EQ(driver.Text("bnThreshold"), "1.6 V");
}

}  // namespace
