#include <gtest/gtest.h>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(BissCTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 2 us in samples, 12 bits of data.
    ExpectFreshBlock(TrigType::BissC, {344, "D0 07 F4 01 0C 00 80"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::BissC);
}

TEST(BissCTrigger, LaysCommandsAndRegistersIntoTheControlField) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::BissC, steps), 145, 168); };
    const std::string command = record([](const User& user) {
        user.Choose("cbCTS", "Commands(0h)");
        user.Type("leIDS", "A5h");
        user.Choose("cbCMD", "02h");
    });
    EXPECT_EQ(command.substr(0, 11), "96 02 FF 83");
    const std::string registers = record([](const User& user) {
        user.Choose("cbCTS", "Register Communication(1h)");
        user.Type("leIDS", "7Fh");
        user.Choose("cbCMD", "03h");
        user.Choose("cbDataSize", "3");
        user.Type("edData", "11h");
        user.Type("edData_3", "3Xh");
    });
    EXPECT_EQ(registers.substr(0, 11), "FF 81 FF 83");
    EXPECT_EQ(registers.substr(3 * 7), "03 11 00 30 00 00 00 00 00 FF 00 F0 00 00 00 00 00");

    TrigParam_Protocol trigger(TrigType::BissC);
    Edit(trigger, [](const User& user) { user.Set("leBitLength", 300); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 141, 141), "FF");
}

}  // namespace
