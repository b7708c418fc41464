#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/validation/limits/i2c_limits.h"
#include "common/validation/limits/i2s_limits.h"
#include "common/validation/limits/i3c_limits.h"
#include "common/validation/limits/pdm_limits.h"
#include "common/validation/limits/rffe_limits.h"
#include "common/validation/limits/smbus_limits.h"
#include "common/validation/limits/spi_limits.h"
#include "common/validation/limits/spmi_limits.h"
#include "common/validation/limits/uart_limits.h"
#include "tests/support/catalogue.h"
#include "tests/support/test_files.h"

using enum EVValueKind;

TEST(LimitText, ParsesAndFormatsWithoutLosingADigit) {
    const std::tuple<const char*, EVValueKind, int64_t, const char*> cases[] = {
        {"2.01 ns", Time, 2010, "2.01 ns"},
        {"0.9996US", Time, 999'600, "999.6 ns"},
        {"-500", Time, -500, "-500 ps"},
        {"5 μs", Time, 5'000'000, "5 us"},
        {"2000 s", Time, 2'000'000'000'000'000, "2000 s"},
        {"3.072 Mbps", Frequency, 3'072'000, "3.072 MHz"},
        {"100 kHz", Frequency, 100'000, "100 KHz"},
        {"10 MV", Voltage, 10'000, "10 mV"},
        {"-1.234567 V", Voltage, -1'234'567, "-1.234567 V"},
        {"45.5 %", Percent, 455, "45.5 %"},
        {"8 bytes", ByteCount, 8, "8 bytes"},
    };
    for (const auto& [text, kind, value, formatted] : cases) {
        EXPECT_EQ(ParseEvLimitValue(text, kind), value) << text;
        EXPECT_EQ(FormatEvLimitValue(value, kind), formatted);
    }
    for (const char* text : {"5 ns", "-5 ns", ".5ns", " x", "1 s", "5 \u03BCs", "5\u00B5s"}) {
        EXPECT_TRUE(IsValidEvLimitText(QString::fromUtf8(text), Time)) << text;
    }
    // Both micro signs are the "u" of the unit words.
    EXPECT_EQ(ParseEvLimitValue(QString::fromUtf8("4.7 \u00B5s"), Time), 4'700'000);
    EXPECT_EQ(ParseEvLimitValue(QString::fromUtf8("-2 \u03BCV"), Voltage), -2);
    // What is refused says why.
    const std::pair<const char*, const char*> refused[] = {
        {"5", "Type a number with its unit (ms, us, ns, ps, s), or X for no limit."},
        {"5 V", "Type a number with its unit (ms, us, ns, ps, s), or X for no limit."},
        {"", "Type a number with its unit (ms, us, ns, ps, s), or X for no limit."},
        {"5-ns", "\"5-\" is not a number."},
        {"1.2.3 ns", "\"1.2.3\" is not a number."},
        {"1e3 ns", "\"1e3\" is not a number."},
        {"2 s", "The value is out of range (-1 s to 1 s)."},
    };
    for (const auto& [text, reason] : refused) {
        EXPECT_FALSE(IsValidEvLimitText(text, Time)) << text;
        EXPECT_EQ(EvLimitRefusal(text, Time), reason) << text;
    }
    EXPECT_EQ(EvLimitRefusal("1001 %", Percent), "The value is out of range (-1000 % to 1000 %).");
}

TEST(I2cLimits, FollowTheBus) {
    const auto text = [](const I2cBus& bus, int group, int index) {
        const EVSpecRow row = ApplyI2CBusOverrides(bus)[group][index];
        return QStringList{row.symbol, row.minText, row.maxText, row.listed ? "listed" : "hidden"}.join('|');
    };
    using enum I2cSpeedMode;
    EXPECT_EQ(text({}, EvGroup::Voltage, 6), "V<sub>DAT,Max</sub>|3.13 V|4.18 V|listed");
    EXPECT_EQ(text({FastPlus, 1'800'000}, EvGroup::Voltage, 3), "V<sub>High</sub>|1.26 V|2.3 V|listed");
    EXPECT_EQ(text({Fast, 1'800'000}, EvGroup::Timing, 21), "t<sub>fDA(Target)</sub>|6.55 ns|300 ns|hidden");
    EXPECT_EQ(text({Standard, 2'000'000}, EvGroup::Voltage, 12), "V<sub>CLK,OL</sub>|X|X|listed");
    EXPECT_EQ(text({UltraFast}, EvGroup::Voltage, 15), "V<sub>DAT,OH</sub>|2.9 V|X|listed");
    EXPECT_EQ(text({HighSpeed, 0, 400}, EvGroup::Frequency, 0), "f<sub>SCLH</sub>|0 MHz|1.7 MHz|listed");
    EXPECT_EQ(text({HighSpeed, 0, 400, I2cTargets::AllTargets}, EvGroup::Timing, 20),
              "t<sub>rDAH(Target)</sub>|20 ns|160 ns|listed");
    EXPECT_EQ(text({Standard, 0, 100, I2cTargets::ControllerOnly}, EvGroup::Voltage, 0),
              "V<sub>CLK,Low</sub>|-0.5 V|0.99 V|hidden");
}

TEST(I2cLimits, AnUntaggedAreaIsUpgradedOnce) {
    EvLimitArea area{};
    area[0] = 1;
    area[592 + 16 * 5 + 8] = 7;  // the maximum of the last Target row
    area[688] = area[690] = 0x20;
    area[696 + 16 * 3] = 9;  // the minimum of the last margin
    area[768] = area[776] = 0x08;
    ASSERT_TRUE(UpgradeI2cLimitBlock(area));
    EXPECT_FALSE(UpgradeI2cLimitBlock(area));

    const LimitBlock block(area, I2cLimitLayout());
    EXPECT_TRUE(block.IsCustom());
    EXPECT_EQ(block.Get(EvGroup::Timing, 21), (EvLimit{true, false, true, 0, 7}));
    EXPECT_EQ(block.Get(EvGroup::Voltage, 11), (EvLimit{true, true, false, 9, 0}));
    EXPECT_EQ(block.Get(EvGroup::Voltage, 12), EvLimit());
}

namespace {

/// The descriptions of every row that some bus, mode or type lists, with the labels that I2C's analyser and limit page
/// give its rows of targets.
QStringList EveryDescription() {
    std::vector<EvSpecRows> tables{I2sSpecRows(), UartSpecRows()};
    for (int mode = 0; mode < kI2cSpeedModeCount; ++mode) {
        tables.push_back(I3cSpecRows(static_cast<I3cSpeedMode>(mode)));
    }
    for (int mode = 0; mode <= static_cast<int>(SmbusSpeedMode::Customized); ++mode) {
        tables.push_back(SmbusSpecRows(static_cast<SmbusSpeedMode>(mode)));
    }
    for (int type = 0; type < kSpiTypeCount; ++type) {
        tables.push_back(SpiSpecRows(static_cast<SpiType>(type)));
    }
    for (const PdmMode mode : {PdmMode::RiseOnly, PdmMode::FallOnly, PdmMode::Stereo}) {
        tables.push_back(PdmSpecRows(mode));
    }
    for (int range = 0; range <= static_cast<int>(RffeFrequencyRange::ExtendedHalfRate); ++range) {
        tables.push_back(RffeSpecRows(static_cast<RffeFrequencyRange>(range)));
    }
    tables.push_back(SpmiSpecRows(SpmiDeviceType::HighSpeed));
    tables.push_back(SpmiSpecRows(SpmiDeviceType::LowSpeed));
    const size_t i2cTables = tables.size();
    for (int mode = 0; mode < kI2cSpeedModeCount; ++mode) {
        tables.push_back(I2cSpecRows(static_cast<I2cSpeedMode>(mode)));
    }
    QStringList descriptions;
    for (size_t table = 0; table < tables.size(); ++table) {
        for (const QList<EVSpecRow>& group : tables[table]) {
            for (const EVSpecRow& row : group) {
                descriptions << row.description;
                if (table >= i2cTables) {
                    descriptions << QString(row.description).replace("(Target)", "(Targets)")
                                 << QString(row.description).replace("(Target)", "(0x5A)")
                                 << QString(row.description).remove("(Target)");
                }
            }
        }
    }
    descriptions.removeDuplicates();
    return descriptions;
}

}  // namespace

TEST(ItemDescriptions, AreShownInTheUsersLanguageWithTheEditsOfTheBus) {
    const QStringList descriptions = EveryDescription();
    ASSERT_GT(descriptions.size(), 150);
    for (const QString& description : descriptions) {
        EXPECT_EQ(ShownDescription(description), description);
    }

    const QRegularExpression han(R"(\p{Han})");
    struct Case {
        const char* language;
        const char* english;
        const char* shown;
    };
    for (const Case& row : {
             Case{"zh_tw", "SCL clock frequency", "SCL 時脈頻率"},
             Case{"zh_tw", "SCLH clock frequency", "SCLH 時脈頻率"},
             Case{"zh_tw", "Rise time of SDAH signal(Targets)", "SDAH 訊號上升時間(所有目標裝置)"},
             Case{"zh_tw", "Data hold time(0x5A)", "資料保持時間(0x5A)"},
             Case{"zh_tw", "Data hold time(Target)", "資料保持時間(目標裝置)"},
             Case{"zh_cn", "Fall time of SCLH signal", "SCLH 信号下降时间"},
             Case{"zh_cn", "Cumulative clock low extend time (master device)", "累计时钟低电平延展时间（主设备）"},
             Case{"zh_cn", "A text of no table", "A text of no table"},
             Case{"zh_cn", "A text of no table(Targets)", "A text of no table(Targets)"},
         }) {
        SCOPED_TRACE(row.english);
        const InstalledCatalogue catalogue(row.language);
        EXPECT_EQ(ShownDescription(row.english), QString(row.shown));
    }
    for (const char* language : {"zh_tw", "zh_cn"}) {
        const InstalledCatalogue catalogue(language);
        for (const QString& description : descriptions) {
            EXPECT_TRUE(ShownDescription(description).contains(han)) << language << ": " << description.toStdString();
        }
    }
}
