#include "app/trigger/logic/la_channel_trigger.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(LaTrigSingle, HasOneEdgeAtMostAndSendsItsMasks) {
    TrigParam_Protocol trigger(TrigType::LaEdge);
    Edit(trigger, [](const User& user) {
        const auto& selector = *user.Dialog().findChild<LaChannelTrigger*>();
        const auto choose = [&](int channel, LaCondition condition) {
            selector.findChildren<LaTrigButton*>()[channel]->click();
            QMenu* menu = selector.findChild<QMenu*>();
            menu->actions()[static_cast<int>(condition)]->trigger();
            menu->close();
        };
        choose(0, LaCondition::High);
        choose(1, LaCondition::Low);
        choose(4, LaCondition::Rising);
        choose(9, LaCondition::Falling);
    });
    Edit(trigger);
    const QByteArray buffer = trigger.buffer.Get();
    ASSERT_EQ(buffer.size(), 412);
    EXPECT_EQ(Hex(buffer, 156, 157) + Hex(buffer, 220, 221) + Hex(buffer, 284, 285) + Hex(buffer, 348, 349),
              "01 00"
              "03 00"
              "00 00"
              "00 02");
}

}  // namespace
