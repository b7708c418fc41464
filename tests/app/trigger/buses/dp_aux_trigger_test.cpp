#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(DpAuxTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // Half and quarter of a 1 MHz bit, and 400 us, in 4 ns ticks.
    ExpectFreshBlock(TrigType::DpAux, {484, "7D 00 3F 00 86 01 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::DpAux);
}

TEST(DpAuxTrigger, ANativeWriteAfterANativeReadComparesAllItsData) {
    TrigParam_Protocol trigger(TrigType::DpAux);
    Edit(trigger, [](const User& user) {
        user.Choose("cbCmd", "Native Read");
        user.Choose("cbCmd", "Native Write");
        user.Choose("cbAddr", "00100h LINK_BW_SET");
        user.Choose("cbLen", "16 (0Fh)");
        user.Type("editD0", "0a");
        user.Type("editD15", "g7z");
        EXPECT_EQ(user.Text("editD15"), "7");
        EXPECT_EQ(user.Find<QLineEdit>("editD15").placeholderText(), "D15");
    });
    const QByteArray buffer = trigger.buffer.Get();
    // Count 20; write to 00100h, LEN 0Fh; data 0 and 15 compared, 1 to 14 typed as nothing.
    ExpectBytes(
        buffer,
        {{149, 155, "14 80 01 00 0F 0A 00"}, {169, 169, "70"}, {170, 175, "FF FF FF FF FF 00"}, {189, 189, "FF"}});

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbAddr").currentText(), "00100h LINK_BW_SET");
        user.Type("leDatRate", "0.001");
    });
    // 2 Hz stored: a half bit is far more ticks than its field holds.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "FF FF FF FF");
}

TEST(DpAuxTrigger, TheChannelBoxChoosesTheLineAndTheRateReadsFromTheRight) {
    TrigParam_Protocol aux(TrigType::DpAux);
    Edit(aux, [](const User& user) {
        EXPECT_TRUE(user.Find<QLineEdit>("leDatRate").alignment() & Qt::AlignRight);
        user.Set("spAuxCh", 3);
    });
    EXPECT_EQ(aux.channels.Get(), QList<qint32>{3});
}

}  // namespace
