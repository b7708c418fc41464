#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(CanTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Can, {364, "00 00 F4 01 90 01 F4 01 90 01 40"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Can);
}

TEST(CanTrigger, SendsTheBaseOfAnIdentifierFirst) {
    const auto record = [](const char* kind, const char* id) {
        return Hex(BufferAfter(TrigType::Can,
                               [&](const User& user) {
                                   user.Choose("cbTrigMode", kind);
                                   user.Type("edID_Value", id);
                               }),
                   149, 158);
    };
    EXPECT_EQ(record("29 Bits ID", "12345678h"), "8D 64 FF 07 78 56 00 FF FF 03");
    EXPECT_EQ(record("11 Bits ID", "123h"), "23 21 FF 07 00 00 00 FF FF 03");
    EXPECT_EQ(record("11 Bits ID", "XXXh"), "00 20 00 00 00 00 00 FE FF 03");
}

TEST(CanTrigger, TimesBothPhasesAndMatchesDataAtItsOffset) {
    TrigParam_Protocol trigger(TrigType::Can);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "33.3 k");
        user.Find<QGroupBox>("m_cbCANFD").setChecked(true);
        user.Click("raNonIsoCRC");
        user.Choose("cbTrigMode", "Data");
        user.Set("spDataOfs", 5);
        user.Type("edData_Value1", "A5h");
        user.Type("edData_Value8", "1XXXXXX0b");
    });
    const QByteArray buffer = trigger.buffer.Get();
    // 250 MS/s: 7507.5 samples a bit, 6006 to the 80 % point; 5 Mbit/s: 50 and 40. ISO CRC off.
    ExpectBytes(buffer, {{139, 147, "54 1D 76 17 32 00 28 00 00"},
                         // Frame-match code 4 alone, no identifier, offset 5 in the top six bits of the word.
                         {149, 158, "00 80 00 00 00 00 00 00 00 14"},
                         {159, 174, "A5 00 00 00 00 00 00 80 FF 00 00 00 00 00 00 81"}});

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbDataRate").currentText(), "33.3 k");
        EXPECT_EQ(user.Text("edData_Value8"), "1XXXXXX0b");
        user.Find<QGroupBox>("m_cbCANFD").setChecked(false);
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 146), "54 1D 76 17 54 1D 76 17");
}

}  // namespace
