#include <gtest/gtest.h>

#include <QGroupBox>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(MdioTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 32 preamble bits; positions of 20 and 60 ns, 100 ns a bit, in 4 ns periods.
    ExpectFreshBlock(TrigType::Mdio, {212, "00 1F 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Mdio);
}

TEST(MdioTrigger, SendsOperandsAndNegationForEachOperator) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Mdio, steps), 140, 148); };
    EXPECT_EQ(record([](const User& user) {
                  user.Choose("cbST", "01 (Clause22)");
                  user.Choose("cbOP", "10 (Read)");
                  user.Type("edPhyAdr1", "01h");
              }),
              "34 01 1F 00 00 00 00 00 00");
    const auto phyAddress = [&](const char* op, const char* first, const char* second) {
        return record([&](const User& user) {
                   user.Choose("cbPhyAdrRange", op);
                   user.Type("edPhyAdr1", first);
                   if (second != nullptr) {
                       user.Type("edPhyAdr2", second);
                   }
               })
            .substr(3, 5);
    };
    EXPECT_EQ(phyAddress("In Range", "2", "5"), "02 05");
    EXPECT_EQ(phyAddress("Not In Range", "2", "5"), "82 05");
    EXPECT_EQ(phyAddress("=", "1XX0Xb", nullptr), "10 12");
    EXPECT_EQ(phyAddress("<=", "3", nullptr), "83 1F");

    TrigParam_Protocol trigger(TrigType::Mdio);
    Edit(trigger, [](const User& user) {
        user.Set("spIdleBit", 128);
        user.Choose("cbRegAdrRange", "Not In Range");
        user.Type("edRegAdr1", "4");
        user.Type("edRegAdr2", "9");
        user.Type("edData_Value1", "12XXh");
    });
    ExpectBytes(trigger.buffer.Get(), {{138, 138, "7F"}, {143, 148, "84 09 12 00 FF 00"}});
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("lbRegAdrRange1") + "|" + user.Text("lbRegAdrRange2"), "R >|OR  R <");
        EXPECT_EQ(user.Text("edRegAdr2"), "09h");
    });
}

TEST(MdioTrigger, TheFieldsHaveTheTitlesOfTheirForm) {
    TrigParam_Protocol mdio(TrigType::Mdio);
    Edit(mdio, [](const User& user) {
        EXPECT_EQ(user.Find<QGroupBox>("frame").title() + " " + user.Find<QGroupBox>("frame_2").title(),
                  "PHYADR (P) REGADR (R)");
    });
}

}  // namespace
