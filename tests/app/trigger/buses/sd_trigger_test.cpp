#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBox>

#include "common/settings/env_settings.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SdTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // 4-bit data; 5 ns device delay, 1 tick and 2 eighths; a gap of 10 ms in thousands of 4 ns ticks, on, CMD
    // only; no CRC-status time-out.
    ExpectFreshBlock(TrigType::Sd, {528, "01 00 21 C4 09 00 C0 FF FF FF 2F"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Sd);
}

TEST(EmmcTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // The same dialog: a fresh block is an SD card's.
    ExpectFreshBlock(TrigType::Emmc, {528, "01 00 21 C4 09 00 C0 FF FF FF 2F"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Emmc);
}

void Click(QWidget& dialog, const char* button) {
    dialog.findChild<QAbstractButton*>(button)->click();
}

TEST(SdTrigger, EncodesTheChosenCommandWithItsNumberAndOneDataLevel) {
    const QByteArray buffer = BufferAfter(TrigType::Sd, [](const User& user) {
        user.Choose("cbCmdType", "CMD 17 - READ_SINGLE_BLOCK");
        EXPECT_EQ(user.Text("edField2"), "17");
        EXPECT_FALSE(user.Find<QLineEdit>("edField0").isEnabled());
        user.Type("edField6", "A5h");
        user.Click("bnData0_0");
        user.Click("bnData0_1");
        EXPECT_EQ(std::tuple(user.Find<QAbstractButton>("bnData0_X").isChecked(),
                             user.Find<QAbstractButton>("bnData0_0").isChecked()),
                  std::tuple(false, false));
    });
    // Start 0, transmission 1, command 17; the address's low byte; five bytes in use, DATA0 high.
    ExpectBytes(buffer, {{240, 246, "00 C5 51 00 00 00 A5"}, {259, 264, "FF 00 00 00 FF 00"}});
}

TEST(SdTrigger, TheListsFollowTheCardTypeAndResponsesKeepWhatTheEditorHolds) {
    TrigParam_Protocol trigger(TrigType::Emmc);
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QAbstractButton>("raProtocolSD").isChecked());
        EXPECT_FALSE(user.Find<QWidget>("raResp").isEnabled());
        user.Choose("cbCmdType", "CMD 16 - SET_BLOCKLEN");
        user.Type("edField3", "12h");
        user.Click("raCmdResp");
        EXPECT_EQ(user.Text("edField3"), "12h");
        user.Click("raProtocolMMC");
        EXPECT_EQ(user.Find<QComboBox>("cbCmdType").currentText(), "Any Command");
        user.Find<QToolBox>("tbSetting").setCurrentIndex(1);
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataBit_4").isChecked());
        EXPECT_TRUE(user.Find<QWidget>("raDataBit_8").isEnabled());
        user.Click("raResp");
        user.Choose("cbCmdType", "MMC R4");
        EXPECT_EQ(user.Text("edField2"), "27h");
    });
    // eMMC; with responses, so neither word marks CMD only.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 156, 156), "20");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 143, 143) + Hex(trigger.buffer.Get(), 147, 147), "400F");
    // A fixed command index of 39 after start 0 and transmission 0.
    ExpectBytes(trigger.buffer.Get(), {{242, 242, "27"}, {259, 259, "FF"}});
}

TEST(SdTrigger, AnUntouchedFilterListsCommandZeroEightTimes) {
    const QByteArray buffer = BufferAfter(TrigType::Sd, [](const User& user) {
        user.Choose("cbCmdType", "Filter");
        for (int header = 0; header < 8; ++header) {
            EXPECT_EQ(user.Text(QStringLiteral("edField%1").arg(3 * header + 2)), "0");
        }
        user.Type("edLongIdle", "11");
        user.Click("bnLongIdleUnit");
        EXPECT_EQ(user.Text("bnLongIdleUnit"), "s");
        // More than 10 s is refused, not held to 10 s unseen.
        EXPECT_EQ(user.Find<QWidget>("edLongIdle").toolTip(), "The value is out of range.");
        ExpectRefusedThenEmpty(user, "edLongIdle");
        user.Type("edLongIdle", "10");
    });
    ExpectBytes(buffer, {{240, 241, "01 08"},
                         {242, 249, "00 00 00 00 00 00 00 00"},
                         {259, 266, "BF BF BF BF BF BF BF BF"},
                         // 10 s: 2,500,000 thousands of ticks.
                         {140, 143, "A0 25 26 C0"}});
}

TEST(SdTrigger, TheErrorDialogFirstShowsItsOwnListsAndArmsOneTimeout) {
    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& errors) {
            const auto command = [&](const char* box) {
                return errors.findChild<QComboBox*>(box)->currentText().toStdString();
            };
            EXPECT_EQ(command("cbWrCmd3") + command("cbRdCmd4"), "Cmd 47Cmd 53");
            Click(errors, "bnDefault");
            EXPECT_EQ(command("cbWrCmd3") + command("cbRdCmd4"), "Cmd 24Cmd 25");
            errors.findChild<QGroupBox*>("gbEnableTimeout")->setChecked(true);
            Click(errors, "rbChkCmdBusy");
            EXPECT_FALSE(errors.findChild<QWidget*>("cbBusyTimeoutSel1")->isEnabled());
            EXPECT_FALSE(errors.findChild<QWidget*>("gbTrigDataTimeout")->isEnabled());
            Click(errors, "bnOK");
        });
        user.Click("bnErrorChkSetting");
    });
    // 5 ms in 4 ns ticks after the command; the error settings are stored.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 151), "D0 12 13 40");
    EXPECT_EQ(trigger.block.flags & 0x10, 0x10u);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& errors) {
            EXPECT_TRUE(errors.findChild<QGroupBox*>("gbEnableTimeout")->isChecked());
            EXPECT_TRUE(errors.findChild<QWidget*>("gbTrigCBusyTimeout")->isEnabled());
            EXPECT_EQ(errors.findChild<QComboBox*>("cbWrCmd3")->currentText(), "Cmd 24");
            Click(errors, "bnCancel");
        });
        user.Click("bnErrorChkSetting");
    });
}

TEST(SdTrigger, AValueMenuTypesItsChoiceAndTheHelpNamesTheField) {
    const auto menuOf = [](QLineEdit& box) {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &focus);
        QStringList texts;
        if (const QMenu* menu = box.findChild<QMenu*>()) {
            for (const QAction* action : menu->actions()) {
                texts.append(action->text());
            }
        }
        return texts;
    };
    BufferAfter(TrigType::Sd, [&](const User& user) {
        user.Choose("cbCmdType", "CMD 5 - IO_SEND_OP_COND");
        QLineEdit& volts = user.Find<QLineEdit>("edField5");
        EXPECT_EQ(menuOf(volts), QStringList({"Xh (Any)", "0h", "1h"}));
        EXPECT_TRUE(user.Text("lbDetail").startsWith("3.5-3.6V"));
        volts.findChild<QMenu*>()->actions()[2]->trigger();
        EXPECT_EQ(volts.text(), "1");
        EXPECT_TRUE(menuOf(user.Find<QLineEdit>("edField2")).isEmpty());
        EXPECT_EQ(user.Text("lbDetail"), "Command\n\nCMD 5 - IO_SEND_OP_COND");

        user.Click("raProtocolMMC");
        user.Click("raCmdResp");
        user.Click("raResp");
        user.Choose("cbCmdType", "MMC R1");
        // CURRENT_STATE and EXCEPTION_EVENT of the device status.
        EXPECT_EQ(menuOf(user.Find<QLineEdit>("edField22")).size(), 12);
        EXPECT_EQ(menuOf(user.Find<QLineEdit>("edField25")),
                  QStringList({"Xh (Any)", "0h (No event)", "1h (An exception event has occurred)"}));
    });

    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [&](const User& user) {
        user.Choose("cbCmdType", "CMD 5 - IO_SEND_OP_COND");
        QLineEdit& volts = user.Find<QLineEdit>("edField5");
        menuOf(volts);
        volts.findChild<QMenu*>()->actions()[2]->trigger();
        user.Find<QToolBox>("tbSetting").setCurrentIndex(1);
        user.Click("raDataBit_1");
        EXPECT_FALSE(user.Find<QWidget>("raDataBit_8").isEnabled());
    });
    // The first voltage bit is frame bit 16: bit 7 of byte 2, compared.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 244, 244) + Hex(trigger.buffer.Get(), 261, 261), "8080");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 137), "01");
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QWidget>("spDATA0").isVisible());
        EXPECT_FALSE(user.Dialog().findChild<QWidget*>("spDAT1")->isVisible());
    });
}

TEST(SdTrigger, AUserCommandIsNamedInItsFileAndListedAfterReopening) {
    const QString path = GetWorkingDirectory() + "SD_UserDef.ovr";
    QFile::remove(path);
    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& names) {
            QAbstractItemModel* model = names.findChild<QTableView*>("tvCmdList")->model();
            EXPECT_EQ(model->index(2, 0).data().toString(), "Cmd 14");
            EXPECT_EQ(model->index(2, 1).data().toString(), "Click To Edit...");
            model->setData(model->index(2, 1), "a,b", Qt::EditRole);
            Click(names, "bnOK");
        });
        user.Click("bnSLOption");
        user.Choose("cbCmdType", "Cmd 14 - a,b");
    });
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbCmdType").currentText(), "Cmd 14 - a,b");
        EXPECT_EQ(user.Text("edField2"), "14");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 242, 242), "4E");
    QFile::remove(path);

    // A file that cannot be written is reported, and the names stay open for another try.
    ASSERT_TRUE(QDir().mkpath(path));
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& names) {
            bool reported = false;
            OnNextDialog([&](QWidget& message) {
                reported = true;
                message.close();
            });
            Click(names, "bnOK");
            EXPECT_TRUE(reported);
            EXPECT_TRUE(names.isVisible());
            Click(names, "bnCancel");
        });
        user.Click("bnSLOption");
    });
    QDir().rmdir(path);
}

}  // namespace
