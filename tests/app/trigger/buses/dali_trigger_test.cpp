#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(DaliTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // The engine's constant bytes; no simple trigger.
    ExpectFreshBlock(TrigType::Dali, {200, "95 6C 01 4B B6 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Dali);
}

TEST(DaliTrigger, AnyEntryReopensAsItselfAndEveryByteOfARecordIsSent) {
    TrigParam_Protocol trigger(TrigType::Dali);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDALICMDType", "Group Address");
        user.Choose("cbAddr", "Group Address = 3");
        user.Choose("cbData", "Any command");
        user.Click("cbTrigEnd");
        user.Type("leDatRate", "2400");
    });
    // End of frame in bit 5; then group 3 (1000 0111b), any data byte, no opcode.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 143, 150), "20 00 87 FF 00 00 00 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbData").currentText(), "Any command");
        EXPECT_EQ(user.Text("leDatRate"), "2400");
    });
}

TEST(DaliTrigger, TheRateReadsFromTheRight) {
    TrigParam_Protocol trigger(TrigType::Dali);
    Edit(trigger,
         [](const User& user) { EXPECT_TRUE(user.Find<QLineEdit>("leDatRate").alignment() & Qt::AlignRight); });
}

}  // namespace
