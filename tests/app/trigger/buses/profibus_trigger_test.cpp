#include <gtest/gtest.h>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(ProfiBusTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Profibus, {399, "BA 65 DD 32 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Profibus);
}

TEST(ProfiBusTrigger, EachDelimiterHasItsFieldsAndSlowRatesSaturate) {
    TrigParam_Protocol trigger(TrigType::Profibus);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "1200");
        user.Choose("cbSDSel", "SD3");
        EXPECT_EQ(user.Text("lb_4") + user.Text("lb_11") + user.Text("ed_13"), "DU 0+DU 7+16h");
        user.Type("ed_3", "12h");
        user.Type("ed_4", "12h");
        user.Type("ed_6", "34h");
    });
    QByteArray buffer = trigger.buffer.Get();
    ExpectBytes(buffer, {{137, 140, "FF 7F FF 7F"},
                         // SD3 with three header fields; FC 12h; three data bytes, the middle one not compared.
                         {144, 146, "A2 FF 03"}});
    EXPECT_EQ(Hex(buffer, 149, 149) + Hex(buffer, 154, 154), "12FF");
    ExpectBytes(buffer, {{158, 161, "03 12 00 34"}, {167, 174, "FF 00 FF 00 00 00 00 00"}});

    Edit(trigger, [](const User& user) {
        user.Choose("cbSDSel", "SD4");
        EXPECT_FALSE(user.Dialog().findChild<QWidget*>("ckAnyOfs")->isVisible());
    });
    // FC keeps its bytes; only the count says that SD4 has two header fields.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 144, 146) + Hex(trigger.buffer.Get(), 149, 149), "DC FF 0212");
}

}  // namespace
