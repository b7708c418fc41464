#include <gtest/gtest.h>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(UsbPdTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 417 and 208 samples to a half and a quarter of a 300 kbit/s bit; 30 quarters in 25 us.
    ExpectFreshBlock(TrigType::UsbPd, {320, "A1 01 D0 00 1E 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::UsbPd);
}

TEST(UsbPdTrigger, SendsTheOrderedSetAndTheDataObjectAtItsPosition) {
    ExpectBytesAfter(
        TrigType::UsbPd,
        {// Data-object mode at byte 4 x 2; the header's top nibble compared as 0; the data most significant byte first.
         {"a data object at its position",
          [](const User& user) {
              user.Choose("cbSOPType", "Hard Reset");
              user.Type("leMsgHeader", "0XXXh");
              EXPECT_FALSE(IsShown(user, "edData_Value1"));
              user.Set("spDatObjOfs", 2);
              user.Type("leDatObj", "XXXX1234h");
          },
          {{144, 165, "08 40 34 33 FF FF 00 00 00 F0 00 00 00 00 00 00 12 34 00 00 FF FF"}, {142, 142, "82"}}},
         {"the ordered set alone",
          [](const User& user) { user.Choose("cbSOPType", "Hard Reset"); },
          {{144, 149, "00 40 34 33 FF FF"}}}});
}

TEST(UsbPdTrigger, AnExtendedHeaderComparesDataBytesAtAFixedOffset) {
    TrigParam_Protocol trigger(TrigType::UsbPd);
    const auto typeBytes = [](const User& user) {
        user.Type("leMsgHeader", "8XXXh");
        user.Click("ckFixOfs");
        user.Set("spOffset", 10);
        EXPECT_EQ(user.Text("lbD0") + user.Text("lbD3"), "1013");
        for (const auto& [edit, text] : {std::pair{"edData_Value1", "12h"},
                                         {"edData_Value2", "XXh"},
                                         {"edData_Value3", "34h"},
                                         {"edData_Value4", "XXh"}}) {
            user.Type(edit, text);
        }
        user.Type("leExtMsgHeader", "XX5Ah");
        user.Click("ckSOP");
        user.Click("ckCRC32Error");
    };
    Edit(trigger, typeBytes);
    const QByteArray buffer = trigger.buffer.Get();
    ExpectBytes(buffer,
                {{142, 143, "C0 01"}, {144, 165, "0A 10 00 00 00 00 00 80 00 F0 5A 00 FF 00 12 00 34 00 FF 00 FF 00"}});

    // Reopened, it shows what was typed; Default clears the fixed position too.
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QAbstractButton>("ckFixOfs").isChecked());
        EXPECT_EQ(user.Text("spOffset") + user.Text("edData_Value3") + user.Text("edData_Value2"), "1034hXXh");
    });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());
    Edit(trigger, [](const User& user) {
        user.Click("bnDefault");
        user.Type("leMsgHeader", "8XXXh");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckFixOfs").isChecked());
        EXPECT_FALSE(IsShown(user, "lbD0"));
    });
    // Without a fixed position the offset is 0.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 144, 145), "00 10");
}

TEST(UsbPdTrigger, TimesItsBitsFromTheRateAndRefusesOneThatIsNone) {
    const struct {
        const char* rate;
        const char* shown;
        const char* timing;
    } cases[] = {
        // 125 and 62.5 samples; 6250 / 63 quarters in 25 us.
        {"1000", "1000", "7D 00 3F 00 63"},
        // With the unit that the field names; it was taken, and the default of 300 sent.
        {"1000 kbps", "1000", "7D 00 3F 00 63"},
        // 125000 samples do not fit in 10 bits; 6250 / 1023 = 6.
        {"1", "1", "FF 03 FF 03 06"},
    };
    for (const auto& [rate, shown, timing] : cases) {
        TrigParam_Protocol trigger(TrigType::UsbPd);
        Edit(trigger, [&](const User& user) { user.Type("leDatRate", rate); });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), timing) << rate;
        Edit(trigger, [&](const User& user) { EXPECT_EQ(user.Text("leDatRate"), shown); });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), timing) << rate;
    }
    // A rate that is none, or more than the field holds, was sent as the default or cut to 4000000 kbps unseen.
    for (const auto& [rate, reason] : {std::pair("fast", "This is not a number."),
                                       {"0", "The rate is out of range (1 to 4000000 kbps)."},
                                       {"99999999999", "The rate is out of range (1 to 4000000 kbps)."}}) {
        TrigParam_Protocol trigger(TrigType::UsbPd);
        QString refusal;
        Edit(
            trigger, [&](const User& user) { user.Type("leDatRate", rate); }, "bnOK", &refusal);
        EXPECT_TRUE(refusal.contains(reason)) << rate << ": " << refusal.toStdString();
        EXPECT_FALSE(trigger.block.flags & ProtocolTrigBlock::kApplied) << rate;
    }
}

}  // namespace
