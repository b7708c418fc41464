#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QTest>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SpiTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    ExpectFreshBlock(TrigType::Spi, {424, "00 00 10 27 00 08 00"});
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::Spi);
}

TEST(SpiTrigger, PacksItsWordsAndComparesNothingThatWasNotTyped) {
    QByteArray buffer = BufferAfter(TrigType::Spi, [](const User& user) {
        user.Click("raFixOfs");
        user.Set("spOffset", 10);
        user.Type("edData_Value1", "A5h");
        user.Type("edData_Value2", "3Xh");
        user.Type("edData_Value3", "1FFh");
        ExpectRefusedThenEmpty(user, "edData_Value3");
    });
    ExpectBytes(buffer, {{144, 148, "08 5F 00 30 A5"}, {163, 164, "F0 FF"}});

    buffer = BufferAfter(TrigType::Spi, [](const User& user) {
        user.Choose("cbWordSize", "16");
        EXPECT_EQ(user.Text("edData_Value1"), "XXXXh");
    });
    EXPECT_TRUE(IsZero(buffer.mid(144)));
}

TEST(SpiTrigger, KeepsGuardTimeAndOffsetWithinTheirFields) {
    TrigParam_Protocol trigger(TrigType::Spi);
    Edit(trigger, [](const User& user) {
        user.Click("ckUseCS");
        user.Set("spFrameTime", 0.5);
        user.Click("raFixOfs");
        user.Type("edData_Value2", "01h");
        user.Set("spOffset", 2047);
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 145, 146), "FF 0F");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("spFrameTime") + user.Text("bnFrameTime"), "500.00ns");
        EXPECT_EQ(user.Text("spOffset"), "510");
    });
}

/// Types as a user would, over the whole text.
void TypeInto(const User& user, const QString& name, const QString& text) {
    auto& box = user.Find<QDoubleSpinBox>(name);
    box.selectAll();
    QTest::keyClicks(&box, text);
}

// "500ns" beside "us", and "2ms" in the timer of microseconds, were taken as 500 us and 2 us.
TEST(SpiTrigger, TheGuardTimeAndATimerReadTheUnitTyped) {
    TrigParam_Protocol trigger(TrigType::Spi);
    Edit(trigger, [](const User& user) {
        user.Click("ckUseCS");
        EXPECT_EQ(user.Text("bnFrameTime"), "us");
        TypeInto(user, "spFrameTime", "5 mV");
        EXPECT_EQ(user.Find<QWidget>("spFrameTime").toolTip(), "\"mV\" is no unit of this value, which is in s.");
        TypeInto(user, "spFrameTime", "500ns");
        EXPECT_TRUE(user.Find<QWidget>("spFrameTime").toolTip().isEmpty());
        user.Click("bnAddTimer");
        TypeInto(user, "spTimer", "2ms");
        EXPECT_DOUBLE_EQ(user.Find<QDoubleSpinBox>("spTimer").value(), 2000);
    });
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Text("spFrameTime") + user.Text("bnFrameTime"), "500.00ns"); });
}

}  // namespace
