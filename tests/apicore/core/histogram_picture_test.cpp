#include "apicore/core/histogram_picture.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace {

constexpr QSize kSize(600, 400);
constexpr QRgb kOrange = qRgb(255, 128, 0);

/// The heights of the bars that stand on the baseline, from left to right.
std::vector<int> BarHeights(const QImage& image) {
    constexpr int kJustAboveBaseline = 280;
    std::vector<int> heights;
    for (int x = 45; x < image.width() - 60; ++x) {
        if (image.pixel(x, kJustAboveBaseline) == kOrange && image.pixel(x - 1, kJustAboveBaseline) != kOrange) {
            int y = kJustAboveBaseline;
            while (image.pixel(x + 1, y) == kOrange) {
                --y;
            }
            heights.push_back(kJustAboveBaseline - y);
        }
    }
    return heights;
}

}  // namespace

TEST(HistogramPicture, DrawsABarForEachUsedBinAndReportsTheDeviations) {
    const ItemHistogram histogram{{10, 0, 0, 30, 50, 0, 0, 0, 0, 10}, 5.5e6, 4.6e6, std::nullopt, 4.7e6, true};
    HistogramInfo info;
    const QImage image = DrawItemHistogram(histogram, kSize, {"5.500 us", "4.600 us", "---", "4.700 us"}, &info);

    const std::vector<int> heights = BarHeights(image);
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_EQ(heights[0], heights[3]);
    EXPECT_NEAR(heights[2] - heights[1], heights[1] - heights[0], 1);
    EXPECT_EQ(info.lowerDeviation + '|' + info.upperDeviation, "-2.1%|---");
}

TEST(HistogramPicture, AMarginIsPositiveInsideALimitAndNegativeOutsideWhateverItsSign) {
    struct Case {
        double minimum, maximum, lowerLimit, upperLimit;
        const char* margins;  // lower|upper
    };
    for (const Case& c : {
             // A level between -15 V and -3 V, inside and then above the upper limit.
             Case{-12e6, -5e6, -15e6, -3e6, "20.0%|66.7%"},
             Case{-12e6, -2e6, -15e6, -3e6, "20.0%|-33.3%"},
             // A clock of 94.3 kHz against 100 kHz, and one below a lower limit of 10 kHz.
             Case{8e3, 94.3e3, 10e3, 100e3, "-20.0%|5.7%"},
         }) {
        const ItemHistogram histogram{{5, 5}, c.maximum, c.minimum, c.upperLimit, c.lowerLimit, true};
        HistogramInfo info;
        DrawItemHistogram(histogram, kSize, {"max", "min", "upper", "lower"}, &info);
        EXPECT_EQ(info.lowerDeviation + '|' + info.upperDeviation, c.margins);
    }
}

TEST(HistogramPicture, WithoutValuesItLeavesTheInfoAlone) {
    HistogramInfo info{.maximum = 7};
    EXPECT_EQ(DrawItemHistogram(std::nullopt, kSize, {}, &info).pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(DrawItemHistogram(ItemHistogram(), kSize, {}, &info).pixelColor(0, 0), QColor(Qt::lightGray));
    EXPECT_EQ(info.maximum, 7);
}
