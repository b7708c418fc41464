#include <gtest/gtest.h>

#include <QDataStream>

#include "common/trigger/plain_triggers.h"
#include "common/trigger/protocol_trigger.h"
#include "common/trigger/trig_param_set.h"
#include "tests/support/trigger_rows.h"

namespace {

template <typename... Values>
QByteArray BigEndian(Values... values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

TEST(TrigParamSet, HoldsEveryTypeInFileOrder) {
    const TrigParamSet set;
    constexpr int kPlainTypes = 12;
    ASSERT_EQ(set.Codes().size(), kPlainTypes + TriggerRows::kCount);
    EXPECT_EQ(set.Codes()[kPlainTypes - 1], 11);
    for (int row = 0; row < TriggerRows::kCount; ++row) {
        EXPECT_EQ(set.Codes()[kPlainTypes + row], kProtocolTriggers[row].code);
    }
    for (int i = 0; i < set.Codes().size(); ++i) {
        EXPECT_EQ(set.Objects()[i]->TypeId(), set.Codes()[i]);
    }
    EXPECT_EQ(set.Find(0x3008)->TypeId(), TrigType::I2c);
    EXPECT_EQ(set.Find(12), nullptr);
}

TEST(TrigParamSet, EveryKindIsCopiedWhole) {
    const TrigParamSet set;
    for (TrigParam* trigger : set.Objects()) {
        trigger->SetSource(1, 3);
        trigger->SetLevel(1, 700'000);
        trigger->SetLaFlag(true);
        if (TrigParam_Protocol* bus = AsProtocolTrigger(trigger)) {
            bus->channels = {2, 0};
            bus->buffer = QByteArray(12, 'y');
        }
        const std::unique_ptr<TrigParam> copy = CopyTrigParam(*trigger);
        ASSERT_NE(copy, nullptr) << trigger->TypeId();
        EXPECT_EQ(copy->TypeId(), trigger->TypeId());
        EXPECT_EQ(copy->Save(), trigger->Save()) << trigger->TypeId();
        EXPECT_EQ(copy->GetLaFlag(), trigger->GetLaFlag());
        EXPECT_EQ(copy->ChannelBytes(true, 16), trigger->ChannelBytes(true, 16));
    }
}

TEST(PlainTrigger, StoresItsFieldsBigEndianInOrder) {
    TrigParam_Width width;
    width.SetSource(0, 3);
    width.polarity = TrigPolarity::Either;
    width.condition = TrigCondition::InRange;
    width.time = {10.0, TrigTimeUnit::Us};
    width.time2 = {2.5, TrigTimeUnit::Ms};
    EXPECT_EQ(width.Save(), BigEndian(2, 3, 2, 4, 10.0, 1, 2.5, 2, 0.0, 0, qint64(1'600'000)));

    TrigParam_Pattern pattern;
    pattern.state[0] = PatternState::Changing;
    EXPECT_TRUE(pattern.Save().startsWith(BigEndian(4, 0, 1, 2, 3, 5, 0, 0, 0)));
}

TEST(PlainTrigger, EveryTypeHasItsLengthAndLoadsOnlyItsOwnForm) {
    constexpr std::array kBytes = {44, 40, 60, 68, 124, 64, 60, 68, 92, 72, 68, 60};
    for (qint32 type = 0; type < kPlainTrigTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto trigger = CreateTrigParam(type);
        QByteArray form = trigger->Save();
        EXPECT_EQ(form.size(), kBytes[type]);
        for (int i = 4; i < form.size(); ++i) {
            form[i] = char(i % 64);
        }
        EXPECT_TRUE(trigger->Load(form));
        EXPECT_FALSE(trigger->Load(CreateTrigParam((type + 1) % kPlainTrigTypeCount)->Save()));
        EXPECT_FALSE(trigger->Load({}));
        EXPECT_EQ(trigger->Save(), form);
    }
}

TEST(PlainTrigger, AppendedFieldsSurviveAndOlderFormsLeaveThem) {
    TrigParam_B_Event saved;
    saved.eventCount = 7;
    TrigParam_B_Event loaded;
    ASSERT_TRUE(loaded.Load(saved.Save()));
    EXPECT_EQ(loaded.eventCount, 7);

    loaded.eventCount = 9;
    ASSERT_TRUE(loaded.Load(saved.Save().chopped(4)));
    EXPECT_EQ(loaded.eventCount, 9);
    ASSERT_TRUE(loaded.Load(saved.Save().left(10)));
    EXPECT_EQ(loaded.GetLevel(0), 0);
}

TEST(PlainTrigger, KeepsEveryTimeAndEdgeThatItsDialogsEdit) {
    const auto reloaded = []<typename T>(const T& saved) {
        T loaded;
        EXPECT_TRUE(loaded.Load(saved.Save()));
        return loaded;
    };
    TrigParam_Transition transition;
    transition.time = {2.5, TrigTimeUnit::Us};
    EXPECT_EQ(reloaded(transition).time, transition.time);

    TrigParam_SetupHold setupHold;
    setupHold.dataEdge = ClockViolation::FallingEdge;
    setupHold.setupTime = {3.0, TrigTimeUnit::Ns};
    setupHold.holdTime = {7.0, TrigTimeUnit::Ns};
    const TrigParam_SetupHold readSetupHold = reloaded(setupHold);
    EXPECT_EQ(readSetupHold.dataEdge, ClockViolation::FallingEdge);
    EXPECT_EQ(readSetupHold.setupTime, setupHold.setupTime);
    EXPECT_EQ(readSetupHold.holdTime, setupHold.holdTime);

    TrigParam_B_Trig bTrig;
    bTrig.delay = {4.5, TrigTimeUnit::Ms};
    EXPECT_EQ(reloaded(bTrig).delay, bTrig.delay);
}

TEST(PlainTrigger, SourcesAndLevelsFollowTheTypesShape) {
    TrigParam_Runt runt;
    runt.SetSource(1, 2);
    runt.SetLevel(2, 5);
    EXPECT_EQ(runt.SourceCount(), 2);
    EXPECT_EQ(runt.GetSource(0), 2);
    EXPECT_EQ(runt.GetLevel(1), 2'000'000);
    EXPECT_EQ(runt.GetLevel(2), 0);

    TrigParam_Pattern pattern;
    pattern.SetSource(1, 3);
    EXPECT_EQ(pattern.GetSource(1), 1);
    EXPECT_EQ(TrigParam_State().GetSource(1), 1);
    EXPECT_FALSE(TrigParam_Video().HasLevel());
    EXPECT_EQ(TrigParam_Edge().GetLevel(3), 1'600'000);
}

TrigParam_Protocol MakeBus(qint32 code) {
    TrigParam_Protocol bus(code);
    bus.channels = {0, 1, 2};
    bus.buffer = QByteArray(10, 'x');
    bus.block.protocolArea.back() = 0x5A;
    bus.SetLevel(2, 900'000);
    return bus;
}

TEST(ProtocolTrigger, RoundTripsAndRefusesEveryCut) {
    const QByteArray form = MakeBus(TrigType::Spi).Save();
    EXPECT_EQ(form.size(), 8 + 32 + 1 + 2288 + 16 + 14);

    TrigParam_Protocol loaded(TrigType::I2c);
    for (int size = 0; size < form.size(); ++size) {
        ASSERT_FALSE(loaded.Load(form.left(size))) << size;
    }
    EXPECT_TRUE(loaded.channels.Get().isEmpty());
    ASSERT_TRUE(loaded.Load(form));
    EXPECT_EQ(loaded.Save(), form);
    EXPECT_EQ(loaded.GetLevel(0), 900'000);
    EXPECT_EQ(loaded.GetSource(5), 0);

    ASSERT_TRUE(loaded.Load(BigEndian(0x1019, 2, qint64(5), qint64(6)) + form.mid(40)));
    EXPECT_EQ(loaded.GetLevel(1), 6);
    EXPECT_EQ(loaded.GetLevel(2), 0);
}

TEST(ProtocolTrigger, WritesItsChannelsIntoTheBuffer) {
    TrigParam_Protocol bus = MakeBus(TrigType::Spi);
    EXPECT_EQ(bus.ChannelBytes(true, 16).mid(7).toHex(), "78101112");
    EXPECT_EQ(bus.ChannelBytes(false, 16).mid(8).toHex(), "000102");
    bus.SetLaFlag(true);
    EXPECT_EQ(bus.ChannelBytes(true, 16).mid(8).toHex(), "000102");
    EXPECT_EQ(MakeBus(TrigType::LaEdge).ChannelBytes(true, 16), QByteArray(10, 'x'));
}

TEST(TrigNames, CoverPlainTypesProtocolsAndSources) {
    EXPECT_EQ(TrigTypeName(8), "Setup/Hold");
    EXPECT_EQ(TrigTypeName(4130), "10BASE-T1S");
    EXPECT_EQ(TrigTypeName(0x3008), "");
    EXPECT_EQ(TrigSourceName(0x400, true), "EXT.");
    EXPECT_EQ(TrigSourceName(2, true), "CH 3");
    EXPECT_EQ(TrigSourceName(2, false), "3");
}

}  // namespace
