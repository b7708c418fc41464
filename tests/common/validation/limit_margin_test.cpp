#include "common/validation/limit_margin.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(LimitMargin, IsPositiveInsideAndNegativeOutsideWhateverTheLimitsSign) {
    using enum LimitSide;
    const struct {
        double value, limit;
        LimitSide side;
        const char* text;
    } cases[] = {
        {94.3e3, 100e3, Upper, "5.7%"},                      // a clock below its highest rate
        {105e3, 100e3, Upper, "-5.0%"},                      // and above it
        {1.2e-6, 1e-6, Lower, "20.0%"},                      // a time above its least
        {0.8e-6, 1e-6, Lower, "-20.0%"},                     // and below it
        {-6, -5, Upper, "20.0%"},                            // a low level of -6 V, below its highest of -5 V
        {-4, -5, Upper, "-20.0%"},                           // -4 V, above it
        {-14, -15, Lower, "6.7%"},                           // above a least of -15 V
        {-16, -15, Lower, "-6.7%"},                          // below it
        {-1, 2, Upper, "150.0%"},                            // limits of either sign
        {1, -2, Lower, "150.0%"},        {1, 0, Upper, ""},  // a limit of 0 has no size
    };
    for (const auto& [value, limit, side, text] : cases) {
        EXPECT_EQ(MarginText(value, limit, side).toStdString(), text) << value << " " << limit;
    }
}

TEST(LimitMargin, AValueInsideBothLimitsHasTwoPositiveMargins) {
    for (const auto& [lower, value, upper] : {std::array{1.0, 2.0, 3.0}, {-3.0, -2.0, -1.0}, {-1.0, 0.5, 1.0}}) {
        EXPECT_GT(*MarginPercent(value, lower, LimitSide::Lower), 0) << value;
        EXPECT_GT(*MarginPercent(value, upper, LimitSide::Upper), 0) << value;
    }
}

}  // namespace
