#include "common/decode/bus_decode_cfg.h"

#include <gtest/gtest.h>

TEST(BusDecodeCfg, NamesNeverLeaveTheirFields) {
    _BUS_DECODE_CFG entry;
    entry.colourIndex = 'x';
    std::ranges::fill(entry.reportName, 'a');
    EXPECT_EQ(entry.ReportName(), QString(32, 'a'));

    entry.SetReportName(QString(40, 'b'));
    EXPECT_EQ(entry.ReportName(), QString(31, 'b'));
    EXPECT_EQ(entry.colourIndex, 'x');
}
