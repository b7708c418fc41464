#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SvidTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Svid, {216, "80 00 00 FF FF 00 00 00 00 FF FF"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Svid);
}

TEST(SvidTrigger, ListsAndPayloadsFillTheRecordAndAuxMarksEveryOne) {
    TrigParam_Protocol trigger(TrigType::Svid);
    Edit(trigger, [](const User& user) {
        user.Click("ckParity");
        user.Click("ckAUX");
        user.Choose("cbAddress", "0Fh All Call");
        user.Choose("cbCommand", "05h SetRegADR");
        user.Click("bnNotCmd");
        user.Type("edMasterPayload", "1X0Xb");
        user.Choose("cbAck", "0 Error on all call");
        user.Choose("cbAlert", "1 High");
    });
    QByteArray buffer = trigger.buffer.Get();
    ExpectBytes(buffer, {{137, 137, "82"},
                         // ACK 0 compared, alert high, AUX on; all call; command 5 negated; payload 00001X0X.
                         {152, 159, "FC FF 85 1F 08 FA 00 00"}});
    for (int record = 1; record < 8; ++record) {
        EXPECT_EQ(Hex(buffer, 152 + 8 * record, 152 + 8 * record), "C0");
    }

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edMasterPayload"), "00001X0Xb");
        user.Click("ckAlert");
        EXPECT_FALSE(user.Find<QWidget>("cbAlert").isEnabled());
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 152, 152), "CC");
}

TEST(SvidTrigger, ControlAtOkStoresTheFixedProgramAndAPlainOkTheEditedOne) {
    TrigParam_Protocol trigger(TrigType::Svid);
    QTimer::singleShot(0, [] {
        const User user(*QApplication::activeModalWidget());
        user.Click("bnAddState");
        QTest::mouseClick(&user.Find<QPushButton>("bnOK"), Qt::LeftButton, Qt::ControlModifier);
    });
    EXPECT_TRUE(ExecProtocolTriggerDialog(trigger, kChannels, {}, nullptr));
    EXPECT_EQ(Hex(trigger.buffer.Get(), 48, 62), "01 01 20 00 00 00 00 00 02 10 00 04 30 02 02");
    EXPECT_EQ(trigger.block.clauseButtons[1], 0x80010002u);
    Edit(trigger);
    const QByteArray edited = BufferAfter(TrigType::Svid, [](const User& user) { user.Click("bnAddState"); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 48, 136), Hex(edited, 48, 136));
    EXPECT_NE(Hex(edited, 55, 62), "02 10 00 04 30 02 02");
}

}  // namespace
