#include "apicore/analysers/i2c/i2c_capture.h"

#include <gmock/gmock.h>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/i2c/i2c_items.h"

namespace {

using testing::ElementsAre;

}  // namespace

TEST(I2cDigitiser, ADataRiseJustBeforeTheClockFallsIsNoStop) {
    const ev::LineEdges clock{true, {100, 200, 300, 400, 500}};
    ev::LineEdges data{false, {68, 150, 267, 280, 290, 295, 600}};
    ev::DelayEarlyDataRises(clock, data, 2000);
    EXPECT_THAT(data.samples, ElementsAre(100, 150, 267, 280, 600));
}
