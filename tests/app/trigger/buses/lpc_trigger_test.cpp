#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/clause/buses/lpc_frames.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(LpcTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // Rising edge, no error trigger, then a first record for any start of frame.
    ExpectFreshBlock(TrigType::Lpc, {324, "01 00 00 00 00 00 00 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Lpc);
}

TEST(LpcTrigger, EachCycleTypeShowsItsFrameAndSendsItsFields) {
    ExpectBytesAfter(
        TrigType::Lpc,
        {{"an I/O read",
          [](const User& user) {
              user.Choose("cbCycleType", "I/O Read");
              QStringList clocks;
              for (int row = 0; row < kLpcRows; ++row) {
                  const auto* label = user.Dialog().findChild<QLabel*>(QStringLiteral("lbClkNum%1").arg(row));
                  if (label->isVisible()) {
                      clocks.append(label->text());
                  }
              }
              EXPECT_EQ(clocks.join(' '), "1 1 4 2 1 2");
              EXPECT_EQ(user.Text("edFixed1"), "000Xb");
              EXPECT_EQ(user.Text("edField2"), "XXXXh");
              EXPECT_FALSE(user.Find<QWidget>("edData1").isEnabled());
              user.Type("edField2", "80h");
          },
          {{141, 152, "F0 E0 00 00 80 00 00 00 FF FF 00 00"}, {153, 162, "00 00 00 00 00 00 00 00 00 00"}}},
         // Boxes beyond the data's length compare nothing, whatever they hold.
         {"a DMA read of one byte",
          [](const User& user) {
              user.Choose("cbCycleType", "DMA Read");
              user.Choose("cbSize", "0000b 8Bits");
              for (const char* box : {"edData0", "edData1", "edData2", "edData3"}) {
                  user.Find<QLineEdit>(box).setText("A5h");
              }
              user.Find<QLineEdit>("edField6").setText("1XXXb");
              user.Click("bnCompare");
          },
          {{140, 162, "02 F0 E8 F0 88 FF FF FF FF 00 00 00 00 00 01 A5 00 00 00 FF 00 00 00"}}},
         {"a firmware memory read of 128 bytes",
          [](const User& user) {
              user.Choose("cbCycleType", "Firmware Memory Read");
              EXPECT_EQ(user.Text("lbClkNum6"), "8");
              user.Choose("cbMSize", "0000b 1Byte");
              EXPECT_EQ(user.Text("lbClkNum6"), "2");
              user.Choose("cbMSize", "0111b 128Bytes");
              EXPECT_TRUE(user.Find<QWidget>("edData3").isEnabled());
              user.Type("edField2", "123456Gh");
              ExpectRefusedThenEmpty(user, "edField2");
              user.Type("edData3", "0Fh");
              for (int click = 0; click < 3; ++click) {
                  user.Click("bnCompare");
              }
          },
          {{140, 162, "06 FD 00 F7 00 00 00 00 00 00 00 00 00 00 04 00 00 00 0F 00 00 00 FF"}}}});
}

TEST(LpcTrigger, ListsAndSettingsReopenAsTheyWereAndDefaultResetsTheComparison) {
    TrigParam_Protocol trigger(TrigType::Lpc);
    Edit(trigger, [](const User& user) {
        user.Choose("cbClockEdge", "Falling Edge");
        user.Click("ckStartError");
        user.Click("ckAUX");
        user.Choose("cbCycleType", "Bus Master 1 - Memory Write");
        user.Choose("cbSize", "1111b");
        user.Click("bnCompare");
    });
    QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 144), "41 40 00 C2 F3 E6 FF 00");
    EXPECT_EQ(reinterpret_cast<const quint8*>(&trigger.block)[120], 1);
    // The AUX channel is sent whether AUX is on or not.
    EXPECT_EQ(trigger.channels.Get().value(6), 6);
    EXPECT_EQ(buffer[14], BufferAfter(TrigType::Lpc, {})[14]);

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbSize").currentText(), "1111b");
        EXPECT_TRUE(user.Find<QWidget>("spAUX").isEnabled());
    });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());

    Edit(trigger, [](const User& user) {
        user.Click("bnDefault");
        user.Choose("cbCycleType", "I/O Read");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), "01 00 00 00 F0");

    // A cycle type beyond the list is read as a start of frame.
    reinterpret_cast<quint8*>(&trigger.block)[112] = 17;
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbCycleType").currentIndex(), 0); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 140, 141), "00 00");
}

}  // namespace
