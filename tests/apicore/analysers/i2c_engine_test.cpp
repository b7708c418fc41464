// What the engines of I2C and SMBus measure, and what they must not.

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <random>

#include "apicore/analysers/i2c/i2c_items.h"
#include "apicore/analysers/self_test/reference_capture.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;
using namespace ev::i2c_terms;
using sim::I2cShape;
using testing::ElementsAre;

constexpr EvProtocolId kBuses[] = {EvProtocolId::I2c, EvProtocolId::Smbus};

}  // namespace

TEST(I2cEngine, MeasuresTheReferenceSignalAsWorkedOutByHand) {
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const auto overview = bench.OverviewOf(ev::ReferenceCapture().ToFrame());
    // An edge takes 160 ns and passes 30 % and 70 % after 48 and 112 ns.
    const std::pair<const char*, const char*> kExpected[] = {
        {"fSCL", "99.009 KHz"},   {"tLOW", "4.736 us"},      {"tHIGH", "5.236 us"},     {"trCL", "64.000 ns"},
        {"tfDA", "64.000 ns"},    {"tBUF", "5.296 us"},      {"tHD,STA", "4.896 us"},   {"tSU,STA", "5.096 us"},
        {"tSU,STO", "5.436 us"},  {"tHD,DAT", "416.000 ns"}, {"tSU,DAT", "4.256 us"},   {"tVD,DAT", "480.000 ns"},
        {"VCLK,High", "3.300 V"}, {"VDAT,Min", "0.000 V"},   {"VCLK,nL", "990.000 mV"}, {"VDAT,nH", "990.000 mV"}};
    for (const auto& [name, text] : kExpected) {
        EXPECT_EQ(ItemCell(*overview, name, Min), text) << name;
        EXPECT_EQ(ItemCell(*overview, name, Max), text) << name;
    }
    EXPECT_EQ(bench->DecodedItems().codes.size(), 18);
    // The byte ends in a low bit, so SDA does not move for its acknowledge.
    EXPECT_EQ(RowCells(*overview, RowOf(*overview, "tVD,ACK")).mid(LimitMin).join(' '),
              "--- --- --- --- --- --- 0 ---");
}

TEST(Engines, ABrokenLimitFailsItsItem) {
    const struct {
        I2cShape shape;
        const char* onI2c;
        const char* onSmbus;
    } kCases[] = {
        {{}, "", ""},
        // Edges that are only just fast enough do not spoil the levels before them.
        {{.clockHigh = 5.6e-6, .startSetup = 6.6e-6, .rise = 2.2e-6, .fall = 0.7e-6}, "", ""},
        {{.clockLow = 4.9e-6, .clockHigh = 4.7e-6}, "fSCL", "fSMB"},
        {{.startHold = 3.8e-6}, "tHD,STA", "tHD,STA"},
        {{.startSetup = 4.6e-6}, "tSU,STA", "tSU,STA"},
        {{.dataDelay = 3.2e-6}, "tVD,DAT", ""},
        {{.dataDelay = 3.7e-6}, "tHD,DAT tVD,DAT tVD,ACK", ""},
        {{.dataDelay = 5.25e-6}, "tHD,DAT tSU,DAT tVD,DAT tVD,ACK", "tSU,DAT"},
        {{.stopSetup = 3.9e-6}, "tSU,STO", "tSU,STO"},
        {{.clockLow = 4.4e-6, .clockHigh = 6e-6}, "tLOW", "tLOW"},
        {{.clockLow = 6.4e-6, .clockHigh = 4e-6}, "tHIGH", "tHIGH"},
        {{.clockLow = 12e-6, .clockHigh = 8e-6, .startSetup = 8e-6, .stopSetup = 8e-6, .rise = 3.9e-6},
         "trCL trDA",
         "trCL trDA"},
        {{.clockLow = 6.5e-6,
          .clockHigh = 10e-6,
          .dataDelay = 1e-6,
          .startHold = 6e-6,
          .fall = 1.3e-6,
          .undershootVolts = 0},
         "tfCL tfDA",
         "tfCL tfDA"},
        {{.busFree = 4.7e-6}, "tBUF", "tBUF"},
        {{.lowVolts = 0.5}, "VCLK,OL VDAT,OL", ""},
        {{.undershootVolts = 0.6}, "VCLK,Min VDAT,Min", ""},
        {{.highVolts = 3.9}, "VCLK,High VDAT,High VCLK,Max VDAT,Max", "VHigh"},
        {{.highVolts = 2.8}, "VCLK,Max VDAT,Max VCLK,nH VDAT,nH", ""},
    };
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        for (const auto& each : kCases) {
            const QString failing = bus == EvProtocolId::I2c ? each.onI2c : each.onSmbus;
            const auto overview = bench.OverviewOf(BusFrame(each.shape, {.seconds = 2e-3}));
            EXPECT_EQ(ItemsWith(*overview, "Fail"), failing);
            EXPECT_EQ(ItemsWith(*overview, "---"), "") << each.onI2c;
            EXPECT_EQ(bench->GetTestFailCount(), failing.isEmpty() ? 0 : 1) << each.onI2c;
        }
    }
}

TEST(Engines, ASoundBusPassesWhereverTheFrameCutsIt) {
    // Clock times that would be too short for a START, and a pause that would be too long for a clock period.
    const I2cShape shape{
        .traffic = "S AA + S AB + 55 - P S 2A + P", .clockLow = 6e-6, .clockHigh = 4.5e-6, .dataDelay = 0.1e-6};
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        // Whether any capture began within a transfer, whose values before the first START belong to no packet.
        bool leading = false;
        for (double start = 100e-6; start < 900e-6; start += 6.7e-6) {
            const auto overview = bench.OverviewOf(BusFrame(shape, {start, 500e-6, 25'000'000}));
            for (int row = 0; row < ev::kGroupRows; ++row) {
                leading = leading || bench.PacketsOf(ev::i2c_terms::Timing(row)).contains(-1);
            }
            ASSERT_EQ(ItemsWith(*overview, "Fail"), "") << start;
            for (const auto& [name, longestNs] : {std::pair("tHD,STA", 4900), {"tSU,DAT", 6100}, {"tLOW", 6200}}) {
                ASSERT_LT(Nanoseconds(ItemCell(*overview, name, Max)), longestNs) << name << ' ' << start;
            }
            // What the capture holds of a transfer before its first START counts nowhere; from that START on, each
            // value is in its transfer's row.
            for (int row = 0; row < overview->rowCount(); ++row) {
                ASSERT_EQ(Cell(*overview, row, Count).toLongLong(), CountOfRows(*bench->GetDetailReport(row)))
                    << ItemName(*overview, row).toStdString() << ' ' << start;
            }
        }
        EXPECT_TRUE(leading) << static_cast<int>(bus);
    }
}

TEST(Engines, WithoutTrafficNothingIsMeasuredAndNothingPasses) {
    const std::pair<Signal, Signal> kLines[] = {
        {sig::Dc(3.3), sig::Dc(3.3)},
        {sig::Square(1e5, 0, 3.3), sig::Dc(3.3)},
        {sig::Sum(sig::Dc(1.1), sig::Noise(0.2)), sig::Sum(sig::Dc(3), sig::Noise(0.5))}};
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        for (const auto& [scl, sda] : kLines) {
            const auto overview =
                bench.OverviewOf(FrameBuilder(50'000, 100'000'000).Analog(0, scl).Analog(1, sda).Build());
            EXPECT_EQ(bench->GetTestCount(), 1);
            EXPECT_EQ(ItemsWith(*overview, "Pass") + ItemsWith(*overview, "Fail"), "");
        }
        FrameBuilder noise(50'000, 100'000'000);
        noise.Analog(0, sig::Noise(4, 1));
        EXPECT_FALSE(bench.Judge(noise.Build())) << "a frame without SDA is no test";
        EXPECT_EQ(bench->GetTestCount(), 1);
        EXPECT_EQ(ItemCell(*bench.OverviewOf(noise.Analog(1, sig::Noise(4, 2)).Build()), "tLOW", Result), "Fail");
    }
}

TEST(Engines, SlowClocksKeepTheirFrequency) {
    const I2cShape shape{.traffic = "S 20 + P", .pause = 10e-3, .clockLow = 2e-3, .clockHigh = 2e-3};
    for (const EvProtocolId bus : kBuses) {
        const auto overview = BusBench(bus, ScratchPath()).OverviewOf(BusFrame(shape, {0, 48e-3, 1'000'000}));
        EXPECT_EQ(RowCells(*overview, 0).mid(Min, 3).join(' '), "250.000 Hz 250.000 Hz 250.000 Hz");
    }
}

TEST(I2cEngine, FiltersChooseTheTransfers) {
    const WAVE_DATA frame = BusFrame({.traffic = "S 0B - S A0 + 55 + S A1 + 55 - P S B4 + 55 + S B5 + 55 - P"});
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    bench.EnableAllItems();
    const auto packets = [&](const EVI2C_GeneralBlock& general, int row) {
        EXPECT_TRUE(bench.SetGeneral(general));
        bench.OverviewOf(frame);
        return bench.PacketsOf(Timing(row));
    };
    using namespace I2cTiming;
    using enum I2cTargets;
    EXPECT_THAT(packets({}, High), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(packets({}, FirstRiseClock), ElementsAre(1, 2, 4));
    EXPECT_THAT(packets({.frameFilter = I2cFrameFilter::WriteOnly}, High), ElementsAre(1, 3));
    EXPECT_THAT(packets({.frameFilter = I2cFrameFilter::ReadOnly}, High), ElementsAre(0, 2, 4));
    EXPECT_THAT(packets({.speedMode = I2cSpeedMode::HighSpeed}, High), ElementsAre(1, 2, 3, 4)) << "00001xxx";
    EXPECT_THAT(packets({.analysisTargets = AllTargets}, TargetHoldData), ElementsAre(2, 4));
    EXPECT_THAT(packets({.analysisTargets = AllTargets}, TargetValidAck), ElementsAre(1, 3)) << "it answers writes";
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "tHD,DAT(Targets)"), 0);
    EXPECT_THAT(packets({.analysisTargets = SingleTarget, .targetAddress = 0x5A}, TargetHoldData), ElementsAre(4));
    EXPECT_THAT(bench.PacketsOf(Timing(HoldData)), ElementsAre(3, 4));
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "tHD,DAT(0x5A)"), 0);
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "trDA(Target)"), 0);
}

TEST(I2cEngine, APulseThatNoClockSamplesIsNotJudgedAndSparesEarlierFrames) {
    const I2cShape clean{.traffic = "S A0 + 7E + P"};
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const WAVE_DATA cleanFrame = BusFrame(clean);
    const auto before = bench.OverviewOf(cleanFrame);

    // A slow, weak pulse in each low time of SCL in which SDA is low.
    constexpr int64_t kRate = 100'000'000;
    const ev::LineSamples scl(cleanFrame, 0);
    const ev::LineSamples sda(cleanFrame, 1);
    std::vector<double> pulses(scl.Count());
    const ev::LineEdges clock = scl.FindEdges({990, 1650, 2310});
    for (size_t fall = 0; fall < clock.samples.size(); fall += 2) {
        const int64_t first = clock.samples[fall] + 200;
        for (int i = 0; i < 300 && sda.MillivoltsAt(first) < 500; ++i) {
            pulses[first + i] = 2.4 * std::min({i / 250.0, 1.0, (300 - i) / 10.0});
        }
    }
    const auto at = [&](double seconds) {
        return std::clamp<int64_t>(std::llround(seconds * kRate) + scl.Count() / 2, 0, scl.Count() - 1);
    };
    FrameBuilder glitched(scl.Count(), kRate);
    glitched.Analog(
        0, [&](double t) { return scl.MillivoltsAt(at(t)) / 1000; }, 0.5, 1.75);
    glitched.Analog(
        1, [&](double t) { return sda.MillivoltsAt(at(t)) / 1000 + pulses[at(t)]; }, 0.5, 1.75);
    ASSERT_TRUE(bench.Judge(glitched.Build()));

    const auto after = bench->GetOverviewReport();
    for (const char* name : {"trDA", "tVD,DAT", "VDAT,Max", "VDAT,nH", "VDAT,High"}) {
        EXPECT_EQ(ItemCell(*after, name, Result), "Pass") << name;
    }
    ASSERT_TRUE(bench->TrimAcquisitions(1));
    EXPECT_EQ(AllCells(*bench->GetOverviewReport()), AllCells(*before));
}

TEST(I2cEngine, ALevelTooShortToSettleGivesNoRecord) {
    const I2cShape shape{.clockLow = 5e-6, .clockHigh = 1e-6, .dataDelay = 2e-6, .rise = 1e-9, .fall = 1e-9};
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const auto overview = bench.OverviewOf(BusFrame(shape, {0.1e-6, 1e-3, 1'000'000}));
    EXPECT_EQ(ItemCell(*overview, "VCLK,High", Count), "0");
    EXPECT_EQ(ItemCell(*overview, "VCLK,Low", Result), "Pass");
}

TEST(Engines, IntervalsRoundAsTheLibraryDoes) {
    std::mt19937_64 random(3);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -2.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  4.5e15,
                                  -4.5e15,
                                  9.1e18,
                                  1e300,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int draw = 0; draw < 200'000; ++draw) {
        // Halves and near-halves at every scale, and picoseconds as intervals give them.
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 120) - 60);
        const double whole = static_cast<double>(static_cast<int64_t>(random() % 2'000'001) - 1'000'000);
        const double value = draw % 3 == 0   ? (whole + 0.5) * scale
                             : draw % 3 == 1 ? std::nextafter((whole + 0.5) * scale, random() % 2 == 0 ? 0.0 : 1e308)
                                             : (whole + static_cast<double>(random() % 1000) / 1000) * scale;
        values.push_back(value);
    }
    for (const double value : values) {
        EXPECT_EQ(std::bit_cast<uint64_t>(ev::Rounded(value)), std::bit_cast<uint64_t>(std::round(value))) << value;
    }
}
