#include "display/value_texts.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace {

TEST(BusValueText, WritesEachFormat) {
    using enum LaBusFormat;
    const struct {
        uint64_t value;
        int bits;
        LaBusFormat format;
        const char* text;
    } cases[] = {{0x41, 8, Bin, "01000001"},
                 {0x01, 8, Oct, "001"},
                 {0x41, 8, Dec, "65"},
                 {0x41, 8, Ascii, "'A'"},
                 {0x0A, 8, Ascii, "<LF>"},
                 {0x20, 8, Ascii, "<Space>"},
                 {0x7F, 8, Ascii, "<DEL>"},
                 {0xC1, 8, Ascii, "C1"},
                 {0x141, 16, Ascii, "0141"},
                 {0xABC, 12, Analog, "ABC"},
                 {0xABC, 12, ValueSigned, "-1348"},
                 {UINT64_MAX, 64, Dec, "18446744073709551615"},
                 {UINT64_MAX, 64, ValueSigned, "-1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BusValueText(c.value, c.bits, c.format), c.text);
    }
}

TEST(ScaleTexts, StepThroughTheirUnitsAndStopAtTheLast) {
    EXPECT_EQ(FormatVoltsPerDiv(5'000'000, true, true), "5 V/");
    EXPECT_EQ(FormatVoltsPerDiv(0, false, false), "0V");
    EXPECT_EQ(FormatVoltsPerDiv(2'000'000'000'000, false, false), "2000kV");
    EXPECT_EQ(FormatDbLevel(-20'000'000, false, false, true), "-20dBm");
    EXPECT_EQ(FormatDbLevel(0, true, false, false), "0 dBV");
    EXPECT_EQ(FormatDegrees(45, true, true), "45.00 °/");
    int64_t scale = 1'500'000;
    EXPECT_EQ(VoltUnitStep(&scale), "V");
    EXPECT_EQ(scale, 1);
}

}  // namespace
