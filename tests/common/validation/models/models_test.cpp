#include <gtest/gtest.h>

#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_smbus_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/common/validation/models/model_checks.h"
#include "tests/support/test_files.h"

namespace {

EvLimit I2cLimit(EV_SETTINGS settings, int group, int row) {
    return LimitBlock(settings.limitArea, I2cLimitLayout()).Get(group, row);
}

const QByteArray kI2cDocument = R"({"protocol": "I2C", "protocol": "SMBUS",
    "channel": [{"label": "SDA", "source": 3, "probe": "direct-in"}],
    "decode": {"addressMode": "10-bit"},
    "trigger": {"address": "2A5h", "RW": "Write", "addrAck": "NACK", "ofsMode": true, "ofsByte": 3.0,
                "dataByte": "2 A5h", "dataByte": "0 3Xh", "dataAck": "1 NACK", "dataAck": "3 ack", "dataAck": "0 Don't Care"},
    "validation": {"general": {"workingVoltage": 5000, "speedMode": "High Speed Mode"}, "advanced": {"clockCount": 77},
        "specification": {"time": [{"name": "t_rCL", "enable": true, "maximum": 1.001}],
            "voltage": [{"name": "V_Low", "enable": true, "minimum": -1}, {"name": "V_Low", "enable": "true", "minimum": -2}]}}})";

}  // namespace

TEST(I2cModel, DefaultsAreThoseOfStandardMode) {
    const EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2c);
    EXPECT_EQ(Bytes(settings.limitArea, 0, 5), QByteArray("I2CV\0", 5));
    EXPECT_EQ(Bytes(settings.limitArea, 384, 6), Hex("80F7 7B08 FF3F"));
    EXPECT_EQ(Bytes(settings.limitArea, 752, 3), Hex("3C 02 00"));
    EXPECT_EQ(Bytes(settings.limitArea, 888, 17), Hex("A000000000000000 AF00000000000000 5F"));
    EXPECT_EQ(I2cLimit(settings, EvGroup::Timing, 14), (EvLimit{false, false, true, 0, 25'000'000'000}));
    EXPECT_EQ(I2cLimit(settings, EvGroup::Voltage, 3), (EvLimit{true, true, true, 2'310'000, 3'800'000}));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.autoClockCount, settings.common.verticalPosition),
              std::tuple(10'000'000, 1200, -3.5));
}

TEST(I2cJson, ReadsEveryMember) {
    const EV_SETTINGS settings = FromJson(kI2cDocument);
    EXPECT_EQ(Bytes(settings.triggerArea, 0, 25), Hex("02 F4A500 FFFF00 3000A500 F000FF00 0000 03 0101 0405 07 0405"));
    EXPECT_TRUE((settings.channelItems[1] == EvPatternEntry{2, EvProbeType::Direct, 0, 0, 2'500'000, 50}));
    EXPECT_EQ(settings.channelItems[0].level, 1'600'000);
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.EffectiveClockCount(), settings.isDefault),
              std::tuple(294'117, 77, 0));
    EXPECT_EQ(I2cLimit(settings, EvGroup::Timing, 9), (EvLimit{true, false, true, 0, 1001}));
    EXPECT_EQ(I2cLimit(settings, EvGroup::Voltage, 0), (EvLimit{true, true, false, -1000, 0}));
    EXPECT_EQ(I2cLimit(settings, EvGroup::Voltage, 2), (EvLimit{false, true, false, -2000, 0}));
    EXPECT_FALSE(I2cLimit(settings, EvGroup::Timing, 0).enabled);
    EXPECT_EQ(settings.limitArea[4], 1);
}

TEST(SettingsJson, ExportImportExportGivesTheSameBytes) {
    const EV_SETTINGS customSmbus =
        FromJson(R"({"protocol": "SMBUS", "decode": {"enablePEC": true, "selectSPDMode": "DDR2"},
        "validation": {"general": {"specVersion": "SMBus 2.0", "speedMode": "Customized Speed", "customSpeedBps": 250000.9}}})");
    EXPECT_EQ(Bytes(customSmbus.generalArea, 16, 14), Hex("90D0030000000000 00 04 00 42 00 53"));

    for (const EV_SETTINGS& settings : {DefaultEvSettings(EvProtocolId::I2c), DefaultEvSettings(EvProtocolId::Smbus),
                                        FromJson(kI2cDocument), customSmbus}) {
        const QString path = ScratchPath("a.json");
        ASSERT_TRUE(writeEvSettingsJsonFile(path, settings, true));
        const QByteArray first = FileBytes(path);
        EV_SETTINGS loaded;
        bool modified = false;
        ASSERT_TRUE(readEvSettingsJsonFile(path, loaded, &modified) && writeEvSettingsJsonFile(path, loaded, modified));
        EXPECT_EQ(FileBytes(path), first);
        EXPECT_EQ(loaded.generalArea, settings.generalArea);
        EXPECT_EQ(loaded.triggerArea, settings.triggerArea);
    }

    const QByteArray text = evSettingsToJson(FromJson(kI2cDocument), 1 << 20);
    EXPECT_TRUE(
        text.startsWith("{\n    \"importSchema\": \"Electrical Validation\",\n    \"reportModified\": false,\n") &&
        text.endsWith("\n}"));
    EXPECT_TRUE(text.contains("\"workingVoltage\": 5000.0,") && text.contains("\"maximum\": 1.001\n"))
        << text.constData();
    EXPECT_EQ(evSettingsToJson(FromJson(kI2cDocument), text.size()), text);
    EXPECT_TRUE(evSettingsToJson(FromJson(kI2cDocument), text.size() - 1).isEmpty());
}

TEST(SettingsJson, ADamagedDocumentGivesItsCodeAndChangesNothing) {
    const auto i2c = [](const char* members) { return QByteArray(R"({"protocol": "I2C", )") + members + '}'; };
    const std::pair<QByteArray, int> cases[] = {
        {"", 4},
        {i2c(""), 4},
        {QByteArray(1'000'000, '['), 4},
        {R"({"protocol": "uart"})", 5},
        {i2c(R"("channel": [{"label": "CS", "probe": "x10", "source": 1}])"), 6},
        {i2c(R"("channel": [{"label": "SCL", "probe": "x1", "source": 1}])"), 7},
        {i2c(R"("channel": [{"label": "SCL", "probe": "x10", "source": 1.0}])"), 8},
        {i2c(R"("channel": [{"label": "SCL", "probe": "x10", "source": 65537}])"), 8},
        {i2c(R"("validation": {"specification": {"time": [{"name": "t_fCL"}]}})"), 9},
        {i2c(R"("validation": {"general": {"speedMode": 5}})"), 10},
        {i2c(R"("trigger": {"dataByte": "5 FFh"})"), 10},
        {i2c(R"("trigger": {"address": "junk"})"), 10},
        {R"({"protocol": "SMBUS", "validation": {"general": {"speedMode": "Customized Speed", "customSpeedBps": 99999}}})",
         10},
        {i2c(R"("validation": {"advanced": {"clockCount": 4294967797}})"), 13},
        {i2c(R"("validation": {"advanced": {"clockCount": 18446744073709551615}})"), 13},
        {i2c(R"("validation": {"advanced": {"clockCount": 18446744073709551616}})"), 13},
        {i2c(R"("validation": {"advanced": {"clockCount": 1e30}})"), 13},
        {i2c(R"("validation": {"advanced": {"clockCount": -2147483649}})"), 13},
        {i2c(R"("validation": {"advanced": {"clockCount": 1.5}})"), 12},
        {i2c(R"("validation": {"advanced": {"clockCount": "500"}})"), 12},
        {i2c(R"("validation": {"advanced": {"clockCount": null}})"), 12},
        {i2c(R"("validation": {"advanced": {"clockCount": true}})"), 12},
    };
    std::vector<std::pair<QByteArray, int>> all(std::begin(cases), std::end(cases));
    // A limit that is no number is no limit of 0.
    for (const char* value : {R"("abc")", R"("1e9")", "{}", "[]", "null", "true", R"("a\u0000b")"}) {
        for (const char* end : {"minimum", "maximum"}) {
            all.emplace_back(i2c(QByteArray(R"("validation": {"specification": {"time": [{"name": "t_HD_STA", )") +
                                 R"("enable": true, ")" + end + R"(": )" + value + "}]}}"),
                             11);
        }
    }
    for (const auto& [text, code] : all) {
        JsonEVSettings json((EV_SETTINGS()));
        EXPECT_FALSE(json.ReadText(text));
        EXPECT_EQ(static_cast<int>(json.lastError), code) << text.left(100).constData();
        EXPECT_TRUE(json.settings == EV_SETTINGS());
    }
    // As a number, the same limit is one.
    const EV_SETTINGS read = FromJson(
        i2c(R"("validation": {"specification": {"time": [{"name": "t_HD_STA", "enable": true, "minimum": 1e9}]}})"));
    EXPECT_EQ(I2cLimit(read, EvGroup::Timing, 0), (EvLimit{true, true, false, 1'000'000'000'000, 0}));
    // A whole count spelled as a real is that count.
    const EV_SETTINGS counted = FromJson(i2c(R"("validation": {"advanced": {"clockCount": 500.0}})"));
    EXPECT_EQ(std::pair(counted.common.autoCaptureLength, counted.common.clockCount), std::pair(uint8_t{0}, 500));
}

TEST(SettingsJson, ARefusedExportLeavesTheOldFile) {
    JsonEVSettings json(DefaultEvSettings(EvProtocolId::I2c));
    json.settings.generalArea[25] = static_cast<uint8_t>(I2cSpeedMode::UltraFast);
    const QString path = PutFile(ScratchPath("a.json"), "old");
    EXPECT_FALSE(json.WritePath(path));
    EXPECT_EQ(json.lastError, EvJsonError::Value);
    EXPECT_EQ(FileBytes(path), "old");
}

TEST(SmbusModel, LoadingNormalisesTheRecordAndRegeneratesStandardLimits) {
    const auto load = [](EVSMBUS_GeneralBlock general, bool custom) {
        EV_SETTINGS record = DefaultEvSettings(EvProtocolId::Smbus);
        WriteArea(record.generalArea, general);
        record.limitArea[0] = custom;
        EVSMBUS_Struct model;
        model.LoadFromSettings(record);
        const EvLimit high = model.Limits().Get(EvGroup::Voltage, SmbusVoltage::High);
        return std::vector<int64_t>{ReadArea<EVSMBUS_GeneralBlock>(record.generalArea).clockFrequency,
                                    model.Limits().Get(EvGroup::Frequency, 0).max,
                                    model.Limits().Get(EvGroup::Timing, I2cTiming::HoldData).min, high.min, high.max};
    };
    using Values = std::vector<int64_t>;
    using enum SmbusSpeedMode;
    EXPECT_EQ(load({.workingVoltage = 1'234'567, .speedMode = HighSpeed}, true),
              (Values{1'000'000, 1'000'000, 0, 1'350'000, 1'230'000}));
    EXPECT_EQ(load({.speedMode = Fast, .version = SmbusVersion::V2_0}, true),
              (Values{100'000, 100'000, 300'000, 2'100'000, 3'300'000}));
    EXPECT_EQ(load({.speedMode = Fast, .version = SmbusVersion::V2_0, .versionMarker = 0}, false),
              (Values{100'000, 400'000, 0, 1'350'000, 3'300'000}));
    EXPECT_EQ(load({.workingVoltage = 5'000'000, .speedMode = Fast}, true),
              (Values{100'000, 100'000, 0, 1'350'000, 3'300'000}));
    EXPECT_EQ(Bytes(DefaultEvSettings(EvProtocolId::Smbus).limitArea, 288, 6), Hex("80F7 3F08 FF0F"));
}
