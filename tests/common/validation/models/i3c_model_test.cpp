#include <gtest/gtest.h>

#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/common/validation/models/model_checks.h"
#include "tests/support/test_files.h"

namespace {

EVI3C_Struct Model(const EV_SETTINGS& settings) {
    EV_SETTINGS record = settings;
    EVI3C_Struct model;
    model.LoadFromSettings(record);
    model.LoadCommon(record);
    return model;
}

EVI3C_Struct I3cFromJson(const QByteArray& members) {
    return Model(FromJson(R"({"protocol": "MIPI I3C")" + (members.isEmpty() ? "" : ", " + members) + "}"));
}

int JsonError(const QByteArray& members) {
    JsonEVSettings json((EV_SETTINGS()));
    EXPECT_FALSE(json.ReadText(R"({"protocol": "MIPI I3C", )" + members + "}"));
    EXPECT_TRUE(json.settings == EV_SETTINGS());
    return static_cast<int>(json.lastError);
}

QByteArray ToJson(const EVI3C_Struct& model) {
    EV_SETTINGS settings;
    model.StoreConfirmed(settings);
    return evSettingsToJson(settings, 1 << 20);
}

EvLimit Timing(EVI3C_Struct& model, int row) {
    return model.Limits().Get(EvGroup::Timing, row);
}

EvLimit Level(EVI3C_Struct& model, int row) {
    return model.Limits().Get(EvGroup::Voltage, row);
}

}  // namespace

TEST(I3cModel, DefaultsAreThoseOfSdrOnAPureBus) {
    const EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
    EXPECT_EQ(Bytes(settings.limitArea, 947, 9), QByteArray("\0OHDRVSDA", 9));
    // f_SCL_PP from 10 kHz to 12.9 MHz is the only enabled frequency; t_fCL starts at 6.55 ns.
    EXPECT_EQ(Bytes(settings.limitArea, 16, 16), Hex("1027000000000000 A0D6C40000000000"));
    EXPECT_EQ(Bytes(settings.limitArea, 48, 3), Hex("00 00 02"));
    EXPECT_EQ(Bytes(settings.limitArea, 56 + 16 * 9, 8), Hex("9619000000000000"));
    EXPECT_EQ(Bytes(settings.limitArea, 944, 3), Hex("00 00 03"));
    EXPECT_EQ(Bytes(settings.limitArea, 988, 3), Hex("00 00 03"));
    EXPECT_EQ(Bytes(settings.generalArea, 0, 24), Hex("40771B0000000000 20BCBE0000000000 00 00 00 00 00000000"));
    EXPECT_EQ(std::tuple(settings.channelItems[1].sourceIndex, settings.channelItems[1].level,
                         settings.common.clockPeriod, settings.common.sampleRate, settings.common.triggerPosition),
              std::tuple(int16_t(1), int64_t(900'000), int64_t(80'000), int64_t(500'000'000), -30));

    EVI3C_Struct model = Model(settings);
    EXPECT_EQ(Timing(model, I3cTiming::HoldData), (EvLimit{true, false, false, 0, 0}));
    EXPECT_EQ(Timing(model, I3cTiming::BusIdle), (EvLimit{true, true, false, 200'000'000, 0}));
    EXPECT_EQ(Timing(model, I3cTiming::BulkDelayBytes), (EvLimit{false, false, true, 0, 1024}));
    EXPECT_EQ(Level(model, I3cVoltage::HighSda), (EvLimit{true, true, true, 1'260'000, 1'980'000}));
    EXPECT_FALSE(model.Limits().IsCustom());
}

// Every row's defaults as the standard's table gives them: no limit where a side has none, and the enabled rows.
TEST(I3cModel, DefaultsAreTheStandardsLimits) {
    constexpr std::optional<int64_t> X;
    struct Row {
        int group;
        int row;
        std::optional<int64_t> min;
        std::optional<int64_t> max;
        bool enabled;
    };
    const Row rows[] = {
        {0, 0, 0, 400'000, false},
        {0, 1, 10'000, 12'900'000, true},
        {0, 2, 10'000, 12'900'000, false},
        {1, 0, 600'000, X, true},
        {1, 1, 600'000, X, true},
        {1, 2, 1'300'000, X, true},
        {1, 3, 1'320'000, X, true},
        {1, 4, 600'000, X, true},
        {1, 5, 580'000, X, true},
        {1, 6, 100'000, X, true},
        {1, 7, X, X, true},
        {1, 8, 20'000, 300'000, true},
        {1, 9, 6'550, 300'000, true},
        {1, 10, 20'000, 300'000, true},
        {1, 11, 20'000, 300'000, true},
        {1, 12, 6'550, 300'000, true},
        {1, 13, 600'000, X, true},
        {1, 14, 1'300'000, X, true},
        {1, 15, 0, 50'000, true},
        {1, 16, 200'000, X, true},
        {1, 17, 200'000, X, true},
        {1, 18, 200'000, X, true},
        {1, 19, X, 41'000, false},
        {1, 20, X, 53'000, false},
        {1, 21, 24'000, X, true},
        {1, 22, 32'000, X, true},
        {1, 23, X, 12'000, true},
        {1, 24, 3'000, X, true},
        {1, 25, 38'400, X, true},
        {1, 26, 19'200, X, true},
        {1, 27, 200'000, X, false},
        {1, 28, 1'000'000, X, true},
        {1, 29, 200'000'000, X, true},
        {1, 30, 1'000'000, X, true},
        {1, 31, 24'000, X, true},
        {1, 32, 32'000, X, true},
        {1, 33, 24'000, X, false},
        {1, 34, 32'000, 45'000, false},
        {1, 35, 24'000, X, true},
        {1, 36, 32'000, X, true},
        {1, 37, X, 20'000, true},
        {1, 38, X, 12'000, true},
        {1, 39, X, 12'000, true},
        {1, 40, 15'000, X, true},
        {1, 41, 0, X, true},
        {1, 42, 3'000, X, true},
        {1, 43, 19'200, X, true},
        {1, 44, 19'200, X, true},
        {1, 45, X, 10'000'000, false},
        {1, 46, X, 1'024, false},
        {1, 47, 32'000, X, false},
        {1, 48, X, 12'800, false},
        {1, 49, 12'000, X, false},
        {1, 50, 32'000, X, false},
        {1, 51, 77'500, X, false},
        {2, 0, -180'000, 540'000, true},
        {2, 1, 1'260'000, 1'980'000, true},
        {2, 2, -180'000, 540'000, true},
        {2, 3, 1'260'000, 1'980'000, true},
    };
    EVI3C_Struct model;
    model.SetDefaults();
    for (const Row& row : rows) {
        const EvLimit limit = model.Limits().Get(row.group, row.row);
        EXPECT_EQ(std::tuple(limit.hasMin ? std::optional(limit.min) : X, limit.hasMax ? std::optional(limit.max) : X,
                             limit.enabled),
                  std::tuple(row.min, row.max, row.enabled))
            << row.group << ' ' << row.row;
    }
}

// Storing writes the model's fields and leaves the bytes beside them as the record has them.
TEST(I3cModel, StoringLeavesTheRecordsOwnBytes) {
    EV_SETTINGS record;
    record.generalArea[16] = 0xF0;
    record.generalArea[19] = 0x5A;
    record.triggerArea[3] = 0xFC;
    EVI3C_Struct model;
    model.SetDefaults();
    model.StoreToSettings(record);
    EXPECT_EQ(Bytes(record.generalArea, 16, 4), Hex("F0 00 00 5A"));
    EXPECT_EQ(record.triggerArea[3], 0xFD);
}

TEST(I3cModel, AnOlderAreaReadsSdaAsSclUntilSdaIsWritten) {
    EV_SETTINGS record = DefaultEvSettings(EvProtocolId::I3c);
    std::fill_n(&record.limitArea[948], 8, 0);  // neither tag
    record.limitArea[I3cBusOptions::kOffset] = 0x10;
    record.limitArea[944] = 0x02;  // V_High has no minimum
    EVI3C_Struct model = Model(record);
    EXPECT_EQ(model.HeaderOptimization(), I3cHeaderOptimization::Off);
    EXPECT_FALSE(model.HasSdaRows());
    EXPECT_EQ(Level(model, I3cVoltage::HighSda), (EvLimit{true, false, true, 1'260'000, 1'980'000}));

    model.SetVoltLimit(I3cVoltage::LowSda, 0, -1, false);
    EXPECT_TRUE(model.HasSdaRows());
    EXPECT_EQ(Level(model, I3cVoltage::HighSda), Level(model, I3cVoltage::High));
    EXPECT_EQ(std::tuple(model.GetVoltLimit(I3cVoltage::LowSda, 0), model.GetVoltLimit(I3cVoltage::LowSda, 1),
                         model.IsVoltLimitNone(I3cVoltage::LowSda, 0), model.IsVoltLimitEnabled(I3cVoltage::LowSda)),
              std::tuple(int64_t(-1), int64_t(540'000), false, true));
    EXPECT_EQ(Level(model, I3cVoltage::Low).min, -180'000);
    // SCL's rows are not written through these.
    model.SetVoltLimitEnabled(I3cVoltage::Low, false);
    model.SetVoltLimitEnabled(I3cVoltage::HighSda, false);
    EXPECT_EQ(std::pair(model.IsVoltLimitEnabled(I3cVoltage::Low), model.IsVoltLimitEnabled(I3cVoltage::HighSda)),
              std::pair(true, false));

    model.StoreToSettings(record);
    EXPECT_EQ(Bytes(record.limitArea, 948, 8), "OHDRVSDA");
    record.limitArea[I3cBusOptions::kOffset] = 0x10;
    EXPECT_EQ(Model(record).HeaderOptimization(), I3cHeaderOptimization::OnFirstOfEachCapture);
}

TEST(I3cModel, KeepsUpToEightLegacyDevices) {
    EVI3C_Struct model;
    model.general.decodeConfig[12] = 0x55;
    model.SetLegacyDeviceAddresses({0x50, 0x0A});
    EXPECT_EQ(Bytes(model.general.decodeConfig, 12, 20), Hex("55 00 08 02 00000300 00005000 00000300 00000A00"));

    model.general.decodeConfig[15] = 12;
    for (int entry = 2; entry < 12 && entry < 8; ++entry) {
        model.general.decodeConfig[16 + 8 * entry + 6] = static_cast<uint8_t>(entry < 4 ? 0x7E : 0x10 + entry % 5);
    }
    EXPECT_EQ(model.GetLegacyDeviceAddresses(), (QList<int>{0x50, 0x0A, 0x14, 0x10, 0x11, 0x12}));

    model.SetLegacyDeviceAddresses({});
    EXPECT_EQ(Bytes(model.general.decodeConfig, 12, 4), Hex("55 00 00 00"));
    EXPECT_EQ(model.general.decodeConfig, (std::array<uint8_t, 128>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x55}));
}

TEST(I3cModel, ReadsAndWritesAddressTexts) {
    const std::tuple<const char*, bool, unsigned> cases[] = {
        {"50h", true, 0x50}, {" 7fH ", true, 0x7F}, {"7f", true, 0x7F}, {"80h", false, 0},
        {"-1h", false, 0},   {"5g", false, 0},      {"", false, 0},
    };
    for (const auto& [text, parses, address] : cases) {
        unsigned parsed = 0;
        EXPECT_EQ(ParseI3CAddressText(text, parsed), parses) << text;
        EXPECT_EQ(parses ? parsed : 0, address) << text;
    }
    EXPECT_EQ(QStringList({FormatHexByte(10), FormatHexByte(0x50), FormatHexByte(0x1AB)}),
              QStringList({"0Ah", "50h", "1ABh"}));
    int reserved = 0;
    for (int address = 0; address < 128; ++address) {
        reserved += IsReservedI3CAddress(address);
    }
    EXPECT_EQ(reserved, 11);
    EXPECT_TRUE(IsReservedI3CAddress(0x7E) && IsReservedI3CAddress(0x3E) && !IsReservedI3CAddress(0x50));
}

TEST(I3cJson, AnEmptyDocumentHasNoLimits) {
    EVI3C_Struct model = I3cFromJson("");
    EXPECT_EQ(std::tuple(model.general.speedMode, model.general.bitRate, model.general.workingVoltage),
              std::tuple(I3cSpeedMode::Sdr, int64_t(12'500'000), int64_t(1'800'000)));
    EXPECT_EQ(std::tuple(model.lines[0].level, model.common.autoCaptureLength, model.common.clockCount,
                         model.common.clockPeriod, model.general.decodeOptions),
              std::tuple(int64_t(900'000), uint8_t(1), 1500, int64_t(80'000), 4097));
    EXPECT_TRUE(model.GetLegacyDeviceAddresses().isEmpty());
    EXPECT_EQ(std::tuple(model.trigger.addressMask, model.trigger.flags), std::tuple(0, 1));
    for (const auto& [group, rows] : {std::pair(EvGroup::Frequency, 3), {EvGroup::Timing, 52}, {EvGroup::Voltage, 4}}) {
        for (int row = 0; row < rows; ++row) {
            const EvLimit limit = model.Limits().Get(group, row);
            EXPECT_FALSE(limit.enabled || limit.hasMin || limit.hasMax) << group << ' ' << row;
        }
    }
    EXPECT_EQ(model.limits[I3cBusOptions::kOffset], 0);
}

TEST(I3cJson, ReadsEveryMember) {
    EVI3C_Struct model = I3cFromJson(R"(
        "channel": [{"label": "SDA", "source": 4, "probe": "direct-in"}],
        "decode": {"device": [{"type": "I2C", "staticAddress": "50h"}, {"staticAddress": "51H"}]},
        "trigger": {"commonCommandCode": "Direct GETPID"},
        "validation": {"general": {"workingVoltage": 3300, "speedMode": "HDR-TSP", "busConfiguration": "Mixed Bus",
                                   "i2cMode": "Fast Mode Plus", "addressHeaderOptimization": "On"},
                       "advanced": {"clockCount": 0},
                       "specification": {"time": [{"name": "t_CBRr", "enable": true, "minimum": 1.001}],
                                         "timeI2C": [{"name": "t_fCL", "enable": true, "minimum": 6.55}],
                                         "frequency": [{"name": "f_SCL", "minimum": 10.9}],
                                         "voltage": [{"name": "V_Low_SDA", "enable": true, "minimum": -5},
                                                     {"name": "V_High", "enable": true, "maximum": 1000}]}})");
    EXPECT_EQ(std::tuple(model.general.speedMode, model.general.bitRate, model.general.workingVoltage),
              std::tuple(I3cSpeedMode::HdrTsp, int64_t(39'500'000), int64_t(3'300'000)));
    EXPECT_EQ(model.limits[I3cBusOptions::kOffset], 0x0F);
    EXPECT_EQ(model.GetLegacyDeviceAddresses(), (QList<int>{0x50, 0x51}));
    EXPECT_EQ(Bytes(std::span(&model.trigger.addressValue, 4), 0, 4), Hex("FC FF 8D 02"));
    EXPECT_TRUE((model.lines[1] == EvPatternEntry{3, EvProbeType::Direct, 0, 0, 1'650'000, 50}));
    EXPECT_EQ(model.lines[0].level, 900'000);
    EXPECT_EQ(std::tuple(model.common.autoCaptureLength, model.common.clockCount), std::tuple(uint8_t(0), 0));
    EXPECT_EQ(Timing(model, I3cTiming::ClockBeforeRestart), (EvLimit{true, true, false, 1001, 0}));
    EXPECT_EQ(Timing(model, I3cTiming::FallClock), (EvLimit{true, true, false, 6550, 0}));
    EXPECT_EQ(model.Limits().Get(EvGroup::Frequency, 0), (EvLimit{false, true, false, 10, 0}));
    // V_High_SDA was made from V_High as the document gives it.
    EXPECT_EQ(Level(model, I3cVoltage::LowSda), (EvLimit{true, true, false, -5000, 0}));
    EXPECT_EQ(Level(model, I3cVoltage::HighSda), (EvLimit{true, false, true, 0, 1'000'000}));
    EXPECT_FALSE(Level(model, I3cVoltage::Low).enabled || Level(model, I3cVoltage::Low).hasMax);
}

TEST(I3cJson, ReadsOddValuesAsTheirDefaults) {
    EXPECT_EQ(I3cFromJson(R"("validation": {"general": {"workingVoltage": "3.3"}})").lines[0].level, 900'000);
    EXPECT_EQ(I3cFromJson(R"("validation": {"general": {"workingVoltage": "3.3"}}, "channel": [{"label": "SCL",
              "source": 1, "probe": "x10"}])")
                  .lines[0]
                  .level,
              0);
    EXPECT_EQ(I3cFromJson(R"("validation": {"general": {"speedMode": "Customized Speed"}})").general.bitRate,
              12'500'000);
    for (const char* trigger : {R"("Any")", R"("Direct NOTHING")"}) {
        const EVI3C_Struct model = I3cFromJson(R"("trigger": {"commonCommandCode": )" + QByteArray(trigger) + "}");
        EXPECT_EQ(Bytes(std::span(&model.trigger.addressValue, 4), 0, 4), Hex("FC FF 00 03")) << trigger;
    }
    const EVI3C_Struct both = I3cFromJson(R"("trigger": {"address": "101XXXXb", "commonCommandCode": "Direct ENEC"})");
    EXPECT_EQ(Bytes(std::span(&both.trigger.addressValue, 4), 0, 4), Hex("A0 E0 00 01"));
}

TEST(I3cJson, ADamagedDocumentGivesItsCode) {
    const std::pair<const char*, int> cases[] = {
        {R"("validation": {"general": {"speedMode": 5}})", 10},
        {R"("validation": {"general": {"busConfiguration": true}})", 10},
        {R"("validation": {"general": {"addressHeaderOptimization": "on"}})", 10},
        {R"("decode": {"device": {"staticAddress": "50h"}})", 10},
        {R"("decode": {"device": [{"staticAddress": "7Eh"}]})", 10},
        {R"("decode": {"device": [{"staticAddress": "80h"}]})", 10},
        {R"("decode": {"device": [{"staticAddress": 80}]})", 10},
        {R"("decode": {"device": [{"staticAddress": "50h"}, {"staticAddress": "50"}]})", 10},
        {R"("decode": {"device": [{"staticAddress": "10h"}, {"staticAddress": "11h"}, {"staticAddress": "12h"},
            {"staticAddress": "13h"}, {"staticAddress": "14h"}, {"staticAddress": "15h"}, {"staticAddress": "16h"},
            {"staticAddress": "17h"}, {"staticAddress": "18h"}]})",
         10},
        {R"("trigger": {"commonCommandCode": 7})", 10},
        {R"("trigger": {"address": 7})", 10},
        {R"("validation": {"specification": {"time": [{"name": "t_SU_STA"}]}})", 9},
        {R"("validation": {"specification": {"voltage": [{"name": "V_Max"}]}})", 9},
        {R"("channel": [{"label": "SCL", "probe": "x10", "source": 0}])", 8},
    };
    for (const auto& [members, code] : cases) {
        EXPECT_EQ(JsonError(members), code) << members;
    }
}

TEST(I3cJson, WritesTheRowsOfTheBus) {
    EVI3C_Struct model;
    model.SetDefaults();
    model.InitCommon();
    const QByteArray pure = ToJson(model);
    for (const char* member : {R"("address": "XXh")", R"("workingVoltage": 1800.0)",
                               R"("busConfiguration": "Pure Bus")", R"("addressHeaderOptimization": "Off")",
                               R"("timeI2C": [])", R"("name": "t_CRHPOverlap")", R"("probe": "x10")"}) {
        EXPECT_TRUE(pure.contains(member)) << member;
    }
    for (const char* member : {"decode", "advanced", "i2cMode", "f_SCL\"", "V_Low_SDA", "t_HIGH_MIXED", "t_EDGE"}) {
        EXPECT_FALSE(pure.contains(member)) << member;
    }
    EXPECT_EQ(pure.count("\"name\": \"t_"), 25);
    EXPECT_EQ(pure.count("\"name\": \"V_"), 2);

    model.SetOption(I3cBusOptions::kMixedBus | I3cBusOptions::kFastModePlus, true);
    model.general.SetSpeedMode(I3cSpeedMode::HdrBt);
    model.SetLegacyDeviceAddresses({0x50, 0x0A});
    model.trigger.SetCommand(0x81);
    model.Limits().Set(EvGroup::Voltage, I3cVoltage::HighSda, {true, true, false, 1'000'000, 0});
    model.common.autoCaptureLength = 0;
    model.common.clockCount = 77;
    const QByteArray mixed = ToJson(model);
    for (const char* member :
         {R"("i2cMode": "Fast Mode Plus")", R"("name": "f_SCL")", R"("name": "f_BT_FREQ")", R"("name": "t_HIGH_MIXED")",
          R"("name": "t_BT_DBD")", R"("maximum": 1.024)", R"("commonCommandCode": "Direct DISEC")",
          R"("staticAddress": "0Ah")", R"("name": "V_High_SDA")", R"("clockCount": 77)", R"("minimum": 6.55)"}) {
        EXPECT_TRUE(mixed.contains(member)) << member;
    }
    EXPECT_FALSE(mixed.contains("f_SCL_PP") || mixed.contains("V_Low_SDA") || mixed.contains("t_HIGH_OD\""));
    EXPECT_EQ(mixed.count("\"name\": \"t_"), 25 + 2 + 16);
}

// Each speed mode writes the rows of its own timings; a customized speed has no word of its own in a document and
// reads back as SDR.
TEST(I3cJson, EachSpeedModeWritesItsRows) {
    const struct {
        I3cSpeedMode mode;
        const char* word;
        int timeRows;
        const char* clockRow;
        const char* extraRow;
        int64_t readBackBps;
    } cases[] = {
        {I3cSpeedMode::Sdr, "SDR", 25, "f_SCL_PP", nullptr, 12'500'000},
        {I3cSpeedMode::HdrDdr, "HDR-DDR", 25, "f_SCL_PP", nullptr, 25'000'000},
        {I3cSpeedMode::HdrTsl, "HDR-TSL", 30, "f_SCL_PP", "t_SKEW", 27'500'000},
        {I3cSpeedMode::HdrTsp, "HDR-TSP", 30, "f_SCL_PP", "t_CLOCK", 39'500'000},
        {I3cSpeedMode::HdrBt, "HDR-BT", 27, "f_BT_FREQ", "t_BT_HO", 25'000'000},
        {I3cSpeedMode::Customized, "Customized Speed", 25, "f_SCL_PP", nullptr, 12'500'000},
    };
    for (const auto& each : cases) {
        EVI3C_Struct model;
        model.SetDefaults();
        model.InitCommon();
        model.general.SetSpeedMode(each.mode, 400'000);
        const QByteArray json = ToJson(model);
        EXPECT_TRUE(json.contains(R"("speedMode": ")" + QByteArray(each.word) + '"')) << each.word;
        EXPECT_EQ(json.count("\"name\": \"t_"), each.timeRows) << each.word;
        EXPECT_TRUE(json.contains(each.clockRow)) << each.word;
        EXPECT_EQ(json.count("\"name\": \"f_"), 1) << each.word;
        if (each.extraRow != nullptr) {
            EXPECT_TRUE(json.contains(each.extraRow)) << each.word;
        }
        EXPECT_EQ(Model(FromJson(json)).general.bitRate, each.readBackBps) << each.word;
    }
}

// An SDA level is written where it says something else than SCL's: a value beside a missing limit says nothing.
TEST(I3cJson, WritesTheSdaLevelsThatDifferFromScl) {
    EVI3C_Struct model;
    model.SetDefaults();
    model.InitCommon();
    model.Limits().Set(EvGroup::Voltage, I3cVoltage::Low, {true, false, true, -180'000, 540'000});
    model.Limits().Set(EvGroup::Voltage, I3cVoltage::LowSda, {true, false, true, 0, 540'000});
    EXPECT_FALSE(ToJson(model).contains("V_Low_SDA"));
    model.Limits().Set(EvGroup::Voltage, I3cVoltage::LowSda, {false, false, true, 0, 540'000});
    EXPECT_TRUE(ToJson(model).contains("V_Low_SDA"));
    model.Limits().Set(EvGroup::Voltage, I3cVoltage::LowSda, {true, true, true, -180'000, 540'000});
    EXPECT_TRUE(ToJson(model).contains("V_Low_SDA"));
    EXPECT_FALSE(ToJson(model).contains("V_High_SDA"));
}

TEST(I3cJson, ExportImportExportGivesTheSameBytes) {
    EVI3C_Struct model;
    model.SetDefaults();
    model.InitCommon();
    model.SetOption(I3cBusOptions::kMixedBus, true);
    model.SetHeaderOptimization(I3cHeaderOptimization::OnFirstOfFirstCapture);
    model.general.SetSpeedMode(I3cSpeedMode::HdrTsl);
    model.SetLegacyDeviceAddresses({0x23});
    BitPattern address(7);
    ASSERT_TRUE(TextToBits(address, "101XXXXb"));
    model.trigger.SetAddress(address);
    for (const std::optional<uint8_t> command : {std::optional<uint8_t>(), std::optional<uint8_t>(0x7F)}) {
        if (command) {
            model.trigger.SetCommand(command);
        }
        const QByteArray first = ToJson(model);
        EV_SETTINGS loaded;
        ASSERT_TRUE(evSettingsFromJson(first, loaded));
        EXPECT_EQ(evSettingsToJson(loaded, 1 << 20), first);
        EXPECT_EQ(Model(loaded).trigger.commandCode, command.value_or(0));
    }
}
