#include <gmock/gmock.h>

#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;

using testing::ElementsAre;

}  // namespace

TEST_F(ThreeAcquisitions, DetailReportsListTheTransfersAndFindTheExtremes) {
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, lowTime));
    const auto detail = bench->GetDetailReport(lowTime);
    ASSERT_EQ(detail->rowCount(), 3);
    EXPECT_EQ(detail->headerData(4, Qt::Horizontal), "D0-D7");
    EXPECT_EQ(RowCells(*detail, 0).mid(0, 7).join('|'), "3|150.070 us|START|50(Wr)|10 |4.700 us|---");
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 3).join('|'), "RESTART|50(Rd)|5A C3 ");
    EXPECT_NEAR(Nanoseconds(Cell(*detail, 2, 8)), 6502, 4);
    EXPECT_EQ(Cell(*detail, 2, 11), "Pass");
    EXPECT_EQ(RowCells(*bench->GetDetailReport(RowOf(*bench->GetOverviewReport(), "tBUF")), 0).mid(5).join('|'),
              "4.700 us|---|---|---|---|---|---");
    EXPECT_EQ(bench->GetDetailReport(99)->rowCount(), 0);
    EXPECT_EQ(bench->GetDetailReport(99)->columnCount(), 12);

    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Minimum, lowTime)) << "it lies in the second acquisition";
    const ValueLocation longest = bench->GetItemStatistics(Extreme::Maximum, lowTime).value();
    QList<EVAcqMark> marks;
    ASSERT_TRUE(bench->GetItemAcqRecords(longest.acquisition, lowTime, longest.packet, marks));
    EXPECT_EQ(marks.size(), Cell(*detail, longest.packet, 10).toInt());
    const EVAcqMark& mark = marks[longest.occurrence];
    EXPECT_NEAR((mark.endSample - mark.startSample) * 10, Nanoseconds(Cell(*bench->GetOverviewReport(), lowTime, Max)),
                1);
    EXPECT_EQ(mark.startLevel, 990'000);

    bench->TrimResults(2);
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, lowTime));
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, 99));
}

TEST_F(ThreeAcquisitions, HistogramsLeaveOutWhatIsExcluded) {
    const int n = perAcquisition;
    const ItemHistogram all = bench->GetItemHistogram(lowTime, 3).value();
    EXPECT_THAT(all.counts, ElementsAre(n, n, n));
    EXPECT_TRUE(all.drawable && all.lowerLimit == 4'700'000 && !all.upperLimit);
    EXPECT_FALSE(bench->GetItemHistogram(lowTime, 0));

    QList<DerivedItem> excluded;
    for (int packet = -1; packet < 3; ++packet) {
        excluded.append({lowTime, 2, packet});
    }
    bench->SetDerivedItemList(excluded);
    const ItemHistogram rest = bench->GetItemHistogram(lowTime, 3).value();
    EXPECT_THAT(rest.counts, ElementsAre(n, 0, n));
    EXPECT_NEAR(rest.minimum, 5'502'000, 5000);
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 1);

    ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = 3e-6})));
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 4);
    bench->TrimResults(3);
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 1);

    QFile::remove(SpillFile(1));
    EXPECT_THAT(bench->GetItemHistogram(lowTime, 1)->counts, ElementsAre(n));
    PutFile(SpillFile(1), "damaged");
    EXPECT_FALSE(bench->GetItemHistogram(lowTime, 1));
}
