#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numeric>

#include <QRegularExpression>

#include "apicore/analysers/i2c/i2c_items.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/catalogue.h"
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

namespace {

/// A validated bus and a frame of its default traffic from `startSeconds` on.
struct Bus {
    EvProtocolId id;
    std::function<WAVE_DATA(double startSeconds)> frame;
};

const std::vector<Bus>& Buses() {
    static const std::vector<Bus> kBuses = {
        // Two-wire buses from the pause before a round, across its transfers and through the STOP after the last.
        {EvProtocolId::I2c, [](double start) { return BusFrame({}, {.startSeconds = 70 * start, .seconds = 0.5e-3}); }},
        {EvProtocolId::Smbus,
         [](double start) { return BusFrame({}, {.startSeconds = 70 * start, .seconds = 0.5e-3}); }},
        {EvProtocolId::Spi,
         [](double start) {
             return SpiFrame({}, {.startSeconds = start, .seconds = 5e-6, .sampleRate = 250'000'000});
         }},
        {EvProtocolId::I2s,
         [](double start) {
             return I2sSimFrame({}, {.startSeconds = start, .seconds = 60e-6, .sampleRate = 250'000'000});
         }},
        {EvProtocolId::Pdm,
         [](double start) {
             return PdmSimFrame({}, {.startSeconds = start, .seconds = 1e-3, .sampleRate = 500'000'000});
         }},
        {EvProtocolId::I3c,
         [](double start) {
             return I3cFrame({}, {.startSeconds = 7 * start, .seconds = 150e-6, .sampleRate = 500'000'000});
         }},
        {EvProtocolId::Rffe,
         [](double start) {
             return MipiFrame({}, {.startSeconds = start, .seconds = 20e-6, .sampleRate = 500'000'000});
         }},
        {EvProtocolId::Spmi,
         [](double start) {
             return MipiFrame(sim::SpmiShape(), {.startSeconds = start, .seconds = 20e-6, .sampleRate = 500'000'000});
         }},
        // Within a byte, in its stop bit and in the pauses around a round.
        {EvProtocolId::Uart,
         [](double start) {
             return UartSimFrame({}, {.startSeconds = 900 * start, .seconds = 5e-3, .sampleRate = 10'000'000});
         }},
    };
    return kBuses;
}

/// A bench of `bus` with every item enabled, at the working voltage of its frames.
void Prepare(BusBench& bench, EvProtocolId bus) {
    if (bus == EvProtocolId::Pdm) {
        EVPDM_GeneralBlock general;
        general.workingVoltage = 1'800'000;
        ASSERT_TRUE(bench.SetGeneral(general));
    }
    bench.EnableAllItems();
}

}  // namespace

// The overview, the detail rows and the histogram of an item hold one set of values: the overview counts what the rows
// count, its extremes stand in a row, and the histogram's bins hold them all.
TEST(BusReports, EachItemCountsTheValuesOfItsDetailRowsWhereverTheFrameIsCut) {
    for (const Bus& bus : Buses()) {
        BusBench bench(bus.id, ScratchPath());
        ASSERT_NO_FATAL_FAILURE(Prepare(bench, bus.id));
        // Whether the frames hold values at all.
        int64_t values = 0;
        for (int cut = 0; cut < 12; ++cut) {
            const double start = cut * 0.83e-6;
            const auto overview = bench.OverviewOf(bus.frame(start));
            for (int row = 0; row < overview->rowCount(); ++row) {
                SCOPED_TRACE(testing::Message()
                             << static_cast<int>(bus.id) << ' ' << ItemName(*overview, row).toStdString() << " from "
                             << start * 1e6 << " us");
                const int64_t count = Cell(*overview, row, Count).toLongLong();
                values += count;
                const auto detail = bench->GetDetailReport(row);
                EXPECT_EQ(count, CountOfRows(*detail));
                if (count == 0) {
                    continue;
                }
                QStringList lowest;
                QStringList highest;
                for (int packet = 0; packet < detail->rowCount(); ++packet) {
                    lowest << Cell(*detail, packet, detail->columnCount() - 5);
                    highest << Cell(*detail, packet, detail->columnCount() - 3);
                }
                EXPECT_THAT(lowest, testing::Contains(Cell(*overview, row, Min)));
                EXPECT_THAT(highest, testing::Contains(Cell(*overview, row, Max)));
                const std::optional<ItemHistogram> histogram = bench->GetItemHistogram(row, 16);
                ASSERT_TRUE(histogram);
                EXPECT_EQ(std::accumulate(histogram->counts.begin(), histogram->counts.end(), int64_t{0}), count);
            }
        }
        EXPECT_GT(values, 0) << static_cast<int>(bus.id);
    }
}

// The time column of the RFFE and SPMI detail tables stayed "TimeStamp" in both Chinese languages.
TEST(BusReports, EveryDetailTableSpeaksBothChineseLanguages) {
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const char* language : {"zh_cn", "zh_tw"}) {
        const InstalledCatalogue catalogue(language);
        for (const Bus& bus : Buses()) {
            SCOPED_TRACE(std::string(language) + ' ' + std::to_string(static_cast<int>(bus.id)));
            BusBench bench(bus.id, ScratchPath());
            ASSERT_NO_FATAL_FAILURE(Prepare(bench, bus.id));
            const auto overview = bench.OverviewOf(bus.frame(0));
            int row = 0;
            while (row < overview->rowCount() && Cell(*overview, row, Count).toLongLong() == 0) {
                ++row;
            }
            ASSERT_LT(row, overview->rowCount()) << "an item with values";
            const auto detail = bench->GetDetailReport(row);
            for (int column = 0; column < detail->columnCount(); ++column) {
                const QString title = detail->headerData(column, Qt::Horizontal).toString();
                // "D0-D7" names the bits and stays as it is.
                EXPECT_TRUE(title.contains(han) || title == "D0-D7") << title.toStdString();
            }
        }
    }
}

// A frequency limit at the whole hertz below or above the highest value: the acquisitions, every detail row and the
// overview give one verdict, and the overview shows the extreme and its limit with the digits that tell them apart.
TEST(Reports, AFrequencyLimitWithinAHertzOfTheExtremeJudgesAlikeEverywhere) {
    const struct {
        EvProtocolId bus;
        std::function<WAVE_DATA()> frame;
    } kBuses[] = {
        // Clocks a little off their round rates, so that their periods are no whole count of samples.
        {EvProtocolId::I2s,
         [] {
             return I2sSimFrame({.clockHz = 2.5003e6},
                                {.startSeconds = 3.3e-6, .seconds = 200e-6, .sampleRate = 250'000'000});
         }},
        {EvProtocolId::Rffe,
         [] {
             return MipiFrame({.clockPeriod = 49.97e-9, .clockHigh = 24.9e-9},
                              {.seconds = 7.6e-6, .sampleRate = 500'000'000});
         }},
        {EvProtocolId::Spmi,
         [] {
             sim::MipiShape shape = sim::SpmiShape();
             shape.clockPeriod *= 1.0007;
             return MipiFrame(shape, {.seconds = 8e-6, .sampleRate = 500'000'000});
         }},
        {EvProtocolId::Smbus, [] { return BusFrame({}, {}); }},
    };
    constexpr ev::ItemRef kClock{EvGroup::Frequency, 0};
    for (const auto& [bus, frame] : kBuses) {
        SCOPED_TRACE(static_cast<int>(bus));
        BusBench bench(bus, ScratchPath(QString::number(static_cast<int>(bus))));
        ASSERT_TRUE(bench.Judge(frame()));
        double highest = -1;
        ev::FrameRecords records = bench->Results().RecordsOf(1);
        for (const ev::EVAcqRecord& record : records[kClock]) {
            highest = std::max(highest, record.value);
        }
        ASSERT_GT(highest, 0);
        ASSERT_NE(highest, std::floor(highest)) << "the extreme lies between two whole hertz";
        for (const bool passes : {false, true}) {
            SCOPED_TRACE(passes);
            const auto limit = static_cast<int64_t>(passes ? std::ceil(highest) : std::floor(highest));
            bench.SetLimit(kClock, {.enabled = true, .hasMax = true, .max = limit});
            bench->TrimAcquisitions(0);
            ASSERT_TRUE(bench.Judge(frame()));
            ASSERT_TRUE(bench.Judge(frame()));
            EXPECT_EQ(bench->Results().FailCount(), passes ? 0 : 2);
            const auto overview = bench->GetOverviewReport();
            const auto& rows = bench->Results().overviewRows;
            const auto row = static_cast<int>(std::ranges::find(rows, kClock) - rows.begin());
            const QString verdict = passes ? "Pass" : "Fail";
            EXPECT_EQ(Cell(*overview, row, Result), verdict);
            const QString limitText = Cell(*overview, row, LimitMax);
            const QString maxText = Cell(*overview, row, Max);
            EXPECT_NE(maxText, limitText);
            const auto detail = bench->GetDetailReport(row);
            QStringList verdicts;
            for (int packet = 0; packet < detail->rowCount(); ++packet) {
                verdicts << Cell(*detail, packet, detail->columnCount() - 1);
            }
            EXPECT_THAT(verdicts, testing::Contains(verdict));
            if (passes) {
                EXPECT_THAT(verdicts, testing::Not(testing::Contains(QString("Fail"))));
            }
        }
    }
}
