#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTimer>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(MiiTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // MII, the rising edge.
    ExpectFreshBlock(TrigType::Mii, {528, "00 00 10 00 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Mii);
}

TEST(MiiTrigger, SendsEveryLineAndTheTypeAndComparesTheDirection) {
    TrigParam_Protocol trigger(TrigType::Mii);
    Edit(trigger);
    QByteArray buffer = trigger.buffer.Get();
    // The default lines, those above the last of 16 channels on it.
    EXPECT_EQ(Hex(buffer, 8, 30), "00 05 06 07 01 02 03 04 08 09 0A 0B 0C 0F 0F 0D 0E 0F 0F 0F 0F 0F 0F");
    EXPECT_TRUE(IsZero(buffer.mid(31, 17)));
    EXPECT_EQ(trigger.channels.Get().size(), 40);

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbMIIType").count(), 2);
        user.Click("ckStart");
        user.Choose("cbMIIType", "RMII");
        EXPECT_FALSE(user.Find<QWidget>("ckStart").property("checked").toBool());
        EXPECT_FALSE(user.Find<QWidget>("spTX_ER").isEnabled());
        QTimer::singleShot(0, [] {
            const User lines(*QApplication::activeModalWidget());
            EXPECT_FALSE(lines.Dialog().findChild<QWidget*>("spTX_D2")->isVisible());
            lines.Set("spTX_D0", 9);
            lines.Click("bnOK");
        });
        user.Click("bnDataPin");
        user.Click("raRX");
        user.Find<QGroupBox>("cbOffset").setChecked(true);
        user.Set("spOfs", 1499);
        user.Type("Input_D3", "1Fh");
        user.Type("in_DA1", "1XXX0000b");
    });
    buffer = trigger.buffer.Get();
    ExpectBytes(buffer, {{12, 12, "09"}, {137, 139, "00 00 08"}});
    // RX; the first address byte; offset 1499 in force; one data byte compared.
    EXPECT_EQ(Hex(buffer, 144, 145) + " " + Hex(buffer, 151, 151), "01 80 8F");
    EXPECT_EQ(Hex(buffer, 173, 175), "DB 85 01");
    EXPECT_EQ(Hex(buffer, 178, 178) + " " + Hex(buffer, 186, 186), "1F FF");
}

}  // namespace
