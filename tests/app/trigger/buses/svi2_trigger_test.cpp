#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(Svi2Trigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Svi2, {284, "22 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Svi2);
}

TEST(Svi2Trigger, PacksTheSvdFieldsAndSwapsTheComparisonBits) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger, [](const User& user) {
        user.Click("ckTrigSVDErr");
        user.Click("ckAUX");
        user.Choose("cbVDD", "VDD(1h)");
        user.Choose("cbLoadLineSlopeTrim", "Initial LL Slope(3h)");
        user.Find<QComboBox>("cbSVID").setCurrentIndex(249);
        user.Click("bnOperSVID");
        user.Click("bnOperVDDNB");
        user.Click("bnOperVDDNB");
    });
    const QByteArray buffer = trigger.buffer.Get();
    ExpectBytes(buffer,
                {{137, 138, "02 01"},
                 // Not equal for the VID (code 01 stored as 10), AUX on; at-least for VDDNB (code 10 stored as 01).
                 {140, 149, "C2 0C 02 1C 02 F8 FF 01 00 00"}});
    EXPECT_EQ(Hex(buffer, 140 + 18 * 7, 140 + 18 * 7), "C0");

    // A comparison alone compares nothing.
    EXPECT_EQ(Hex(BufferAfter(TrigType::Svi2, [](const User& user) { user.Click("bnOperSVID"); }), 137, 140),
              "22 00 00 02");
}

TEST(Svi2Trigger, TheSvtLineByteOutranksItsCopyInTheOptions) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger);
    trigger.block.protocolArea[345 - 240] &= ~0x02;
    Edit(trigger, [](const User& user) { EXPECT_TRUE(user.Find<QCheckBox>("ckSVT").isChecked()); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 137), "22");
    EXPECT_EQ(trigger.block.conditionArea[112 - 112], 1);
}

TEST(Svi2Trigger, TheSvtBitsChooseTheTelemetryListsAndTheSvtLineClearsThem) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger, [](const User& user) {
        user.Choose("cbVDDVolt", "1FFh (0.04375V)");
        user.Choose("cbSVT1", "0h");
        user.Choose("cbSVT0", "1h");
        EXPECT_EQ(user.Text("lbVDDVolt") + "/" + user.Text("lbVDDNBVolt"), "VDDNB Voltage/VDDNB Current");
        EXPECT_EQ(user.Find<QComboBox>("cbVDDNBVolt").count(), 257);
        EXPECT_EQ(user.Find<QComboBox>("cbVDDVolt").currentIndex(), 0);
        user.Choose("cbVDDNBVolt", "80h (49.92% IDDSpike)");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 157), "01 03 00 00 00 00 80 00 FF 01");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbVDDNBVolt").currentText(), "80h (49.92% IDDSpike)");
        EXPECT_EQ(user.Find<QComboBox>("cbSVID").itemText(248), "F7h(0.00625V)");
        user.Click("bnNotSVT");
        user.Click("ckSVT");
        EXPECT_FALSE(user.Find<QWidget>("gbSVTPacket").isEnabled());
        user.Click("ckSVT");
        EXPECT_EQ(user.Find<QComboBox>("cbSVT1").currentText(), "Xh");
    });
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 137), "22");
    EXPECT_TRUE(IsZero(buffer.mid(140, 18)));
}

}  // namespace
