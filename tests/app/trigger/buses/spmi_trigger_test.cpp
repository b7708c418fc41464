#include <gtest/gtest.h>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SpmiTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Spmi, {464, "00 00 00 4B 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Spmi);
}

TEST(SpmiTrigger, PacksEventsTimeoutAndTypedFieldsAndSendsTheHiddenAux) {
    TrigParam_Protocol trigger(TrigType::Spmi);
    Edit(trigger, [](const User& user) {
        user.Click("ckTrigSof");
        user.Click("ckTrigBusTimeout");
        user.Click("ckNonAck");
        user.Set("slBusTimeout", 32767);
        EXPECT_EQ(user.Text("lbBusTimeout"), QString::fromUtf8("131.068 \u03bcs"));
        user.Type("edDevID", "1Xb");
        user.Type("edData1", "A5h");
        user.Type("edData16", "1FFh");
        ExpectRefusedThenEmpty(user, "edData16");
    });
    const QByteArray buffer = trigger.buffer.Get();
    ExpectBytes(buffer, {{8, 10, "00 01 02"},
                         {137, 140, "28 02 FF 7F"},
                         // Device address 001X: value 0010, mask 1110.
                         {144, 152, "00 E2 00 00 00 00 00 00 A5"},
                         {168, 168, "FF"}});
    EXPECT_TRUE(IsZero(buffer.mid(169, 15)));
    EXPECT_EQ(trigger.channels.Get(), (QList<qint32>{0, 1, 2}));
}

}  // namespace
