#include <gtest/gtest.h>

#include "common/pattern/bit_pattern_text.h"

namespace {

BitPattern Pattern(std::string_view bits) {
    BitPattern pattern(static_cast<int>(bits.size()));
    std::ranges::copy(bits, pattern.characters.begin());
    return pattern;
}

TEST(BitPattern, ParsesText) {
    const struct {
        const char* text;
        bool valid;
        std::string_view bits;
    } cases[] = {
        {"3FH", true, "0000111111"},     {"1FFFH", true, "00011111"},
        {"7fh", true, "1111111"},        {"255", true, "11111111"},
        {"256", true, "00000000"},       {", 1010b 0011b", true, "10100011"},
        {"XXh", true, "XXXXXXXX"},       {"1h,2h ", true, "00010010"},
        {"1x0110b", true, "1X01"},       {"12B", false, "XXXXXXXX"},
        {"1010b,2b", false, "XXXXXXXX"}, {"Z1", false, "XXXX"},
        {"1A", false, "XXXX"},           {" ", false, "XXXX"},
    };
    for (const auto& c : cases) {
        BitPattern pattern = Pattern(std::string(c.bits.size(), '1'));
        EXPECT_EQ(TextToBits(pattern, c.text), c.valid) << c.text;
        EXPECT_EQ(pattern.Bits(), c.bits) << c.text;
    }
    BitPattern pattern = Pattern("10");
    EXPECT_FALSE(TextToBits(pattern, ""));
    EXPECT_EQ(pattern.Bits(), "10");
}

TEST(BitPattern, PrintsText) {
    EXPECT_EQ(BitsToText(Pattern("0001XXXX"), 16), "1Xh");
    EXPECT_EQ(BitsToText(Pattern("0001XXXX"), 2), "0001XXXXb");
    EXPECT_EQ(BitsToText(Pattern("00X1XXXX"), 16), "00X1XXXXb");
    EXPECT_EQ(BitsToText(Pattern("00X1XXXX"), 10), "00X1XXXXb");
    EXPECT_EQ(BitsToText(Pattern("XX1010"), 16), "XAh");
    EXPECT_EQ(BitsToText(Pattern("1111111111"), 10), "1023");
}

TEST(BitPattern, ConvertsToAndFromValueAndMask) {
    quint8 value = 0;
    quint8 mask = 0;
    Pattern("1X0").GetValueMask(value, mask);
    EXPECT_EQ(std::pair(+value, +mask), std::pair(4, 5));
    Pattern("000011110101").GetValueMask(value, mask);
    EXPECT_EQ(std::pair(+value, +mask), std::pair(0xF5, 0xFF));

    BitPattern pattern(3);
    pattern.SetValueMask(4, 5);
    EXPECT_EQ(pattern.Bits(), "1X0");
    pattern.Resize(9);
    pattern.SetValueMask(4, 5);
    EXPECT_EQ(pattern.Bits(), "XXXXXXXXX");
    pattern.SetValueMask32(0x104, 0x105);
    EXPECT_EQ(pattern.Bits(), "1XXXXX1X0");
}

TEST(BitPattern, ResizesAtEitherEnd) {
    const auto resized = [](std::string_view bits, int length, bool keepRight) {
        BitPattern pattern = Pattern(bits);
        pattern.Resize(length, keepRight);
        return std::string(pattern.Bits());
    };
    EXPECT_EQ(resized("1010", 6, false), "1010XX");
    EXPECT_EQ(resized("1010", 6, true), "XX1010");
    EXPECT_EQ(resized("101100", 4, false), "1011");
    EXPECT_EQ(resized("101100", 4, true), "1100");
    EXPECT_EQ(resized("1", 99, true).size(), 64U);
}

}  // namespace
