#include <gtest/gtest.h>

#include <QComboBox>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(Usb11Trigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 167 and 83 samples to a low-speed bit and its half; full speed.
    ExpectFreshBlock(TrigType::Usb11, {297, "A7 53 02 00 00 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Usb11);
}

TEST(Usb11Trigger, ComparesThePidAndTheAddressWithEachOperator) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Usb11, steps), 145, 163); };
    EXPECT_EQ(record([](const User& user) { user.Choose("cbPIDSel", "SETUP"); }),
              "00 FD 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const auto address = [&](const char* op, const char* first, const char* second) {
        return record([&](const User& user) {
                   user.Choose("cbAddrRange", op);
                   user.Type("edAddress_1", first);
                   if (second != nullptr) {
                       EXPECT_EQ(user.Text("lbAddrRange2"), op == std::string("In Range") ? "< A <" : "OR  A <");
                       user.Type("edAddress_2", second);
                   }
               })
            .substr(21, 5);
    };
    EXPECT_EQ(address("=", "05h", nullptr), "05 7F");
    EXPECT_EQ(address("!=", "05h", nullptr), "85 7F");
    EXPECT_EQ(address(">=", "05h", nullptr), "05 7F");
    EXPECT_EQ(address("<=", "05h", nullptr), "85 7F");
    EXPECT_EQ(address("In Range", "10h", "20h"), "10 20");
    EXPECT_EQ(address("Not In Range", "10h", "20h"), "90 20");

    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) {
        user.Type("edAddress_1", "0Xh");
        user.Type("edFrameNum", "7FFh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 153), "FF 07 FF 07 00 70");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("lbAddrRange1"), "A =");
        EXPECT_FALSE(IsShown(user, "edAddress_2"));
        EXPECT_EQ(user.Text("edAddress_1") + user.Text("edFrameNum"), "0Xh7FFh");
    });
}

TEST(Usb11Trigger, CountsTheDataBytesUpToTheLastGivenAtAnyOrAFixedOffset) {
    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) { user.Type("edData_Value1", "12h"); });
    ExpectBytes(trigger.buffer.Get(), {{140, 140, "80"}, {154, 163, "00 01 12 00 00 00 FF 00 00 00"}});

    Edit(trigger, [](const User& user) {
        user.Type("edData_Value1", "XXh");
        user.Type("edData_Value3", "34h");
        user.Click("raFixPos");
        user.Set("spOffset", 5);
        EXPECT_EQ(user.Text("lbD0") + " " + user.Text("lbD3"), "5 8");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 154, 163), "05 83 00 00 34 00 00 00 FF 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("spOffset"), "5");
        user.Click("raAnyPos");
        EXPECT_FALSE(IsShown(user, "lbD0"));
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 154, 155), "00 03");
}

TEST(Usb11Trigger, EachCheckBoxAndTheSpeedHaveTheirBit) {
    const struct {
        const char* box;
        int byte;
        const char* bits;
    } cases[] = {
        {"ckIdleState", 140, "02"},  {"ckBusIdle", 140, "04"},     {"ckSe0Frame", 140, "08"}, {"ckEndFrame", 140, "10"},
        {"ckStartFrame", 140, "40"}, {"ckBitstuffErr", 141, "01"}, {"ckEopError", 141, "02"}, {"ckCRC16Err", 141, "04"},
        {"ckCRC5Err", 141, "08"},    {"ckPidErr", 141, "10"},
    };
    for (const auto& [box, byte, bits] : cases) {
        const QByteArray buffer = BufferAfter(TrigType::Usb11, [&](const User& user) { user.Click(box); });
        EXPECT_EQ(Hex(buffer, 140, 141), byte == 140 ? std::string(bits) + " 00" : "00 " + std::string(bits)) << box;
    }
    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) { user.Choose("cbSpeed", "Low Speed"); });
    // The bit times are those of low speed at either speed.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "A7 53 01");
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbSpeed").currentText(), "Low Speed"); });
}

}  // namespace
