#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include "common/clause/buses/svi3_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(Svi3Trigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Svi3, {216, "20 05 64 01 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Svi3, {}, [](const User& user) {
        // The one thing that a Default keeps: the simple trigger.
        for (QCheckBox* box : user.Dialog().findChildren<QCheckBox*>(QRegularExpression("^ckSV[DT](Start|End)$"))) {
            if (box->isChecked()) {
                box->click();
            }
        }
    });
}

/// Types an offset as the user would, and returns the message that it brought up, if any.
QString TypeRegOffset(const User& user, const QString& offset) {
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    auto& edit = user.Find<QLineEdit>("leRegOfs");
    edit.setText(offset);
    emit edit.editingFinished();
    QApplication::processEvents();
    return message;
}

TEST(Svi3Trigger, EncodesARegisterWriteAndAnSvtTelemetryPacket) {
    ExpectBytesAfter(TrigType::Svi3, {{"a register write",
                                       [](const User& user) {
                                           user.Choose("cbPacketTypes", "Register Write");
                                           EXPECT_FALSE(user.Find<QWidget>("leVID").isEnabled());
                                           // A one-bit field's don't care carries its radix.
                                           EXPECT_EQ(user.Text("leMfg"), "Xh");
                                           EXPECT_NE(user.Find<QWidget>("leMfg").palette().text().color(), Qt::red);
                                           user.Type("leMfg", "1");
                                           EXPECT_EQ(TypeRegOffset(user, "20h"), "");
                                           user.Type("leDat", "A5h");
                                       },
                                       {{137, 137, "00"}, {144, 152, "00 A5 20 17 00 FF FF FF 00"}}},
                                      {"a telemetry packet",
                                       [](const User& user) {
                                           user.Click("raTrigSVTPacket");
                                           user.Choose("cbPacketTypes", "16-bit Telemetry");
                                           EXPECT_EQ(user.Text("leTeleDat"), "XXXXh");
                                           user.Type("leTeleRegIdx", "3");
                                       },
                                       {{144, 152, "01 00 00 A3 C0 00 00 FF C0"}}}});
}

TEST(Svi3Trigger, ANewPacketTypeClearsItsFieldsAndTheVoltageTypeRulesTheOffset) {
    TrigParam_Protocol trigger(TrigType::Svi3);
    Edit(trigger, [](const User& user) {
        user.Choose("cbPacketTypes", "Register Write");
        user.Type("leDat", "A5h");
        user.Choose("cbPacketTypes", "Register Read");
        user.Choose("cbPacketTypes", "Register Write");
        EXPECT_EQ(user.Text("leDat"), "XXh");
        user.Choose("cbPacketTypes", "Register Read");
        EXPECT_EQ(TypeRegOffset(user, "00101000b"), "");
        EXPECT_EQ(TypeRegOffset(user, "FFh"), "The Invalid Input of Register Offset!!");
        EXPECT_EQ(user.Text("leRegOfs"), "XXh");
        EXPECT_EQ(TypeRegOffset(user, "28h"), "");
        QTimer::singleShot(0, [] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->accept(); });
        user.Click("raVoltType2");
        EXPECT_EQ(user.Text("leRegOfs"), "XXh");
        EXPECT_EQ(TypeRegOffset(user, "2Xh"), "");
    });
    // Register Read, offset 0010XXXX compared whole; Type 2.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 152), "00 04 64 01 00 00 00 00 00 20 1B 00 00 FF FB 00");
}

TEST(Svi3Trigger, TheEdgesOfOneLineExcludeTheOtherAndChecksRemoveTheDefaultStart) {
    const auto bytes = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Svi3, steps), 137, 140); };
    EXPECT_EQ(bytes([](const User& user) {
                  user.Click("ckSVDStart");
                  user.Click("ckSVTStart");
                  user.Click("ckSVTEnd");
                  EXPECT_FALSE(user.Find<QCheckBox>("ckSVDStart").isChecked());
              }),
              "30 07 64 01");
    EXPECT_EQ(bytes([](const User& user) { user.Click("ckSVDEnd"); }), "10 05 64 01");
    EXPECT_EQ(bytes([](const User& user) { user.Click("ckTrigSVDErrCRC"); }), "02 05 64 01");
    EXPECT_EQ(bytes([](const User& user) {
                  user.Click("ckEnableCRC");
                  EXPECT_FALSE(user.Find<QWidget>("ckTrigSVTErrCRC").isEnabled());
              }),
              "20 01 64 01");
}

TEST(Svi3Trigger, TheClockCycleChecksReachTheBlockAndDefaultResetsThem) {
    const auto setChecks = [](const char* lastButton) {
        return [lastButton](const User& user) {
            QTimer::singleShot(0, [lastButton] {
                QWidget& dialog = *QApplication::activeModalWidget();
                EXPECT_EQ(dialog.objectName(), "cChkClkCyclesDlg");
                const User checks(dialog);
                checks.Find<QGroupBox>("ckAckClk").setChecked(true);
                checks.Set("spSlaveCnt", 5);
                checks.Find<QGroupBox>("ckInitClk").setChecked(true);
                checks.Set("SlidTimeout", 2);
                checks.Click(lastButton);
            });
            user.Click("BnClkCycleChk");
        };
    };
    TrigParam_Protocol trigger(TrigType::Svi3);
    Edit(trigger, setChecks("bnCancel"));
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "20 05 64 01");
    Edit(trigger, setChecks("bnOK"));
    // 600 ns in ticks of 4 ns; ACK and init checks.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "00 2D 96 05");
    EXPECT_EQ(trigger.block.conditionArea[219 - 112], 2);
    Edit(trigger, [](const User& user) {
        user.Click("ckSVTEnd");
        user.Click("raVoltType2");
        user.Click("bnDefault");
    });
    // Checks, timeout and voltage type back to their defaults; the end of SVT packets kept.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "10 07 64 01");
    EXPECT_EQ(trigger.block.conditionArea[219 - 112], 0);
}

TEST(Svi3Trigger, AGivenFieldIsComparedWholeAndASingleFieldReturnsOnlyFromItsOwnMask) {
    using Svi3 = SVI3_ClauseStruct;
    Svi3::Condition address;
    address.packets[Svi3::kSvdLine] = {1, {TypedPattern{"00XXXXb"}}};
    const Svi3::Condition::Match match = address.Encode();
    EXPECT_EQ(std::pair(match.value, match.mask), std::pair(0x400000u, 0xFF0000u));
    Svi3::Condition loaded;
    loaded.Decode(match, address.TypeCode());
    EXPECT_EQ(loaded.packets[Svi3::kSvdLine].fields[0].Shown(6), "00h");

    // A header packet whose mask is not the one that it writes comes back with its address don't care.
    loaded.watchesSvt = true;
    loaded.Decode({0xC5000000, 0xF0000000}, 2 * 1 + 1);
    EXPECT_EQ(loaded.packets[Svi3::kSvtLine].type, 1);
    EXPECT_EQ(loaded.packets[Svi3::kSvtLine].fields[0].Shown(6), "XXh");
}

TEST(Svi3Trigger, ConditionsSixAndSevenKeepTheirTypesOffTheEnableBytes) {
    using Trigger = ClauseTrigger<SVI3_ClauseStruct>;
    ProtocolTrigBlock block{.sampleRate = 250'000'000};
    Trigger trigger = Trigger::Decode(block, kChannels);
    while (trigger.program.AddState(8)) {
    }
    trigger.program.AddCounter();
    trigger.conditions[6].watchesSvt = true;
    trigger.conditions[6].packets[SVI3_ClauseStruct::kSvtLine].type = 5;
    trigger.conditions[7].packets[SVI3_ClauseStruct::kSvdLine].type = 7;
    trigger.Encode(block);
    const auto bytes = [&](int first) {
        return Hex(QByteArray(reinterpret_cast<const char*>(&block), sizeof block), first, first + 1);
    };
    EXPECT_EQ(bytes(222), "0B 0E");
    EXPECT_EQ(bytes(230), "01 FF");
    const Trigger decoded = Trigger::Decode(block, kChannels);
    EXPECT_EQ(decoded.conditions[6].TypeCode(), 11);
    EXPECT_EQ(decoded.conditions[7].TypeCode(), 14);
}

}  // namespace
