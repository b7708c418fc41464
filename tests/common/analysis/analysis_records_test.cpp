#include <gtest/gtest.h>

#include <QtEndian>

#include "common/analysis/math_settings.h"
#include "common/analysis/meas_result_block.h"
#include "common/analysis/meas_settings.h"
#include "common/analysis/wfm_ref_point.h"

namespace {

TEST(MeasSettings, NameAndSlewUnitsAreNoChange) {
    _OneMeasureSettings renamed{.name = "x", .slewTimeUnit = SlewTimeUnit::Second};
    EXPECT_TRUE(IsOnlyChangeName({}, renamed));
    renamed.level2[kMiddleLevel] = 0.4;
    EXPECT_FALSE(IsOnlyChangeName({}, renamed));
}

TEST(MeasResultBlock, HasTheStoredLayoutAndReadsBack) {
    const MeasureStaticData item{.valid = true,
                                 .frameCount = 7,
                                 .current = 1.5,
                                 .minimum = -3,
                                 .maximum = 4,
                                 .unit = MeasUnit::Count,
                                 .valueCount = 9,
                                 .spareCounters = {1, 2, 3}};
    const QByteArray block = EncodeMeasResultBlock({item, {}});

    ASSERT_EQ(block.size(), 8 + 2 * 178);
    const char* first = block.data() + 8;
    EXPECT_EQ(qFromBigEndian<double>(first + 21), 1.5);
    EXPECT_EQ(qFromBigEndian<double>(first + 29), 4);
    EXPECT_EQ(qFromBigEndian<double>(first + 37), -3);
    EXPECT_EQ(block.mid(8 + 69, 20).toHex(), "00000007ffffffff000000020000000300000001");
    EXPECT_EQ(DecodeMeasResultBlock(block), (std::vector{item, MeasureStaticData{}}));
}

TEST(MeasResultBlock, CutOrOversizedBlocksAreRefused) {
    const QByteArray block = EncodeMeasResultBlock({{}});
    for (int size = 0; size < block.size(); ++size) {
        EXPECT_FALSE(DecodeMeasResultBlock(block.left(size))) << size;
    }
    EXPECT_FALSE(DecodeMeasResultBlock(QByteArray(200, 0x7F)));
    EXPECT_FALSE(DecodeMeasResultBlock(QByteArray(200, -1)));
}

TEST(RefPoints, ReadBackOnlyWhenWhole) {
    const QList<WfmRefPoint> points{{0, 1, 2.5, 3.5, -1e6, 2e6}};
    const QByteArray block = EncodeRefPoints(points);
    EXPECT_EQ(block.size(), 4 + 48);
    EXPECT_EQ(DecodeRefPoints(block), points);
    EXPECT_TRUE(DecodeRefPoints(block.chopped(1)).isEmpty());
}

TEST(MathUnitText, FollowsTheOperator) {
    EXPECT_EQ(MathUnitText(MathType::Multiple, "500 mV"), "500 mV²");
    EXPECT_EQ(MathUnitText(MathType::SquareRoot, "500 mV"), "√500 mV");
    EXPECT_EQ(MathUnitText(MathType::LogA, "500 mV"), "500 m");
    EXPECT_EQ(MathUnitText(static_cast<MathType>(11), "500 mV"), "");
}

}  // namespace
