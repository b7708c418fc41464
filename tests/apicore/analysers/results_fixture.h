#pragma once

// What the tests of the analysers' results share.

#include <gtest/gtest.h>

#include "apicore/analysers/common/result_store.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/test_files.h"

/// The low time of the clock, which most of these tests store.
inline constexpr ev::ItemRef kLowTime = ev::i2c_terms::Timing(I2cTiming::Low);

/// A store of three groups whose low time holds `records` in acquisition 1.
inline ev::ResultStore StoreOf(const ev::Records& records) {
    ev::ResultStore store(3, {});
    store.Register({{.ref = kLowTime}});
    store.Append(kLowTime, 1, records);
    store.RefreshStatistics();
    return store;
}

/// Three acquisitions with low times of 5.5, 4.5 and 6.5 us; the second fails.
class ThreeAcquisitions : public testing::Test {
protected:
    void SetUp() override {
        for (const double low : {5.4e-6, 4.4e-6, 6.4e-6}) {
            ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = low, .clockHigh = 6e-6})));
        }
        lowTime = RowOf(*bench->GetOverviewReport(), "tLOW");
        perAcquisition = Cell(*bench->GetOverviewReport(), lowTime, OverviewColumn::Count).toInt() / 3;
    }

    static QString SpillFile(int acquisition) {
        return ScratchPath(QStringLiteral("Temp/EV/EV_%1.tmp").arg(acquisition));
    }

    BusBench bench{EvProtocolId::I2c, ScratchPath()};
    int lowTime = 0;
    int perAcquisition = 0;
};
