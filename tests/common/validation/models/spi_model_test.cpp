#include <gtest/gtest.h>

#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_spi_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/common/validation/models/model_checks.h"
#include "tests/support/test_files.h"

namespace {

using namespace SpiTiming;

EvLimit SpiLimit(EV_SETTINGS settings, int group, int row) {
    return LimitBlock(settings.limitArea, SpiLimitLayout()).Get(group, row);
}

EVSPI_GeneralBlock GeneralOf(const EV_SETTINGS& settings) {
    return ReadArea<EVSPI_GeneralBlock>(settings.generalArea);
}

EVSPI_TriggerBlock TriggerOf(const EV_SETTINGS& settings) {
    return ReadArea<EVSPI_TriggerBlock>(settings.triggerArea);
}

}  // namespace

TEST(SpiModel, DefaultsAreThoseOfTheFourWireTable) {
    EVSPI_Struct fresh;
    EXPECT_EQ(fresh.lines[3].sourceIndex, -1);
    EXPECT_EQ(fresh.limits[kSpiLimitCarriedByte], 2);

    const EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::Spi);
    EXPECT_EQ(Bytes(settings.limitArea, 128, 3), Hex("00 00 01"));
    EXPECT_EQ(Bytes(settings.limitArea, 392, 6), Hex("2430 FF0E DB3F"));
    EXPECT_EQ(Bytes(settings.limitArea, 528, 5), Hex("00 00 03 00 02"));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Frequency, 0), (EvLimit{true, true, true, 0, 10'000'000}));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Timing, Duty), (EvLimit{true, true, true, 450, 550}));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Timing, RiseClock), (EvLimit{true, false, true, 0, 20'000}));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Voltage, SpiVoltage::Low), (EvLimit{true, true, true, -300'000, 990'000}));
    EXPECT_EQ(settings.channelItems[3].sourceIndex, 3);
    EXPECT_EQ(settings.channelItems[3].auxFlag, 1);
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.sampleRate, settings.common.triggerPosition),
              std::tuple(100'000, 250'000'000, -40));
    const EVSPI_GeneralBlock general = GeneralOf(settings);
    EXPECT_EQ(std::tuple(general.workingVoltage, general.clockSpeed, general.decodeFlags, general.wordSize),
              std::tuple(3'300'000, 10'000'000, 1, 8));
    EXPECT_EQ(Bytes(settings.generalArea, 32, 5), Hex("02 14 50 14 50"));
    EXPECT_EQ(settings.triggerArea[72], 2);
}

TEST(SpiModel, DefaultsKeepTheTypeDecodeAndTriggerAndStoresKeepOtherBits) {
    EVSPI_Struct model;
    model.general.spiType = SpiType::ThreeWire;
    model.general.decodeFlags = EVSPI_GeneralBlock::kInFalling;
    model.general.wordSize = 12;
    model.trigger.dataValue[2] = 0x5A;
    model.limits[kSpiLimitCarriedByte] = 7;
    model.SetDefaults();
    EXPECT_EQ(std::tuple(model.general.spiType, model.general.decodeFlags, model.general.wordSize),
              std::tuple(SpiType::ThreeWire, EVSPI_GeneralBlock::kInFalling, 12));
    EXPECT_EQ(model.trigger.dataValue[2], 0x5Au);
    EXPECT_EQ(model.limits[kSpiLimitCarriedByte], 7);
    EXPECT_EQ(model.Limits().Get(EvGroup::Timing, HoldIn).min, 20'000);

    EV_SETTINGS record;
    record.generalArea[17] = 0xF0;
    record.triggerArea[0] = 0xF8;
    record.triggerArea[3] = 0xF0;
    record.channelItems[4].sourceIndex = 9;
    model.trigger.SetFixedOffset(true);
    model.trigger.SetOffset(0xABC);
    model.trigger.flags |= EVSPI_TriggerBlock::kDualData | EVSPI_TriggerBlock::kDataOut;
    model.StoreToSettings(record);
    EXPECT_EQ(record.generalArea[17], 0xF2);
    EXPECT_EQ(Bytes(record.triggerArea, 0, 4), Hex("FF 00 BC FA"));
    EXPECT_EQ(record.channelItems[4].sourceIndex, 9);

    EVSPI_Struct loaded;
    loaded.LoadFromSettings(record);
    EXPECT_EQ(loaded.trigger.DataPin(), SpiDataPin::Out);
    EXPECT_EQ(std::tuple(loaded.trigger.Offset(), loaded.general.wordSize, loaded.trigger.dataValue[2]),
              std::tuple(0xABC, 12, 0x5Au));
    EXPECT_TRUE(std::ranges::equal(loaded.lines, model.lines));
}

TEST(SpiJson, ADocumentWithOnlyTheRootKeysReadsIntoTheReadersDefaults) {
    const EV_SETTINGS settings = FromJson(R"({"protocol": "4-wire SPI"})");
    EXPECT_EQ(settings.protocolId, EvProtocolId::Spi);
    EXPECT_EQ(settings.lineCount, 4u);
    EXPECT_EQ(std::tuple(settings.channelItems[2].sourceIndex, settings.channelItems[2].level),
              std::tuple(2, 1'600'000));
    EXPECT_EQ(Bytes(settings.limitArea, 392, 6), Hex("FFFF FFFF 0000"));
    EXPECT_EQ(Bytes(settings.limitArea, 531, 2), Hex("00 02"));
    const EVSPI_GeneralBlock general = GeneralOf(settings);
    EXPECT_EQ(std::tuple(general.spiType, general.decodeFlags, general.wordSize), std::tuple(SpiType::FourWire, 0, 8));
    EXPECT_EQ(std::tuple(settings.common.autoCaptureLength, settings.common.clockCount, settings.common.clockPeriod),
              std::tuple(1, 500, 100'000));
}

TEST(SpiJson, ReadsEveryMember) {
    const EV_SETTINGS settings = FromJson(R"({"protocol": "3-wire SPI",
        "channel": [{"label": "SCLK", "source": 2, "probe": "direct-in"}, {"label": "SDA", "source": 7, "probe": "x10"}],
        "decode": {"edgeChipSelect": "active low", "edgeSDA": "falling", "edgeSDO": "falling", "bitOrder": "LSB first",
                   "wordSize": 8},
        "trigger": {"dataPin": "SDO", "fixedOffset": {"enable": true, "fixedOffset": 5000},
                    "data": ["5Ah", 7, "1XXX0000b", "", "FFh", "FFh", "FFh", "FFh", "00h"]},
        "validation": {"general": {"workingVoltage": 1800, "clockSpeed": 4000000.9}, "advanced": {"clockCount": 2000},
            "specification": {"time": [{"name": "t_DUTY", "enable": true, "minimum": 45, "maximum": 55},
                                       {"name": "t_HIGH", "minimum": 12.5}, {"name": "t_SU_SDA", "minimum": 1.0006}]}}})");
    EXPECT_TRUE((settings.channelItems[0] == EvPatternEntry{1, EvProbeType::Direct, 0, 0, 900'000, 50}));
    EXPECT_EQ(settings.channelItems[2].sourceIndex, 6);
    const EVSPI_GeneralBlock general = GeneralOf(settings);
    EXPECT_EQ(std::tuple(general.spiType, general.decodeFlags, general.wordSize, general.clockSpeed),
              std::tuple(SpiType::ThreeWire, 0xB, 8, 4'000'000));
    EXPECT_EQ(settings.common.clockPeriod, 250'000);
    EXPECT_EQ(std::tuple(settings.common.autoCaptureLength, settings.common.clockCount), std::tuple(0, 2000));

    const EVSPI_TriggerBlock trigger = TriggerOf(settings);
    EXPECT_EQ(std::tuple(trigger.DataPin(), trigger.HasFixedOffset(), trigger.Offset()),
              std::tuple(SpiDataPin::In, true, 904));
    EXPECT_EQ(std::tuple(trigger.dataValue[0], trigger.dataMask[0]), std::tuple(0x5Au, 0xFFu));
    EXPECT_EQ(std::tuple(trigger.dataValue[2], trigger.dataMask[2]), std::tuple(0x80u, 0x8Fu));
    EXPECT_EQ(std::tuple(trigger.dataValue[3], trigger.dataMask[3]), std::tuple(0x80u, 0x8Fu));
    EXPECT_EQ(trigger.dataMask[1], 0u);

    EXPECT_EQ(SpiLimit(settings, EvGroup::Timing, Duty), (EvLimit{true, true, true, 450, 550}));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Timing, High), (EvLimit{false, true, false, 12'500, 0}));
    EXPECT_EQ(SpiLimit(settings, EvGroup::Timing, SetupIn).min, 1'001);
    EXPECT_EQ(settings.limitArea[531], 1);

    const auto wordSize = [](const char* value) {
        return GeneralOf(FromJson(QByteArray(R"({"protocol": "4-wire SPI", "decode": {"wordSize": )") + value + "}}"))
            .wordSize;
    };
    EXPECT_EQ(wordSize("300"), 44);
    EXPECT_EQ(wordSize("8.0"), 0);
}

TEST(SpiJson, WritesBothFlavoursAndReadsThemBack) {
    const EV_SETTINGS fourWire = DefaultEvSettings(EvProtocolId::Spi);
    const QByteArray text = evSettingsToJson(fourWire, 1 << 20);
    for (const char* member :
         {R"("protocol": "4-wire SPI")", R"("label": "SDO",)", R"("source": 4,)", R"("edgeChipSelect": "active low")",
          R"("edgeSDO": "rising")", R"("dataPin": "SDI")", R"("wordSize": 8)", R"("XXh")", R"("clockSpeed": 10000000)",
          R"("workingVoltage": 3300.0)", R"("minimum": 45.0,)", R"("maximum": 55.0)"}) {
        EXPECT_TRUE(text.contains(member)) << member << '\n' << text.constData();
    }
    EXPECT_EQ(text.count(R"("name": "t_)"), 14);
    EXPECT_FALSE(text.contains("advanced"));

    EV_SETTINGS threeWire = fourWire;
    threeWire.generalArea[16] = static_cast<uint8_t>(SpiType::ThreeWire);
    threeWire.triggerArea[5] = 30;
    const QByteArray threeText = evSettingsToJson(threeWire, 1 << 20);
    EXPECT_TRUE(threeText.contains(R"("protocol": "3-wire SPI")") && threeText.contains(R"("edgeSDA")"));
    EXPECT_FALSE(threeText.contains("SDO") || threeText.contains("SDI"));
    EXPECT_EQ(threeText.count(R"("name": "t_)"), 11);

    for (const EV_SETTINGS& settings : {fourWire, threeWire}) {
        const QString path = ScratchPath("spi.json");
        ASSERT_TRUE(writeEvSettingsJsonFile(path, settings, false));
        const QByteArray first = FileBytes(path);
        EV_SETTINGS loaded;
        ASSERT_TRUE(readEvSettingsJsonFile(path, loaded, nullptr) && writeEvSettingsJsonFile(path, loaded, false));
        EXPECT_EQ(FileBytes(path), first);
        EXPECT_EQ(GeneralOf(loaded).spiType, GeneralOf(settings).spiType);
        EXPECT_EQ(SpiLimit(loaded, EvGroup::Timing, Duty), SpiLimit(settings, EvGroup::Timing, Duty));
    }
}

TEST(SpiJson, TheTypesWithoutADocumentAreRefusedAndTheFileIsKept) {
    for (const SpiType type : {SpiType::ThreeWireNoCs, SpiType::TwoWireNoCs}) {
        JsonEVSettings json(DefaultEvSettings(EvProtocolId::Spi));
        json.settings.generalArea[16] = static_cast<uint8_t>(type);
        const QString path = PutFile(ScratchPath("spi.json"), "old");
        EXPECT_FALSE(json.WritePath(path));
        EXPECT_EQ(json.lastError, EvJsonError::Unwritable);
        EXPECT_EQ(FileBytes(path), "old");
    }
}

TEST(SpiJson, ADamagedDocumentGivesItsCodeAndChangesNothing) {
    const auto spi = [](const char* protocol, const char* members) {
        return QByteArray(R"({"protocol": ")") + protocol + R"(", )" + members + '}';
    };
    const std::pair<QByteArray, int> cases[] = {
        {spi("4-wire SPI", R"("channel": [{"label": "SDA", "probe": "x10", "source": 1}])"), 6},
        {spi("3-wire SPI", R"("channel": [{"label": "SDO", "probe": "x10", "source": 1}])"), 6},
        {spi("4-wire SPI", R"("channel": [{"label": "CS", "probe": "x10", "source": 0}])"), 8},
        {spi("3-wire SPI", R"("validation": {"specification": {"time": [{"name": "t_SU_SDI"}]}})"), 9},
        {spi("3-wire SPI", R"("validation": {"specification": {"time": [{"name": "t_HD_SDO"}]}})"), 9},
        {spi("4-wire SPI", R"("decode": {"edgeChipSelect": 1})"), 10},
        {spi("4-wire SPI", R"("trigger": {"dataPin": false})"), 10},
        {spi("4-wire SPI", R"("validation": {"general": {"clockSpeed": 0}})"), 10},
        {spi("3-wire SPI", R"("validation": {"general": {"clockSpeed": -5}})"), 10},
        {R"({"protocol": "2-wire SPI"})", 5},
    };
    for (const auto& [text, code] : cases) {
        JsonEVSettings json((EV_SETTINGS()));
        EXPECT_FALSE(json.ReadText(text));
        EXPECT_EQ(static_cast<int>(json.lastError), code) << text.constData();
        EXPECT_TRUE(json.settings == EV_SETTINGS());
    }
    // Words are compared exactly; another spelling is the first word.
    EXPECT_FALSE(GeneralOf(FromJson(spi("4-wire SPI", R"("decode": {"edgeChipSelect": "Active Low"})")))
                     .HasFlag(EVSPI_GeneralBlock::kCsActiveLow));
}

TEST(SpiLimits, TheBlocksDifferOnlyWhereTheWiringDoes) {
    const auto timing = [](SpiType type) { return SpiSpecRows(type)[EvGroup::Timing]; };
    EXPECT_EQ(timing(SpiType::FourWire)[SetupIn].symbol, "t<sub>SU,SDI</sub>");
    EXPECT_EQ(timing(SpiType::TwoWireNoCs)[SetupIn].symbol, "t<sub>SU,SDA</sub>");
    EXPECT_EQ(timing(SpiType::TwoWireNoCs)[Deselect].description, "CSChip Select Deselect Time");
    EXPECT_EQ(timing(SpiType::ThreeWire)[HoldIn].ToLimit().min, 10'000);
    EXPECT_EQ(timing(SpiType::FourWire)[Duty].ToLimit(), (EvLimit{true, true, true, 450, 550}));
    const auto listed = [&](SpiType type) {
        QList<int> rows;
        for (int row = 0; row < Count; ++row) {
            rows.append(timing(type)[row].listed ? row : -1);
        }
        rows.removeAll(-1);
        return rows;
    };
    EXPECT_EQ(listed(SpiType::ThreeWire), (QList<int>{0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(listed(SpiType::TwoWireNoCs), (QList<int>{0, 1, 2, 6, 7, 8, 12, 13}));
    EXPECT_FALSE(timing(SpiType::ThreeWire)[DelayIn].enabled);
    EXPECT_EQ(SpiSpecRows(SpiType(4))[EvGroup::Timing].size(), 0);
}

TEST(SpiLimits, TheBusGivesTheClockAndLevelDefaults) {
    const auto texts = [](int64_t clockHz, int64_t vddUv) {
        const EvSpecRows rows = ApplySpiBusOverrides(SpiType::ThreeWire, clockHz, vddUv);
        return QStringList{rows[EvGroup::Frequency][0].maxText,
                           rows[EvGroup::Timing][High].minText,
                           rows[EvGroup::Timing][HoldCs].minText,
                           rows[EvGroup::Voltage][SpiVoltage::Low].maxText,
                           rows[EvGroup::Voltage][SpiVoltage::High].minText,
                           rows[EvGroup::Voltage][SpiVoltage::High].maxText};
    };
    EXPECT_EQ(texts(1'000'000, 1'800'000), (QStringList{"1.05 MHz", "500 ns", "1 us", "0.54 V", "1.26 V", "2.1 V"}));
    EXPECT_EQ(texts(10'000'000, 3'300'000), (QStringList{"10.5 MHz", "50 ns", "100 ns", "0.99 V", "2.31 V", "3.6 V"}));
    EXPECT_EQ(texts(3'000'000, 3'300'000)[1], "166 ns");
    const EvSpecRows slow = ApplySpiBusOverrides(SpiType::FourWire, 100'000, 3'300'000);
    EXPECT_EQ(slow[EvGroup::Timing][SetupIn].ToLimit().min, 5'000'000);
    EXPECT_EQ(slow[EvGroup::Timing][HoldIn].ToLimit().min, 10'000'000);
    EXPECT_EQ(slow[EvGroup::Frequency][0].ToLimit().max, 105'000);
}
