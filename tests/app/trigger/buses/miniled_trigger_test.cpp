#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(MiniLedTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // One sampling phase at 20 MHz; no magnification.
    ExpectFreshBlock(TrigType::MiniLed, {440, "80 00 00 00 00 00 00 00 00 00 01"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::MiniLed);
}

TEST(MiniLedTrigger, SendsThePatternLastByteFirstAndReopensItAsTyped) {
    const struct {
        bool shift;
        const char* sum;
    } cases[] = {{false, "0F 00"}, {true, "12 00"}};
    for (const auto& [shift, sum] : cases) {
        TrigParam_Protocol trigger(TrigType::MiniLed);
        Edit(trigger, [&](const User& user) {
            user.Type("edData_2", "5a");
            if (shift) {
                user.Click("ckShift");
                user.Type("leShift", "3");
            }
        });
        const QByteArray buffer = trigger.buffer.Get();
        EXPECT_EQ(Hex(buffer, 153, 154) + " | " + Hex(buffer, 156, 157) + " | " + Hex(buffer, 172, 173),
                  std::string(sum) + " | 5A 00 | FF 00");
        // The leading don't-care word stays where it was typed.
        Edit(trigger, [&](const User& user) {
            EXPECT_EQ(user.Text("edData") + user.Text("edData_2") + user.Text("leShift"), shift ? "XX5A3" : "XX5A0");
        });
        EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());
    }

    // A block that does not keep the pattern's length starts it at its first compared byte.
    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) { user.Type("edData_2", "5A"); });
    trigger.block.conditionArea[178 - 112] = 0;
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edData") + user.Text("edData_2") + user.Text("leShift"), "5AXX8");
    });
}

TEST(MiniLedTrigger, WordsFollowTheirSizeAndTheShiftAndEdgesStayInTheirFields) {
    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) {
        user.Choose("cbSize", "13");
        EXPECT_EQ(user.Text("edData_16"), "XXXX");
        const QList<QLineEdit*> edits =
            user.Find<QWidget>("gbData").findChildren<QLineEdit*>(QRegularExpression("^edData"));
        EXPECT_EQ(std::ranges::count_if(edits, &QWidget::isEnabled), 9);
        user.Type("edData", "1fffx");
        EXPECT_EQ(user.Text("edData"), "1FFF");
        // Thirteen bits have one bit before the first full digit.
        user.Type("edData_2", "2");
        EXPECT_EQ(user.Find<QWidget>("edData_2").palette().text().color(), Qt::red);
        user.Type("edData_2", "1");
        user.Click("ckShift");
        QLineEdit& shift = user.Find<QLineEdit>("leShift");
        shift.clear();
        QTest::keyClicks(&shift, "5000");
        EXPECT_EQ(user.Text("leShift"), "4096");
        user.Find<QGroupBox>("gbCmd").setChecked(true);
        user.Set("sbClk", 99);
    });
    const QByteArray buffer = trigger.buffer.Get();
    // Fourteen bits compared, all ones: two bytes, the last first, ending at bit 15 after 4096 shifted ones.
    EXPECT_EQ(Hex(buffer, 152, 155), "08 0F 10 3F");
    EXPECT_EQ(Hex(buffer, 156, 159) + " | " + Hex(buffer, 172, 175), "FC FF 00 00 | FC FF 00 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edData") + " " + user.Text("edData_2") + " " + user.Text("sbClk"), "1FFF 1XXX 63");
        user.Find<QGroupBox>("gbData").setChecked(false);
        EXPECT_EQ(user.Find<QComboBox>("cbSize").currentText() + user.Text("leShift") + user.Text("edData"), "80XX");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckShift").isChecked());
        user.Find<QGroupBox>("gbCmd").setChecked(false);
        EXPECT_EQ(user.Text("sbClk"), "1");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 152, 156), "00 00 00 00 00");
}

TEST(MiniLedTrigger, PlacesTheSamplingPhasesInTheDclkPeriod) {
    const struct {
        const char* multiply;
        int delay;
        const char* bytes;  ///< 344-354
    } cases[] = {
        // 50 ns a period, four phases of 12.5 ns, in 4 ns ticks.
        {"4", 0, "80 00 00 03 06 09 00 00 00 00 41"},
        // 20 ns early: -5 ticks, the 27th of 32.
        {"1", -5, "80 1B 1B 00 00 00 00 00 00 00 01"},
    };
    for (const auto& [multiply, delay, bytes] : cases) {
        TrigParam_Protocol trigger(TrigType::MiniLed);
        Edit(trigger, [&](const User& user) {
            user.Choose("cbMulti", multiply);
            user.Set("sbDelay", delay);
        });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 147), bytes) << multiply;
    }

    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) {
        user.Click("ckDDR");
        EXPECT_FALSE(user.Find<QWidget>("cbLatch").isEnabled());
        user.Choose("cbMulti", "8");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckDDR").isChecked());
        EXPECT_FALSE(user.Find<QWidget>("ckDDR").isEnabled());
        user.Choose("cbLatch", "Falling");
        user.Type("leDClkRate", "12.5");
    });
    // The latch edge is kept for the dialog only.
    EXPECT_EQ(std::tuple(trigger.block.conditionArea[121 - 112], Hex(trigger.buffer.Get(), 137, 137)),
              std::tuple(quint8{1}, std::string("80")));
    QString refusal;
    Edit(
        trigger,
        [](const User& user) {
            EXPECT_EQ(user.Text("leDClkRate"), "12.5");
            user.Type("leDClkRate", "none");
        },
        "bnOK", &refusal);
    EXPECT_TRUE(refusal.contains("DCLK Rate")) << refusal.toStdString();
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Text("leDClkRate"), "12.5"); });
}

}  // namespace
