#include <gtest/gtest.h>

#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/support/test_files.h"

namespace {

template <size_t kBytes>
QByteArray Bytes(const std::array<uint8_t, kBytes>& area, int offset, int count) {
    return {reinterpret_cast<const char*>(&area[offset]), count};
}

EvLimit PdmLimit(EV_SETTINGS& settings, int group, int row) {
    return LimitBlock(settings.limitArea, PdmLimitLayout()).Get(group, row);
}

std::optional<EV_SETTINGS> Read(const QByteArray& members) {
    EV_SETTINGS settings;
    if (!evSettingsFromJson(R"({"protocol": "PDM")" + members + "}", settings)) {
        return std::nullopt;
    }
    return settings;
}

EVPDM_GeneralBlock GeneralOf(const EV_SETTINGS& settings) {
    return ReadArea<EVPDM_GeneralBlock>(settings.generalArea);
}

QByteArray WithGeneral(const QByteArray& members) {
    return R"(, "validation": {"general": {)" + members + "}}";
}

}  // namespace

TEST(PdmModel, DefaultsAreTheStandardsForStereo) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::Pdm);
    // f_CLK 0 to 3.072 MHz; then t_LOW 130 to 196 ns.
    EXPECT_EQ(Bytes(settings.limitArea, 0, 48),
              Hex("00000000 00000000 00000000 00000000 00E02E00 00000000 000001 0000000000"
                  "D0FB0100 00000000 A0FD0200 00000000"));
    EXPECT_EQ(Bytes(settings.limitArea, 224, 6), Hex("CC00 000F FF0F"));
    EXPECT_EQ(Bytes(settings.limitArea, 232, 16), Hex("206CFBFF FFFFFFFF 603D0800 00000000"));
    EXPECT_EQ(Bytes(settings.limitArea, 296, 3), Hex("00 00 0F"));
    EXPECT_EQ(PdmLimit(settings, EvGroup::Timing, PdmTiming::HoldFall), (EvLimit{true, true, false, 3'400, 0}));
    EXPECT_EQ(Bytes(settings.limitArea, 4092, 4), "PDP\x02");
    EXPECT_EQ(Bytes(settings.generalArea, 0, 33),
              Hex("80F0FA0200000000 A05A320000000000 00E02E0000000000 04 30 00 02 14 50 14 50 02"));
    EXPECT_EQ(Bytes(settings.generalArea, 1020, 4), "PDD\x02");
    EXPECT_EQ(std::tuple(settings.protocolId, settings.lineCount, settings.channelItems[1].sourceIndex),
              std::tuple(EvProtocolId::Pdm, 2u, int16_t{1}));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.sampleRate, settings.common.triggerPosition),
              std::tuple(325'520, 500'000'000, -40));
}

TEST(PdmModel, RebuildsAnOlderLimitAreaAndPutsThresholdsRight) {
    EvLimitArea limits{};
    std::array<uint8_t, 1024> general{};
    limits[26] = 1;
    std::memcpy(&limits[32], Hex("D0FB010000000000").constData(), 8);
    std::memcpy(&limits[160], Hex("0300 0400 FF00").constData(), 6);
    std::memcpy(&limits[168], Hex("6F00000000000000 DE00000000000000").constData(), 16);
    std::memcpy(&limits[232], Hex("01 02 0F").constData(), 3);
    general[28] = 30;
    EXPECT_EQ(UpgradePdmLayout(limits, general), 1);
    EXPECT_EQ(Bytes(limits, 224, 6), Hex("030F 040F FF00"));
    EXPECT_EQ(Bytes(limits, 232, 16), Hex("6F00000000000000 DE00000000000000"));
    EXPECT_EQ(Bytes(limits, 296, 3), Hex("01 02 0F"));
    EXPECT_EQ(Bytes(limits, 32, 8), Hex("D0FB010000000000"));
    EXPECT_EQ(Bytes(limits, 160, 8), QByteArray(8, '\0'));
    EXPECT_EQ(Bytes(general, 28, 5), Hex("14 50 14 50 02"));
    EXPECT_EQ(Bytes(limits, 4092, 4), "PDP\x02");
    EXPECT_EQ(Bytes(general, 1020, 4), "PDD\x02");
    // Once current, only a crossed pair changes.
    general[30] = 50;
    general[31] = 40;
    const EvLimitArea before = limits;
    EXPECT_EQ(UpgradePdmLayout(limits, general), 0);
    EXPECT_EQ(limits, before);
    EXPECT_EQ(Bytes(general, 28, 4), Hex("14 50 14 50"));

    // A valid record of the first revision keeps its limits and gains the tag; an invalid one is rebuilt.
    EvLimitArea revisionOne{};
    revisionOne[164] = 0xFF;
    std::array<uint8_t, 1024> valid{};
    std::memcpy(&valid[28], Hex("2D 32 0A 5A 01").constData(), 5);
    EXPECT_EQ(UpgradePdmLayout(revisionOne, valid), 2);
    EXPECT_EQ(revisionOne[164], 0xFF);
    EXPECT_EQ(Bytes(valid, 28, 5), Hex("2D 32 0A 5A 02"));
    for (const char* pair : {"2E 50", "14 5B", "32 32"}) {
        EvLimitArea area{};
        std::array<uint8_t, 1024> invalid{};
        std::memcpy(&invalid[28], (Hex(pair) + Hex("14 50 01")).constData(), 5);
        EXPECT_EQ(UpgradePdmLayout(area, invalid), 1) << pair;
        EXPECT_EQ(Bytes(invalid, 28, 4), Hex("14 50 14 50")) << pair;
    }
}

TEST(PdmModel, LoadingAnOldRecordGivesTheModelItsPresentLayout) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::Pdm);
    settings.limitArea = {};
    settings.limitArea[164] = 0x80;
    settings.generalArea[32] = 0;
    std::memcpy(&settings.generalArea[1020], "\0\0\0\0", 4);
    EVPDM_Struct model;
    model.LoadFromSettings(settings);
    EXPECT_EQ(model.Limits().Get(EvGroup::Timing, PdmTiming::SetupRise), EvLimit{});
    EXPECT_TRUE(model.Limits().Get(EvGroup::Timing, PdmTiming::FallValid).enabled);
    EXPECT_EQ(model.general.revision, 2);
    EXPECT_EQ(Bytes(settings.limitArea, 4092, 4), "PDP\x02");
}

TEST(PdmJson, AbsentMembersGiveTheModelsDefaults) {
    const EV_SETTINGS settings = Read("").value();
    const EVPDM_GeneralBlock general = GeneralOf(settings);
    // Without "decode" the decimation is x16.
    EXPECT_EQ(std::tuple(general.workingVoltage, general.clockSpeed, general.decimationIndex, general.useAudioFrequency,
                         general.mode),
              std::tuple(3'300'000, 3'072'000, uint8_t{0}, uint8_t{0}, PdmMode::Stereo));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.autoCaptureLength, settings.common.clockCount,
                         settings.common.verticalPosition, settings.common.auxValueB),
              std::tuple(325'520, uint8_t{1}, 500, -3.5, 1'000'000));
    EXPECT_EQ(Bytes(settings.limitArea, 224, 6), Hex("FFFF FFFF 0000"));
    EXPECT_EQ(settings.limitArea[0], 0);
}

TEST(PdmJson, ReadsEveryMember) {
    EV_SETTINGS settings = Read(R"(, "channel": [{"label": "DATA", "source": 4, "probe": "direct-in"}],
            "decode": {"mode": "Latch On Fall Only", "audioSettings": {"frequency": "96", "decimationRate": "x128"}},
            "validation": {"general": {"workingVoltage": 1800.0, "clockSpeed": "876", "edgeThresholdHighPercent": 70,
                                       "edgeThresholdLowPercent": 30, "referenceThresholdHighPercent": 90,
                                       "referenceThresholdLowPercent": 10},
                           "advanced": {"clockCount": 64},
                           "specification": {"time": [{"name": "t_SU_fCL", "enable": true, "minimum": 15.1}]}})")
                               .value();
    const EVPDM_GeneralBlock general = GeneralOf(settings);
    // With both audio settings the decimation rate counts.
    EXPECT_EQ(Bytes(settings.generalArea, 8, 25), Hex("40771B0000000000 E05D0D0000000000 06 30 00 01 1E 46 0A 5A 02"));
    EXPECT_EQ(general.clockSpeed, 876'000);
    EXPECT_TRUE((settings.channelItems[1] == EvPatternEntry{3, EvProbeType::Direct, 0, 0, 900'000, 50}));
    EXPECT_EQ(settings.channelItems[0].sourceIndex, 0);
    EXPECT_EQ(PdmLimit(settings, EvGroup::Timing, PdmTiming::SetupFall), (EvLimit{true, true, false, 15'100, 0}));
    EXPECT_EQ(Bytes(settings.limitArea, 224, 6), Hex("FFFB FFFF 0004"));
    EXPECT_EQ(std::tuple(settings.common.clockPeriod, settings.common.EffectiveClockCount(), settings.limitArea[0]),
              std::tuple(1'141'552, 64, uint8_t{1}));
}

TEST(PdmJson, ReadsAnyPositiveClockAndRefusesBadValues) {
    const auto clock = [](const char* text) {
        const auto settings = Read(WithGeneral(QByteArray(R"("clockSpeed": )") + text));
        return settings ? GeneralOf(*settings).clockSpeed : -1;
    };
    EXPECT_EQ(clock(R"("3072")"), 3'072'000);
    EXPECT_EQ(clock(R"("300")"), 300'000);
    EXPECT_EQ(clock(R"("1411.2")"), 1'411'200);
    for (const char* refused : {"3072", R"("0")", R"("-512")", R"("fast")", R"("")"}) {
        EXPECT_EQ(clock(refused), -1) << refused;
    }
    for (const char* refused :
         {R"("edgeThresholdLowPercent": 101)", R"("edgeThresholdLowPercent": -1)", R"("edgeThresholdLowPercent": 5)",
          R"("referenceThresholdHighPercent": 80.0)", R"("referenceThresholdLowPercent": "20")"}) {
        EXPECT_FALSE(Read(WithGeneral(refused))) << refused;
    }
    // The reader leaves the record alone when it refuses.
    EV_SETTINGS kept = DefaultEvSettings(EvProtocolId::I2s);
    const EV_SETTINGS before = kept;
    EXPECT_FALSE(evSettingsFromJson(R"({"protocol": "PDM", "validation": {"general": {"clockSpeed": 3072}}})", kept));
    EXPECT_TRUE(kept == before);
}

TEST(PdmJson, WritesWhatItReads) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::Pdm);
    auto general = GeneralOf(settings);
    general.clockSpeed = 300'000;
    general.useAudioFrequency = 1;
    general.audioKhz = 16;
    general.mode = PdmMode::RiseOnly;
    WriteArea(settings.generalArea, general);
    settings.common.autoCaptureLength = 0;
    settings.common.clockCount = 80;
    const QByteArray text = evSettingsToJson(settings, 1 << 16);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(R"("clockSpeed": "300")")) << text.constData();
    EXPECT_TRUE(text.contains(R"("frequency": "16")"));
    EXPECT_FALSE(text.contains("decimationRate"));
    // t_SU_rCL has no maximum.
    EXPECT_TRUE(text.contains(R"("name": "t_SU_rCL",)"));
    EV_SETTINGS back;
    ASSERT_TRUE(evSettingsFromJson(text, back));
    EXPECT_EQ(Bytes(back.generalArea, 8, 25), Bytes(settings.generalArea, 8, 25));
    for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < LimitBlock(settings.limitArea, PdmLimitLayout()).RowCount(group); ++row) {
            EXPECT_EQ(PdmLimit(back, group, row), PdmLimit(settings, group, row)) << group << " " << row;
        }
    }
    EXPECT_EQ(back.common.clockCount, 80);
}
