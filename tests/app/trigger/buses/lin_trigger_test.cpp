#include <gtest/gtest.h>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(LinTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 26042 and 13021 samples to a 9600 bit/s bit and its half.
    ExpectFreshBlock(TrigType::Lin, {297, "00 00 BA 65 00 DD 32 00"});
    // What a Default keeps, as the edits moved it on by one.
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(
        TrigType::Lin, [](const User& user) { user.Choose("cbLinVersion", "LIN 2.2"); });
}

TEST(LinTrigger, SplitsBitTimesAndPacksTheProtectedIdentifier) {
    TrigParam_Protocol trigger(TrigType::Lin);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "600");
        user.Choose("cbLinVersion", "LIN 2.2");
        user.Type("edID_Value", "3Ch");
        user.Type("edParity", "11b");
        user.Set("spDataSize", 3);
        EXPECT_FALSE(user.Find<QWidget>("edData_Value4").isEnabled());
        user.Set("spDataSize", 8);
        user.Type("edData_Value1", "A5h");
    });
    QByteArray buffer = trigger.buffer.Get();
    // 416,667 samples a bit: 16 bits, then 3.
    ExpectBytes(buffer, {{139, 141, "9B 5B 06"},
                         // Both compared, length 8; identifier 3Ch with both parity bits.
                         {145, 148, "1F FC FF A5"},
                         {156, 157, "FF 00"}});

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edParity"), "3h");
        user.Choose("cbDataRate", "300");
    });
    // 833,333 samples do not fit: the bit time saturates, its half still fits.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 144), "FF FF 07 9B 5B 06");

    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "fast");
        ExpectRefusedThenEmpty(user, "cbDataRate");
        user.Choose("cbDataRate", "1,5 M");
    });
    // 1.5 Mbit/s: 166.67 samples, rounded to 167, and its half.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 144), "A7 00 00 53 00 00");
}

TEST(LinTrigger, TheIdentifierAndParityTakeEightBitsAtMost) {
    TrigParam_Protocol lin(TrigType::Lin);
    Edit(lin, [](const User& user) {
        for (const char* field : {"edID_Value", "edParity"}) {
            user.Type(field, "000000000001b");
            EXPECT_EQ(user.Text(field), "00000000") << field;
        }
    });
}

}  // namespace
