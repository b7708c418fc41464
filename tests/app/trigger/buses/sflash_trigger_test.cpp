#include <gtest/gtest.h>

#include <tuple>

#include <QGroupBox>
#include <QLabel>

#include "common/clause/buses/sflash_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

TEST(SFlashTrigger, AFreshBlockHoldsTheDefaultsAndEditsOutliveAFileAReopeningAndACancelledDefault) {
    // tCLQV 8 ns, a glitch of 8 ns, tSHSL 4 ns; a single command of 8 cycles, its end count 8.
    ExpectFreshBlock(TrigType::SerialFlash, {484, "08 02 01 08 02 81 00 00 00 00 08 00 00 00 00 00 00 00 00 08", 101});
    // What a Default keeps, as the edits moved it on by one.
    ExpectEditsOutliveAFileAReopeningAndACancelledDefault(TrigType::SerialFlash,
                                                          [](const User& user) { user.Choose("cbGlitchTrig", "Low"); });
}

TEST(SFlashTrigger, EncodesAQuadReadACommandPairAndAnOctalDtrAddress) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        user.Choose("cbAddrMode", "Quad Mode");
        EXPECT_EQ(user.Text("lbAddrCycle"), "6 cycles");
        user.Set("spDummyCycle", 6);
        user.Choose("cbDataMode", "Quad Mode");
        user.Type("edData0", "A5h");
        user.Type("edData2", "1Xh");
        user.Type("edCmdA", "9Fh");
    });
    QByteArray buffer = trigger.buffer.Get();
    // Three data bytes up to the last one compared, the last first.
    ExpectBytes(buffer,
                {{140, 160, "40 02 88 9F FF 9F FF 0E 00 00 00 00 00 00 00 00 1A 10 00 A5 00"}, {161, 163, "F0 00 FF"}});
    const auto* block = reinterpret_cast<const quint8*>(&trigger.block);
    EXPECT_EQ(std::tuple(block[124], block[132], block[156]), std::tuple(6, 24, 3));
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Text("edData2"), "1Xh"); });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());

    buffer = BufferAfter(TrigType::SerialFlash, [](const User& user) {
        user.Choose("cbCmdMode", "Octal Mode");
        user.Choose("cbDDRMode", "DTR Mode");
        user.Choose("cbAddrMode", "Octal Mode");
        user.Click("tbAddr32");
        user.Type("edAddr", "12345678h");
        user.Click("tbCmdEqual");
        user.Type("edCmdA", "EEh");
        user.Type("edCmdB", "11h");
    });
    EXPECT_EQ(Hex(buffer, 140, 149), "81 30 A1 EE FF 11 FF 03 78 34");
    EXPECT_EQ(Hex(buffer, 165, 167) + " " + Hex(buffer, 170, 171), "03 56 12 FF FF");
}

TEST(SFlashTrigger, TimesReachTheEngineInItsTicksAndDefaultKeepsTheGlitchMode) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        user.Choose("cbGlitchTrig", "Either");
        user.Set("slGlitchTrigTime", 126);
        user.Set("sltSHSL", 31);
        EXPECT_EQ(user.Find<QWidget>("sltSHSL").property("value").toInt(), 30);
        user.Set("sltCLQV", 14);
        EXPECT_EQ(user.Find<QGroupBox>("gbtCLQV").title(), "tCLQV >= 15 ns");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "3F 7F 1F");
    Edit(trigger, [](const User& user) { user.Click("bnDefault"); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "38 02 01");
}

TEST(SFlashTrigger, NoSampleRateGivesCountsOfZero) {
    ProtocolTrigBlock block;
    block.sampleRate = 0;
    auto trigger = ClauseTrigger<SFlash_ClauseStruct>::Decode(block, kChannels);
    trigger.settings.glitchMode = SFlash_ClauseStruct::kHigh;
    trigger.Encode(block);
    const auto* bytes = reinterpret_cast<const quint8*>(&block);
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(bytes) + 377, 3), 0, 2), "20 00 00");
}

TEST(SFlashTrigger, AnOldBlockIsConvertedOnceAndItsDataCountHeld) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    auto* block = reinterpret_cast<quint8*>(&trigger.block);
    trigger.block.headerValue = 100;
    trigger.block.flags = ProtocolTrigBlock::kApplied;
    const quint8 legacy[] = {0x10, 0x02, 0x02, 0x9F, 0xFF, 0x9F, 0xFF, 32, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 48};
    std::copy(std::begin(legacy), std::end(legacy), block + 380);
    // A second, enabled condition, and one whose end count would give more than four bytes.
    std::copy(std::begin(legacy), std::end(legacy), block + 405);
    block[231] = 0x02;
    block[430 + 16] = 200;
    std::copy(std::begin(legacy), std::end(legacy), block + 430);
    block[430 + 16] = 200;

    TrigParam_Protocol once = trigger;
    Edit(once, {}, "bnCancel");
    EXPECT_EQ(once.block.headerValue, 101);
    EXPECT_EQ(std::tuple(once.block.conditionArea[156 - 112], once.block.conditionArea[157 - 112],
                         once.block.conditionArea[158 - 112]),
              std::tuple(2, 2, 4));
    ExpectBytes(once.buffer.Get(),
                {{140, 156, "10 02 02 9F FF 9F FF 20 01 02 03 04 FF FF FF FF 30"}, {183, 186, "10 02 02 9F"}});

    Edit(trigger, {}, "bnCancel");
    Edit(trigger, {}, "bnCancel");
    EXPECT_EQ(trigger.block, once.block);
}

TEST(SFlashTrigger, EachPhaseHasItsColouredTitleAndItsModeNamed) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        // Inside the title's border, beside its text.
        const auto background = [&](const char* name) {
            return user.Find<QLabel>(name).grab().toImage().pixelColor(3, 3);
        };
        const struct {
            const char* name;
            const char* text;
            QColor colour;
        } titles[] = {{"lbCommand", "Command", {255, 153, 48}},
                      {"lbAddress", "Address", {255, 204, 153}},
                      {"lbDummyCycle", "Dummy cycles", {153, 204, 255}},
                      {"lbData", "Data", {204, 255, 204}}};
        for (const auto& [name, text, colour] : titles) {
            EXPECT_EQ(user.Text(name), text);
            EXPECT_EQ(background(name), colour) << name;
        }
        EXPECT_EQ(std::tuple(user.Text("lbCmdMode"), user.Text("lbAddrMode"), user.Text("lbDataMode")),
                  std::tuple(QString("Single Mode"), QString(), QString()));
        user.Choose("cbAddrMode", "Quad Mode");
        user.Choose("cbDataMode", "Dual Mode");
        user.Choose("cbCmdMode", "---");
        EXPECT_EQ(std::tuple(user.Text("lbCmdMode"), user.Text("lbAddrMode"), user.Text("lbDataMode")),
                  std::tuple(QString(), QString("Quad Mode"), QString("Dual Mode")));
        user.Click("raDataIn");
        EXPECT_EQ(background("lbData"), QColor(255, 255, 153));
    });
}

}  // namespace
