#include <gtest/gtest.h>

#include "common/validation/models/ev_i2s_struct.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/support/test_files.h"

namespace {

QByteArray Bytes(std::span<const uint8_t> area, int offset, int count) {
    return {reinterpret_cast<const char*>(&area[offset]), count};
}

EvLimit I2sLimit(EV_SETTINGS& settings, int group, int row) {
    return LimitBlock(settings.limitArea, I2sLimitLayout()).Get(group, row);
}

std::optional<EV_SETTINGS> Read(const QByteArray& members) {
    EV_SETTINGS settings;
    if (!evSettingsFromJson(R"({"protocol": "I2S")" + members + "}", settings)) {
        return std::nullopt;
    }
    return settings;
}

const QByteArray kCustomDocument = R"(, "channel": [{"label": "SD", "source": 4, "probe": "direct-in"}],
    "decode": {"bitOrder": "LSB first", "dataBits": 24},
    "trigger": {"method": "Mute", "channel": "Right", "duration": 65536,
                "pattern": {"compareMethod": "Out range", "lowerValue": "XXXXA5h", "upperValue": "0001001X0011XX00b"}},
    "validation": {"general": {"workingVoltage": 1800.0, "dataRate": 3072000, "mode": "TDM"},
        "advanced": {"clockCount": 64},
        "specification": {"time": [{"name": "t_HC", "enable": true, "minimum": 114.2996}]}})";

}  // namespace

TEST(I2sModel, DefaultsAreTheStandardsWithSetupTimesAsMinima) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2s);
    // f_SCK 2.25 to 2.75 MHz, then the masks of the three groups.
    EXPECT_EQ(Bytes(settings.limitArea, 0, 19), Hex("10552200 00000000 30F62900 00000000 000001"));
    EXPECT_EQ(Bytes(settings.limitArea, 216, 12), Hex("7C020000 C30F0000 BF0D0000"));
    EXPECT_EQ(Bytes(settings.limitArea, 264, 4), Hex("01 02 03 00"));
    EXPECT_EQ(I2sLimit(settings, EvGroup::Timing, I2sTiming::SetupWs), (EvLimit{true, true, false, 80'000, 0}));
    EXPECT_EQ(I2sLimit(settings, EvGroup::Timing, I2sTiming::HoldData), (EvLimit{true, true, false, 0, 0}));
    EXPECT_EQ(I2sLimit(settings, EvGroup::Voltage, I2sVoltage::High), (EvLimit{true, true, false, 2'400'000, 0}));
    EXPECT_EQ(Bytes(settings.generalArea, 0, 19), Hex("A05A320000000000 A025260000000000 00 00 0F"));
    EXPECT_EQ(settings.triggerArea[0], 0x10);
    EXPECT_EQ(std::tuple(settings.protocolId, settings.lineCount, settings.channelItems[2].sourceIndex),
              std::tuple(EvProtocolId::I2s, 3u, int16_t{2}));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.sampleRate, settings.common.triggerPosition),
              std::tuple(400'000, 250'000'000, -40));
}

TEST(I2sJson, AbsentMembersGiveTheModelsDefaults) {
    EV_SETTINGS settings = Read("").value();
    const auto general = ReadArea<EVI2S_GeneralBlock>(settings.generalArea);
    const auto trigger = ReadArea<EVI2S_TriggerBlock>(settings.triggerArea);
    EXPECT_EQ(std::tuple(general.DataBits(), general.dataRate, general.mode), std::tuple(16, 2'500'000, I2sMode::I2s));
    EXPECT_EQ(std::tuple(trigger.condition, trigger.durationLess1, trigger.mask, trigger.upperMask),
              std::tuple(uint8_t{0x10}, uint16_t{0}, 0u, 0u));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.autoCaptureLength, settings.common.clockCount),
              std::tuple(400'000, uint8_t{1}, 500));
    // A document without items still decides every limit.
    EXPECT_EQ(Bytes(settings.limitArea, 216, 12), Hex("FFFFFFFF FFFFFFFF 00000000"));
    EXPECT_EQ(settings.limitArea[267], 0);
}

TEST(I2sJson, ReadsEveryMember) {
    EV_SETTINGS settings = Read(kCustomDocument).value();
    const auto general = ReadArea<EVI2S_GeneralBlock>(settings.generalArea);
    EXPECT_EQ(Bytes(settings.generalArea, 0, 19), Hex("40771B0000000000 00E02E0000000000 03 03 17"));
    EXPECT_EQ(general.DataBits(), 24);
    // Mute, Right, Out range. A binary text stands over zeros, so the top byte of the upper bound is compared.
    EXPECT_EQ(Bytes(settings.triggerArea, 0, 22), Hex("BC000000 A5000000 FF000000 30120000 F3FEFF00 FFFF"));
    EXPECT_TRUE((settings.channelItems[2] == EvPatternEntry{3, EvProbeType::Direct, 0, 0, 900'000, 50}));
    EXPECT_EQ(settings.channelItems[0].sourceIndex, 0);
    EXPECT_EQ(I2sLimit(settings, EvGroup::Timing, I2sTiming::HighClock), (EvLimit{true, true, false, 114'300, 0}));
    EXPECT_EQ(Bytes(settings.limitArea, 216, 12), Hex("FEFFFFFF FFFFFFFF 01000000"));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.EffectiveClockCount(), settings.limitArea[267]),
              std::tuple(325'520, 64, uint8_t{1}));
}

TEST(I2sJson, WritesWhatItReads) {
    for (const EV_SETTINGS& settings : {DefaultEvSettings(EvProtocolId::I2s), Read(kCustomDocument).value()}) {
        const QByteArray first = evSettingsToJson(settings, 1 << 20);
        EV_SETTINGS loaded;
        ASSERT_TRUE(evSettingsFromJson(first, loaded)) << first.constData();
        EXPECT_EQ(evSettingsToJson(loaded, 1 << 20), first);
        EXPECT_EQ(loaded.generalArea, settings.generalArea);
        EXPECT_EQ(loaded.triggerArea, settings.triggerArea);
    }
    const QByteArray text = evSettingsToJson(Read(kCustomDocument).value(), 1 << 20);
    EXPECT_TRUE(
        text.contains(R"("lowerValue": "XXXXA5h",)") && text.contains(R"("upperValue": "000000000001001X0011XX00b")") &&
        text.contains(R"("duration": 65536,)") && text.contains(R"("minimum": 114.3)") && !text.contains(R"("value")"))
        << text.constData();

    EVI2S_Struct model;
    model.SetDefaults();
    model.trigger.SetLower(BitPattern(16));
    model.trigger.value = 0x1234;
    model.trigger.mask = 0xFF0F;
    model.trigger.SetMethod(I2sTriggerMethod::Glitch);
    EV_SETTINGS record;
    model.StoreConfirmed(record);
    const QByteArray glitch = evSettingsToJson(record, 1 << 20);
    EXPECT_TRUE(glitch.contains(R"("value": "12X4h")") && !glitch.contains("duration")) << glitch.constData();
}

TEST(I2sJson, ADamagedDocumentIsRefused) {
    const char* cases[] = {
        R"(, "validation": {"general": {"dataRate": 0}})",
        R"(, "validation": {"general": {"dataRate": -2500000}})",
        R"(, "validation": {"general": {"dataRate": 2.5e6}})",
        R"(, "validation": {"general": {"mode": 3}})",
        R"(, "decode": {"dataBits": 33})",
        R"(, "decode": {"dataBits": 0})",
        R"(, "trigger": {"duration": 0})",
        R"(, "trigger": {"pattern": {"value": "junk"}})",
        R"(, "validation": {"specification": {"time": [{"name": "t_s_ws"}]}})",
    };
    for (const char* members : cases) {
        JsonEVSettings json((EV_SETTINGS()));
        EXPECT_FALSE(json.ReadText(QByteArray(R"({"protocol": "I2S")") + members + "}")) << members;
        EXPECT_TRUE(json.settings == EV_SETTINGS()) << members;
    }
}

TEST(I2sModel, LoadingPutsAnOutOfRangeRecordRight) {
    EV_SETTINGS record = DefaultEvSettings(EvProtocolId::I2s);
    record.generalArea[16] = 7;  // mode
    record.generalArea[17] = 0xFF;
    record.generalArea[18] = 40;  // data bits less one
    EVI2S_Struct model;
    model.LoadFromSettings(record);
    EXPECT_EQ(std::tuple(model.general.mode, model.general.formatFlags, model.general.DataBits()),
              std::tuple(I2sMode::I2s, EVI2S_GeneralBlock::kLsbFirst, 16));
}

TEST(I2sLimits, DefaultsFollowTheClock) {
    const auto texts = [](int64_t rateHz, int group, int row) {
        const EVSpecRow spec = I2sDefaultRows(rateHz)[group][row];
        return spec.minText + ".." + spec.maxText;
    };
    using namespace I2sTiming;
    const std::tuple<int64_t, int, int, QString> cases[] = {
        {3'072'000, EvGroup::Frequency, 0, "2.76 MHz..3.38 MHz"},
        {3'072'000, EvGroup::Timing, HighClock, "114 ns..X"},
        {3'072'000, EvGroup::Timing, FallClock, "X..48.8 ns"},
        {3'072'000, EvGroup::Timing, DelayData, "X..260 ns"},
        {3'072'000, EvGroup::Timing, SetupWs, "65.1 ns..X"},
        {800'000, EvGroup::Timing, DelayWs, "X..1 us"},
        {800'000, EvGroup::Frequency, 0, "720 KHz..880 KHz"},
        {12'288'000, EvGroup::Timing, LowClock, "28.5 ns..X"},
        {0, EvGroup::Timing, SetupData, "80 ns..X"},
    };
    for (const auto& [rate, group, row, expected] : cases) {
        EXPECT_EQ(texts(rate, group, row), expected) << rate << " " << row;
    }
    EXPECT_EQ(I2sDefaultRows(kI2sStandardRateHz)[EvGroup::Timing].size(), I2sSpecRows()[EvGroup::Timing].size());
    for (int group = 0; group < 3; ++group) {
        for (int row = 0; row < I2sSpecRows()[group].size(); ++row) {
            EXPECT_EQ(texts(kI2sStandardRateHz, group, row),
                      I2sSpecRows()[group][row].minText + ".." + I2sSpecRows()[group][row].maxText);
        }
    }
}
