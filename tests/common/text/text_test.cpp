#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "common/color/color_table.h"
#include "common/text/path_text.h"
#include "common/text/unit_scale.h"
#include "common/text/value_format.h"
#include "common/text/value_parse.h"

namespace {

void ExpectTexts(std::initializer_list<std::pair<QString, const char*>> cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.toStdString(), expected);
    }
}

TEST(ValueFormat, TimesTakeTheLargestPrefixAndRoundTheirFraction) {
    ExpectTexts({{FormatTime(1500000, 2, true), "1.5 μs"},
                 {FormatTime(0, 2, true), "0 s"},
                 {FormatTime(999, 0, false), "999 ps"},
                 {FormatTime(999999, 2, true), "1000 ns"},
                 {FormatTime(999999, 2, false), "1000.00 ns"},
                 {FormatTime(1050, 2, false), "1.05 ns"},
                 {FormatTime(-500, 1, true), "-500 ps"},
                 {FormatTime(-0.5, 1, true), "-0.5 ps"},
                 {FormatTime(0.96, 1, true), "1 ps"},
                 {FormatTime(0.6, 0, true), "0 ps"},
                 {FormatTime(1950, 1, false), "2.0 ns"},
                 {FormatTime(-1950, 1, false), "-2.0 ns"},
                 {FormatTime(-0.96, 1, true), "-1 ps"},
                 {FormatFrequency(999.9999, 3), "1000 Hz"},
                 {FormatTime(9.5 + 0.25, 1, true), "9.8 ps"},
                 {FormatTime(100, 2, true), "100 ps"}});
}

TEST(ValueFormat, CountsAndRatesAreCutBoundedAndStopped) {
    ExpectTexts({{FormatSamples(0), "0 S"},
                 {FormatSamples(1999), "1 kS"},
                 {FormatSamples(-1), "< 0 S"},
                 {FormatSampleRate(1.25e9), "1 GS/s"},
                 {FormatSampleRate(0.5), "< 1 S/s"},
                 {FormatSampleRate(1), "1 S/s"},
                 {FormatFrequency(0.5, 2, 1), "< 1 Hz"},
                 {FormatPrefixedValue(12.3456, 2, kNoPrefix, kNoStopPrefix, false), "12.35 "},
                 {FormatPrefixedValue(-2.9996, 3, kNoPrefix, kNoStopPrefix, true), "-3 "},
                 {FormatPrefixedValue(1e17, 0, kNoPrefix, kNoStopPrefix, true), "100000 T"},
                 {FormatPrefixedValue(5e6, 0, kNoPrefix, kKilo, true), "5000 k"},
                 {FormatPrefixedValue(5e6, 1, kNoPrefix, kNoStopPrefix, false, 0, 2500), "> 2.5 k"}});
}

TEST(ValueFormat, UnitsWithTablesOfTheirOwn) {
    ExpectTexts({{FormatVoltage(0, 0, true), "0 V"},
                 {FormatCurrent(-400, 1000, true), "0 uA"},
                 {FormatVoltage(1234567, 0, false), "1.235V"},
                 {FormatVoltage(1234567, 100000, false), "1.2V"},
                 {FormatVoltage(-1500, 1000, true), "-2 mV"},
                 {FormatCurrent(5e12, 0, true), "5000 kA"},
                 {FormatProbeRatioPerAmp(0.5), "500uV/A"},
                 {FormatProbeRatioPerAmp(30), "30mV/A"},
                 {FormatProbeRatioPerAmp(1000), "1V/A"},
                 {FormatProbeRatioPerAmp(-5000), "-5000000uV/A"},
                 {FormatHz(1500, 3), "1.5Hz"},
                 {FormatHz(0, 3), "0Hz"},
                 {FormatHz(100000, 0), "100Hz"},
                 {FormatHz(1500000, 3), "1.5kHz"},
                 {FormatByteSize(999, 1), "< 1 KB"},
                 {FormatByteSize(1500, 2), "1.50 KB"},
                 {FormatByteSize(1999999, 2), "2 MB"},
                 {FormatByteSize(1960, 1), "2 KB"},
                 {FormatByteSize(1049, 1), "1.0 KB"},
                 {FormatByteSize(3e15, 0), "3000 TB"}});
}

TEST(ValueParse, PrefixesCountFromTheBaseUpwards) {
    EXPECT_EQ(ParsePicoValue("5 ms"), 5'000'000'000);
    EXPECT_EQ(ParsePicoValue(" +2.5ns"), 2500);
    EXPECT_EQ(ParsePicoValue("7"), 7'000'000'000'000);
    for (const char* micro : {"1.001 us", "1.001 μs", "1.001 µs", "1.001U"}) {
        EXPECT_EQ(ParsePicoValue(micro), 1'001'000) << micro;
    }
    EXPECT_DOUBLE_EQ(ParseMicroValue("-1.5 mV"), -1500);
    EXPECT_EQ(ParseUnitValue("4.1M"), 4'100'000);
    EXPECT_EQ(ParseUnitValue("2m"), 2'000'000);
    // Numbers are read as the C library reads them, hexadecimal ones included.
    EXPECT_EQ(ParseUnitValue("0x10"), 16);
    EXPECT_EQ(ParsePicoValue("-0x2ns"), -2000);
    EXPECT_EQ(ParsePicoValue("1e-9"), 1000);
}

TEST(ValueParse, NonsenseIsZeroAndTooMuchIsTheLimit) {
    for (const char* text : {"", "abc", "inf", "nan", "+-1", "--1", "0x"}) {
        EXPECT_EQ(ParsePicoValue(text), 0) << text;
    }
    EXPECT_EQ(ParsePicoValue("1e30"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParsePicoValue("-1e30"), std::numeric_limits<int64_t>::min());
}

TEST(ValueParse, BitRatesNeedAUnit) {
    EXPECT_EQ(ParseBitRate("10Kb"), 10'000);
    EXPECT_EQ(ParseBitRate("10.9kB"), 80'000);
    EXPECT_EQ(ParseBitRate("100"), 0);
    EXPECT_EQ(ParseBitRate("100b"), 0);
}

TEST(TypedValue, IsReadWholeWithEitherDecimalSignAndTheFieldsUnit) {
    struct Case {
        const char* text;
        const char* unit;
        int prefix;
        double value;
        int smallest = kPico;
    };
    for (const Case& c : std::initializer_list<Case>{{"1,5", "", kNoPrefix, 1.5},
                                                     {"1,75", "", kNoPrefix, 1.75},
                                                     {" -0.25 ", "", kNoPrefix, -0.25},
                                                     {".5", "", kNoPrefix, 0.5},
                                                     {"2.5 mV", "V", kNoPrefix, 0.0025},
                                                     {"500mV", "V", kNoPrefix, 0.5},
                                                     {"500 mV", "V", kNoPrefix, 0.5},
                                                     {"500 mv", "V", kNoPrefix, 0.5},
                                                     {"-1.5 V", "V", kNoPrefix, -1.5},
                                                     {"2 k", "V", kNoPrefix, 2000},
                                                     {"1e-3 V", "V", kNoPrefix, 0.001},
                                                     {"250 μA", "A", kNoPrefix, 250e-6},
                                                     {"250 µA", "A", kNoPrefix, 250e-6},
                                                     {"250uA", "A", kNoPrefix, 250e-6},
                                                     {"1,5us", "s", kPico, 1.5e6},
                                                     {"10 ns", "s", kPico, 1e4},
                                                     {"2", "s", kPico, 2e12},
                                                     {"2.5 MS/s", "S/s", kNoPrefix, 2.5e6},
                                                     {"2m", "S/s", kNoPrefix, 2e6, kNoPrefix},
                                                     {"10 kS", "S", kNoPrefix, 1e4},
                                                     {"10 KS", "S", kNoPrefix, 1e4, kNoPrefix},
                                                     {"2m", "S", kNoPrefix, 2e-3}}) {
        const TypedValue typed = ReadTypedValue(c.text, c.unit, c.prefix, c.smallest);
        ASSERT_TRUE(typed.value.has_value()) << c.text << ": " << typed.refusal.toStdString();
        EXPECT_DOUBLE_EQ(*typed.value, c.value) << c.text;
        EXPECT_TRUE(typed.refusal.isEmpty()) << c.text;
    }
}

TEST(TypedValue, RefusesTheWholeTextWithItsReason) {
    struct Case {
        const char* text;
        const char* unit;
        const char* reason;
        int smallest = kPico;
    };
    const char* kTwoSigns = "This is no number: it has more than one decimal sign, or a gap.";
    for (const Case& c :
         std::initializer_list<Case>{{"", "V", "This is not a number."},
                                     {"abc", "V", "This is not a number."},
                                     {"-", "", "This is not a number."},
                                     {"1.2.3", "V", kTwoSigns},
                                     {"1,000.5", "", kTwoSigns},
                                     {"1 2", "", kTwoSigns},
                                     {"3abc", "V", "\"abc\" is no unit of this value, which is in V."},
                                     {"5 p", "V", "\"p\" is no unit of this value, which is in V.", kMicro},
                                     {"5 ms", "V", "\"ms\" is no unit of this value, which is in V."},
                                     {"3abc", "", "Only a number is taken here, not \"abc\"."},
                                     {"2.5 mV", "", "Only a number is taken here, not \"mV\"."},
                                     {"1e999", "", "This number is too large."}}) {
        const TypedValue typed = ReadTypedValue(c.text, c.unit, kNoPrefix, c.smallest);
        EXPECT_FALSE(typed.value.has_value()) << c.text;
        EXPECT_EQ(typed.refusal.toStdString(), c.reason) << c.text;
    }
}

TEST(PathText, TakesBothSeparators) {
    ExpectTexts({{NormalizePath("/a//b/../c\\"), "/a/c/"},
                 {NormalizePath(""), ""},
                 {FolderOfPath("/y.LYV"), "/"},
                 {FolderOfPath("C:\\x\\y.LYV"), "C:/x/"},
                 {FileNameOfPath("C:\\x\\y.LYV"), "y.LYV"},
                 {FileBaseName("/x/y.LYV.LYV", ".LYV"), "y.LYV"},
                 {FileBaseName("/x/y.lyv", ".LYV"), "y.lyv"},
                 {ReplaceSuffix("/x/y.cfg", ".LYV"), "/x/y.LYV"},
                 {ReplaceSuffix("/x.d/y", ".LYV"), "/x.d/y.LYV"},
                 {ReplaceSuffix("y.cfg", ".LYV"), "y.LYV"},
                 {ElidePath("/a//bcd", 6), "/a//bc..."},
                 {ElidePath("/a//bcd", 7), "/a/bcd"}});
}

// Reports write their values through `FixedText`; Qt's own fixed form is the oracle, digit for digit, including its
// halfway cases (away from zero), its negative zero ("0.000") and what it does beyond the fast path.
TEST(UnitScale, FixedTextIsQtsFixedForm) {
    std::vector<double> values = {0,
                                  -0.0,
                                  0.0625,
                                  -0.0625,
                                  1.0625,
                                  0.1875,
                                  2.5,
                                  0.25,
                                  -0.25,
                                  0.5,
                                  -0.0001,
                                  0.0005,
                                  1.0005,
                                  999.9995,
                                  -999.9995,
                                  5e-324,
                                  1e15,
                                  -1e15,
                                  9.99e14,
                                  1e21,
                                  1e300,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 17);
    std::uniform_int_distribution<int64_t> sixteenths(-1'000'000, 1'000'000);
    for (int each = 0; each < 50'000; ++each) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        // Halfway cases of every number of decimals up to three, and their neighbours.
        const double halfway = static_cast<double>(sixteenths(random)) / 16;
        values.insert(values.end(), {halfway, std::nextafter(halfway, 1e300), std::nextafter(halfway, -1e300)});
    }
    for (const double value : values) {
        // A negative number of decimals is Qt's six.
        for (const int decimals : {-1, 0, 1, 3, 6, 9}) {
            ASSERT_EQ(FixedText(value, decimals, " ns").toStdString(),
                      (QString::number(value, 'f', decimals) + " ns").toStdString())
                << std::hexfloat << value << " with " << decimals;
        }
    }
    EXPECT_EQ(FormatTimeValue(1062.5).toStdString(), "1.063 ns");
    EXPECT_EQ(FormatFrequencyValue(-2.5e6).toStdString(), "-2.500 MHz");
}

TEST(ColorTable, ChannelColorsRepeatAfterSixteen) {
    EXPECT_EQ(ChannelColor(0), QColor(255, 255, 0));
    EXPECT_EQ(ChannelColor(16), QColor(255, 255, 0));
    EXPECT_EQ(ChannelColor(5), QColor(255, 116, 29));
    EXPECT_EQ(ColorFromTable(55), QColor(128, 128, 128));
}

}  // namespace
