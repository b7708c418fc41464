#include <gtest/gtest.h>

#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_spmi_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/support/test_files.h"

namespace {

QByteArray Bytes(std::span<const uint8_t> area, int offset, int count) {
    return {reinterpret_cast<const char*>(&area[offset]), count};
}

EV_SETTINGS FromJson(const QByteArray& text) {
    EV_SETTINGS settings;
    EXPECT_TRUE(evSettingsFromJson(text, settings)) << text.constData();
    return settings;
}

EvLimit RffeLimit(EV_SETTINGS settings, int group, int row) {
    return LimitBlock(settings.limitArea, RffeLimitLayout()).Get(group, row);
}

}  // namespace

TEST(MipiModels, DefaultsAreThoseOfTheStandardRangeAndTheHighSpeedDevice) {
    const EV_SETTINGS rffe = DefaultEvSettings(EvProtocolId::Rffe);
    EXPECT_EQ(RffeLimit(rffe, EvGroup::Frequency, 0), (EvLimit{true, true, true, 32'000, 26'000'000}));
    EXPECT_EQ(RffeLimit(rffe, EvGroup::Timing, RffeTiming::ReadDelaySlave), (EvLimit{false, false, true, 0, 25'000}));
    EXPECT_EQ(RffeLimit(rffe, EvGroup::Timing, 26), (EvLimit{true, false, true, 0, 60'000}));
    EXPECT_EQ(RffeLimit(rffe, EvGroup::Voltage, RffeVoltage::High), (EvLimit{true, true, true, 1'440'000, 1'800'000}));
    // The test point is the master's; the custom flag, bit 1 of the same byte, is clear.
    EXPECT_EQ(rffe.limitArea[kRffeTestPointOffset], 0x01);
    EXPECT_EQ(std::tuple(rffe.common.clockPeriod, rffe.common.triggerPosition, rffe.channelItems[1].level),
              std::tuple(38'461, -40, 900'000));

    const EV_SETTINGS spmi = DefaultEvSettings(EvProtocolId::Spmi);
    EXPECT_EQ(LimitBlock(const_cast<EvLimitArea&>(spmi.limitArea), SpmiLimitLayout()).Get(EvGroup::Timing, 4),
              (EvLimit{true, true, true, 0, 11'000}));
    EXPECT_EQ(Bytes(spmi.generalArea, 8, 10), Hex("01 00 0000 31464153 00 03"));
    EXPECT_EQ(std::tuple(spmi.common.clockPeriod, spmi.common.triggerPosition, spmi.common.autoClockCount),
              std::tuple(38'461, 40, 1000));
}

TEST(MipiModels, ARecordWithoutTheFilterMarkerLoadsWithoutAFilter) {
    EV_SETTINGS record = DefaultEvSettings(EvProtocolId::Spmi);
    EVSPMI_GeneralBlock general{.filterEnabled = 1, .filterValue = 9, .testSignals = 0};
    general.marker = 0;
    WriteArea(record.generalArea, general);
    EVSPMI_Struct model;
    model.LoadFromSettings(record);
    EXPECT_EQ(std::tuple(model.general.FilterOn(), model.general.filterValue, model.general.testSignals),
              std::tuple(false, 0, 3));

    general = {.filterType = static_cast<SpmiFilterType>(5), .testSignals = 6};
    WriteArea(record.generalArea, general);
    model.LoadFromSettings(record);
    EXPECT_EQ(std::tuple(model.general.filterType, model.general.testSignals),
              std::tuple(SpmiFilterType::SlaveAddress, 2));
}

TEST(MipiJson, ReadsTheTriggerAndTheLimitsOfBothBuses) {
    const EV_SETTINGS rffe = FromJson(R"({"protocol": "MIPI RFFE",
        "channel": [{"label": "SDATA", "source": 3, "probe": "direct-in"}],
        "trigger": {"commandSequence": "Register 0 Write", "slaveAddress": "01X1b", "data": ["7Fh", 3, "FFh"],
                    "fixedOffset": {"enable": true, "value": 300}},
        "validation": {"general": {"workingVoltage": 1200, "frequencyRange": "Extended Frequency Range",
                                   "testPoint": "non-BOM", "readOperation": "sRead"},
            "specification": {"time": [{"name": "t_SCLKOH", "enable": true, "minimum": 9.5}]}}})");
    // Register 0 Write keeps 7 bits of data; three items make a count of three.
    EXPECT_EQ(Bytes(rffe.triggerArea, 0, 4), Hex("80 80 05 0D"));
    EXPECT_EQ(std::tuple(rffe.triggerArea[8], rffe.triggerArea[16], rffe.triggerArea[9], rffe.triggerArea[17]),
              std::tuple(0x7F, 0x7F, 0, 0));
    EXPECT_EQ(Bytes(rffe.triggerArea, 24, 2), Hex("2C 05"));
    EXPECT_EQ(std::tuple(rffe.limitArea[kRffeRangeOffset], rffe.limitArea[kRffeTestPointOffset], rffe.generalArea[8]),
              std::tuple(2, 0x02, 1));
    EXPECT_EQ(RffeLimit(rffe, EvGroup::Timing, 0), (EvLimit{true, true, false, 9'500, 0}));
    EXPECT_FALSE(RffeLimit(rffe, EvGroup::Timing, 1).enabled);
    EXPECT_EQ(rffe.channelItems[1], (EvPatternEntry{2, EvProbeType::Direct, 0, 0, 600'000, 50}));

    const EV_SETTINGS spmi = FromJson(R"({"protocol": "MIPI SPMI", "decode": {"version": "1.0"},
        "trigger": {"commandSequence": "Register Write", "registerAddress": "12X4h"},
        "validation": {"general": {"deviceType": "Low Speed Device", "addressFilterEnabled": true,
                                   "addressFilterType": 1, "addressFilterValue": 4660, "testSignalMask": 2}}})");
    EXPECT_EQ(Bytes(spmi.triggerArea, 0, 8), Hex("40 E0 00 00 0412 0FFF"));
    EXPECT_EQ(Bytes(spmi.generalArea, 8, 10), Hex("00 01 3412 31464153 01 02"));
    EXPECT_EQ(spmi.common.clockPeriod, 66'666);
}

TEST(MipiJson, ExportImportExportGivesTheSameBytesAndOldMasksAreKnown) {
    EV_SETTINGS rffe = DefaultEvSettings(EvProtocolId::Rffe);
    rffe.triggerArea[0] = 0x60;
    rffe.triggerArea[1] = 0x80;  // the mask that earlier files gave "Register Read"
    for (const EV_SETTINGS& settings : {rffe, DefaultEvSettings(EvProtocolId::Spmi)}) {
        const QByteArray first = evSettingsToJson(settings, 1 << 20);
        ASSERT_FALSE(first.isEmpty());
        EV_SETTINGS loaded;
        ASSERT_TRUE(evSettingsFromJson(first, loaded));
        EXPECT_EQ(evSettingsToJson(loaded, 1 << 20), first);
    }
    const QByteArray text = evSettingsToJson(rffe, 1 << 20);
    EXPECT_TRUE(text.contains("\"commandSequence\": \"Register Read\"")) << text.constData();
    // Every field that the reader takes is written: a fixed offset of 2 survives an export and an import.
    const EV_SETTINGS offset = FromJson(R"({"protocol": "MIPI RFFE", "trigger": {"commandSequence": "Register Write",
        "fixedOffset": {"enable": true, "value": 2}}})");
    EV_SETTINGS reloaded;
    ASSERT_TRUE(evSettingsFromJson(evSettingsToJson(offset, 1 << 20), reloaded));
    EXPECT_EQ(reloaded.triggerArea[24], 2);
    EXPECT_EQ(reloaded.triggerArea[25] & 0x01, 0x01);
    EXPECT_TRUE(text.contains(R"("fixedOffset": {)")) << text.constData();
    // Only the items of the master's probe with Read in the standard range are written.
    EXPECT_TRUE(text.contains("\"t_SU_M_Rd\"") && !text.contains("\"t_SU_S\"") && !text.contains("\"t_PD_S_sR\""));
}

TEST(MipiJson, ADamagedDocumentGivesItsCodeAndChangesNothing) {
    const auto spmi = [](const char* general) {
        return QByteArray(R"({"protocol": "MIPI SPMI", "validation": {"general": {)") + general + "}}}";
    };
    const std::pair<QByteArray, int> cases[] = {
        {spmi(R"("testSignalMask": 0)"), 10},
        {spmi(R"("testSignalMask": 4)"), 10},
        {spmi(R"("addressFilterValue": 70000)"), 10},
        {spmi(R"("addressFilterType": 2)"), 10},
        {spmi(R"("deviceType": 1)"), 10},
        {R"({"protocol": "MIPI RFFE", "validation": {"general": {"frequencyRange": 2}}})", 10},
        {R"({"protocol": "MIPI RFFE", "channel": [{"label": "SCL", "source": 1, "probe": "x10"}]})", 6},
        {R"({"protocol": "MIPI RFFE", "validation": {"specification": {"time": [{"name": "t_SCL"}]}}})", 9},
    };
    for (const auto& [text, code] : cases) {
        JsonEVSettings json((EV_SETTINGS()));
        EXPECT_FALSE(json.ReadText(text));
        EXPECT_EQ(static_cast<int>(json.lastError), code) << text.constData();
        EXPECT_TRUE(json.settings == EV_SETTINGS());
    }
}
