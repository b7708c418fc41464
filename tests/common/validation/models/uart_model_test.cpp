#include <gtest/gtest.h>

#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_uart_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/common/validation/models/model_checks.h"
#include "tests/support/test_files.h"

namespace {

EvLimit UartLimit(EV_SETTINGS settings, int group, int row) {
    return LimitBlock(settings.limitArea, UartLimitLayout()).Get(group, row);
}

EVUART_GeneralBlock General(const EV_SETTINGS& settings) {
    return ReadArea<EVUART_GeneralBlock>(settings.generalArea);
}

}  // namespace

TEST(UartModel, DefaultsAreTheStandardsAtNineThousandSixHundredBaud) {
    const EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::Uart);
    EXPECT_EQ(Bytes(settings.limitArea, 0, 5), QByteArray("UART\0", 5));
    EXPECT_EQ(Bytes(settings.limitArea, 88, 3), Hex("0F 1F 10"));
    EXPECT_EQ(Bytes(settings.limitArea, 112, 3), Hex("00 00 01"));
    EXPECT_EQ(Bytes(settings.limitArea, 184, 3), Hex("00 00 0F"));
    EXPECT_EQ(Bytes(settings.limitArea, 208, 3), Hex("00 00 01"));
    EXPECT_EQ(UartLimit(settings, UartGroup::Timing, UartTiming::Bit), (EvLimit{true, true, false, 271'000, 0}));
    EXPECT_EQ(UartLimit(settings, UartGroup::Tolerance, 0), (EvLimit{true, true, true, -5, 5}));
    EXPECT_EQ(UartLimit(settings, UartGroup::Voltage, UartVoltage::Low),
              (EvLimit{true, true, true, -5'500'000, -4'500'000}));
    EXPECT_EQ(UartLimit(settings, UartGroup::Baud, 0), (EvLimit{true, true, true, 0, 3'686'400}));
    EXPECT_EQ(
        Bytes(settings.generalArea, 0, 46),
        Hex("00C2EB0B00000000 0000000000000000 404B4C0000000000 C0B4B3FFFFFFFFFF 8025000000000000 04 00 00 00 00 00"));
    EXPECT_TRUE((settings.channelItems[0] == EvPatternEntry{0, EvProbeType::Times10, 10, 0, 0, 50}));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.vScaleMinDivs, settings.common.vScaleMaxDivs,
                         settings.common.sampleRate, settings.common.verticalPosition, settings.common.triggerPosition),
              std::tuple(104'166'666, 1, 4, 1'000'000'000, 0.0, -40));
}

TEST(UartModel, StoringKeepsTheDecodeFlagsThatAreNotItsOwn) {
    EV_SETTINGS record;
    record.generalArea[45] = 0xF8;
    record.generalArea[100] = 0x5A;
    EVUART_Struct model;
    model.SetDefaults();
    model.general.SetFlag(EVUART_GeneralBlock::kInvertBits, true);
    model.StoreToSettings(record);
    EXPECT_EQ(std::tuple(record.generalArea[45], record.generalArea[100], record.isDefault), std::tuple(0xFA, 0x5A, 1));
    EVUART_Struct loaded;
    loaded.LoadFromSettings(record);
    EXPECT_EQ(loaded.general.baudRate, 9600);
    EXPECT_TRUE(loaded.general.HasFlag(EVUART_GeneralBlock::kInvertBits));
}

TEST(UartJson, ReadsEveryMember) {
    const EV_SETTINGS settings = FromJson(R"({"protocol": "UART",
        "channel": [{"label": "Data", "source": 3, "probe": "direct-in"}],
        "decode": {"bitOrder": "MSB first", "invertBits": true, "reportSize": 288,
                   "format": {"baudRate": "14400", "dataBits": 7, "parity": "Mark", "polarity": "Idle low", "stopBits": "1.5"}},
        "validation": {"general": {"voltageHigh": 3300.5, "voltageLow": -3300}, "advanced": {"clockCount": 40},
            "specification": {"frequency": [{"name": "f_UART", "enable": true, "minimum": -20.7, "maximum": 20}],
                              "time": [{"name": "t_high", "enable": true, "minimum": 1.5}]}}})");
    const EVUART_GeneralBlock general = General(settings);
    EXPECT_EQ(std::tuple(general.highVoltageCopy, general.voltageHigh, general.voltageLow, general.baudRate),
              std::tuple(3'300'500, 3'300'500, -3'300'000, 14'400));
    EXPECT_EQ(std::tuple(general.dataBitsCode, general.parity, general.polarity, general.stopBits, general.report32,
                         general.decodeFlags),
              std::tuple(3, UartParity::Mark, UartPolarity::IdleLow, 1, 1, 0x03));
    EXPECT_TRUE((settings.channelItems[0] == EvPatternEntry{2, EvProbeType::Direct, 0, 0, 250, 50}));
    EXPECT_EQ(UartLimit(settings, UartGroup::Tolerance, 0), (EvLimit{true, true, true, -20, 20}));
    EXPECT_EQ(UartLimit(settings, UartGroup::Timing, UartTiming::High), (EvLimit{true, true, false, 1500, 0}));
    // Rows that the document cannot name end disabled, with no limits, at their defaults.
    EXPECT_EQ(UartLimit(settings, UartGroup::Timing, UartTiming::Bit), (EvLimit{false, false, false, 271'000, 0}));
    EXPECT_TRUE(UartLimit(settings, UartGroup::Baud, 0).enabled);
    EXPECT_EQ(std::tuple(settings.limitArea[4], settings.common.EffectiveClockCount(), settings.common.clockPeriod),
              std::tuple(1, 40, 69'444'444));
}

TEST(UartJson, WithoutAFormatTheRateIsDetected) {
    for (const char* decode : {R"("decode": 5)", R"("decode": {"bitOrder": "LSB first"})"}) {
        const EVUART_GeneralBlock general = General(FromJson(QByteArray(R"({"protocol": "UART", )") + decode + "}"));
        EXPECT_EQ(std::tuple(general.baudRate, general.decodeFlags), std::tuple(9600, 0x04)) << decode;
    }
}

TEST(UartJson, ARateThatIsNotPositiveDecimalTextIsTheDefault) {
    for (const char* rate : {"\"-300\"", "\"fast\"", "\"0\""}) {
        const EV_SETTINGS settings =
            FromJson(QByteArray(R"({"protocol": "UART", "decode": {"format": {"baudRate": )") + rate + "}}}");
        EXPECT_EQ(General(settings).baudRate, 9600) << rate;
    }
    EV_SETTINGS untouched;
    EXPECT_FALSE(evSettingsFromJson(R"({"protocol": "UART", "decode": {"format": {"baudRate": 300}}})", untouched));
    EXPECT_EQ(untouched, EV_SETTINGS());
}

TEST(UartJson, ExportImportExportGivesTheSameBytes) {
    EV_SETTINGS odd = DefaultEvSettings(EvProtocolId::Uart);
    EVUART_GeneralBlock general = General(odd);
    general.baudRate = 31'250;
    general.parity = UartParity::Space;
    general.stopBits = 7;
    WriteArea(odd.generalArea, general);
    for (const EV_SETTINGS& settings : {DefaultEvSettings(EvProtocolId::Uart), odd}) {
        const QByteArray first = evSettingsToJson(settings, 1 << 20);
        EV_SETTINGS loaded;
        ASSERT_TRUE(evSettingsFromJson(first, loaded)) << first.constData();
        EXPECT_EQ(evSettingsToJson(loaded, 1 << 20), first);
        EXPECT_EQ(Bytes(loaded.generalArea, 32, 14), Bytes(settings.generalArea, 32, 14));
    }
    EXPECT_TRUE(evSettingsToJson(odd, 1 << 20).contains(R"("baudRate": "31250")"));
}

TEST(UartLimits, AnOlderAreaLosesOnlyTheRowsThatItLacked) {
    EvLimitArea area{};
    area[0] = 1;
    area[8] = 0x11;         // timing row 0 minimum
    area[72 + 2] = 0x0F;    // timing enabled
    area[80] = 0xFB;        // tolerance minimum
    area[104 + 16] = 0x22;  // voltage row 1 minimum
    area[136 + 2] = 0x03;
    ASSERT_TRUE(MigrateUartLimits(area));
    EXPECT_FALSE(MigrateUartLimits(area));
    const LimitBlock limits(area, UartLimitLayout());
    EXPECT_EQ(Bytes(area, 0, 5), QByteArray("UART\1", 5));
    EXPECT_EQ(limits.Get(UartGroup::Timing, 0).min, 0x11);
    EXPECT_EQ(limits.Get(UartGroup::Tolerance, 0).min, 0xFB);
    EXPECT_EQ(limits.Get(UartGroup::Voltage, 1).min, 0x22);
    EXPECT_EQ(std::tuple(area[90], area[186], area[210]), std::tuple(0x0F, 0x03, 0));
    EXPECT_FALSE(limits.Get(UartGroup::Timing, UartTiming::Bit).enabled);
}
