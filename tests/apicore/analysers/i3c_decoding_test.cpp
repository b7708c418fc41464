// The I3C analyser's two decodes of simulated traffic through the real plug-in, and what they make of its drive.

#include <gmock/gmock.h>

#include <map>

#include "analysis/decode/la_decode_handler.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_models.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/test_files.h"

namespace {

constexpr uint32_t kBitItem = 0x0800'0000;
constexpr uint32_t kIdleItem = 0x0100'0001;
constexpr uint32_t kStartItem = 0x0100'0002;

struct Decodes {
    std::vector<uint32_t> fields;        ///< of the bus words' bit items
    std::map<uint32_t, int> kindCounts;  ///< transfer kinds of the state words
};

Decodes DecodesOf(const QString& traffic) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    sim::I3cShape shape;
    shape.traffic = traffic;
    const double seconds = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
    EXPECT_TRUE(bench.Judge(I3cFrame(shape, {.seconds = seconds, .sampleRate = 500'000'000})));
    const QList<LaDecodeHandler*> handlers = bench->GetResultList();
    Decodes decodes;
    for (const LaDecodeHandler* handler : handlers) {
        const std::span words(handler->GetEVPData(), handler->GetEVPSize());
        for (const uint32_t word : words) {
            if (handler->GetDecodeRptName() == "I3C_State") {
                ++decodes.kindCounts[word >> 2 & 0x3F];
            } else if (word & kBitItem) {
                decodes.fields.push_back(word >> 16 & 0xFF);
            }
        }
    }
    EXPECT_EQ(handlers.size(), 2);
    qDeleteAll(handlers);
    return decodes;
}

}  // namespace

TEST(I3cDecoding, TheTernaryModesAndHdrBtReachTheAnalyserAsTheirWords) {
    const Decodes decodes = DecodesOf(
        "S W7E 21 T80A5 T1234 X P S W7E 22 T00A4 TABCD TEF01 X P "
        "S W7E 23 B80 BA4 B00 B01 BAB B12 B34 X P");
    const std::vector<uint32_t> enter = {12, 7, 8, 17, 8};
    std::vector<uint32_t> expected = enter;
    for (const std::vector<uint32_t>& part :
         {std::vector<uint32_t>{33, 34}, enter, {33, 34, 34}, enter, {27, 27, 27, 27, 28, 29, 29}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(decodes.fields, expected);
    // Pure and legacy ternary, and bulk transport; the rest is SDR, with its idle items and conditions.
    EXPECT_EQ(decodes.kindCounts.at(3), 2);
    EXPECT_EQ(decodes.kindCounts.at(4), 3);
    EXPECT_EQ(decodes.kindCounts.at(5), 7);
    EXPECT_EQ(decodes.kindCounts.size(), 4u);
}

// A header after a repeated START is driven push-pull, and the simulated controller plays it so: every push-pull SCL
// low is one of the 80 ns period, 40 ns less the edges of 4 ns (a fall passes 30 % 2.8 ns in, a rise 1.2 ns in),
// 38.4 ns, not the open-drain low of 280 ns that only the header after the START has.
TEST(I3cDecoding, TheSimulatorDrivesAHeaderAfterARepeatedStartPushPull) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    sim::I3cShape shape;
    shape.traffic = "S W7E 01 0B R W52 A5 3C P";
    const double seconds = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
    const auto overview = bench.OverviewOf(I3cFrame(shape, {.seconds = seconds, .sampleRate = 500'000'000}));
    for (const int column : {OverviewColumn::Min, OverviewColumn::Max}) {
        EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tLOW", column)), 38.4, 0.2);
        EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tLOW_OD", column)), 278.4, 0.2);
    }
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
    qDeleteAll(bench->GetResultList());
}

namespace {

/// Whether a frame that opens at this time finds both lines high, and SDA's fall with SCL high the first thing that
/// moves, as if a START followed a free bus.
bool OpensBeforeAStartFall(const sim::Waveform& clock, const sim::Waveform& data, double seconds, int64_t sampleRate) {
    constexpr double kMiddleVolts = 0.9;
    std::vector<float> scl(2000);
    std::vector<float> sda(scl.size());
    clock.Sample(seconds, 1.0 / sampleRate, scl);
    data.Sample(seconds, 1.0 / sampleRate, sda);
    for (size_t sample = 0; sample < scl.size(); ++sample) {
        if (scl[sample] < kMiddleVolts || sda[sample] < kMiddleVolts) {
            return sample > 0 && scl[sample] >= kMiddleVolts;
        }
    }
    return false;
}

}  // namespace

// A frame may open anywhere in the traffic: within ENTDAA, a command, a private write, an HDR-DDR write, a ternary
// word, HDR-BT or a transfer to a legacy device. The decoder takes nothing for a START until the bus has been
// available, and then the open-drain header after it is judged as such. Cuts are 3 2/3 push-pull bits apart, so that
// they fall at each third of a bit, and a frame holds a header after the cut for tLOW_OD to time.
//
// A frame that opens with both lines high, and in which SDA falls while SCL stays high before anything else moves,
// opens on a free bus as far as it can tell: within a transfer such cuts (SCL's high before a repeated START, a bit of
// HDR-BT) are left out; in the rests before a START they are kept.
TEST(I3cDecoding, ASoundBusPassesWhereverTheFrameCutsIt) {
    constexpr int64_t kSampleRate = 500'000'000;
    constexpr double kFrameSeconds = 100e-6;  ///< longer than an HDR write, the legacy transfer and the rest after it
    EV_SETTINGS mixedBus = DefaultEvSettings(EvProtocolId::I3c);
    EVI3C_Struct model;
    model.LoadFromSettings(mixedBus);
    model.SetOption(I3cBusOptions::kMixedBus, true);
    model.SetLegacyDeviceAddresses({0x50});
    model.StoreToSettings(mixedBus);
    const QString sdr = "S W7E 07 R r7E I0123456789ABCDEF D52 R N7E R W7E 01 0B R W52 A5 3C P ";
    const struct {
        QString traffic;
        bool mixed;
    } kCases[] = {{sdr + "S W7E 20 C00A4 Y1234 Y5678 K0C X P", false},
                  {sdr + "S W7E 20 C00A4 Y1234 Y5678 K0C X P S l50 LA5 L3C P", true},
                  {sdr + "S W7E 21 T80A5 T1234 T5678 X P S W7E 22 T00A4 TABCD X P S W7E 23 B80 BA4 B00 B02 BAB BCD B12 "
                         "B34 X P",
                   false}};
    for (const auto& [traffic, mixed] : kCases) {
        SCOPED_TRACE(traffic.toStdString());
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        if (mixed) {
            bench.settings = mixedBus;
            ASSERT_TRUE(bench->SetSettings(bench.settings));
        }
        sim::I3cShape shape;
        shape.traffic = traffic;
        const sim::Waveform clock = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock).value();
        const sim::Waveform data = sim::MakeI3cWaveform(shape, sim::I3cLine::Data).value();
        const double round = clock.Period();
        // The rests of a round, from the idle after a STOP to the next START; the round opens in one.
        bench.OverviewOf(I3cFrame(shape, {.seconds = round, .sampleRate = kSampleRate}));
        std::vector<std::pair<double, double>> rests;
        const QList<LaDecodeHandler*> handlers = bench->GetResultList();
        for (const LaDecodeHandler* handler : handlers) {
            const std::span words(handler->GetEVPData(), handler->GetEVPSize());
            const int64_t* positions = handler->GetEVPBoundary();
            double idle = 0;
            for (size_t item = 0; handler->GetDecodeRptName() == "I3C" && item < words.size(); ++item) {
                const double seconds = static_cast<double>(positions[item]) / kSampleRate;
                if (words[item] == kIdleItem) {
                    idle = seconds;
                } else if (words[item] == kStartItem) {
                    rests.emplace_back(idle, seconds);
                }
            }
        }
        qDeleteAll(handlers);
        ASSERT_GE(rests.size(), 2u);
        int judged = 0;
        for (double start = 0; start < round; start += shape.pushPullPeriod * 11 / 3) {
            const bool inRest = std::ranges::any_of(
                rests, [&](const auto& rest) { return start >= rest.first && start < rest.second; });
            if (!inRest && OpensBeforeAStartFall(clock, data, start, kSampleRate)) {
                continue;
            }
            const auto overview = bench.OverviewOf(I3cFrame(shape, {start, kFrameSeconds, kSampleRate}));
            ASSERT_EQ(ItemsWith(*overview, "Fail"), "") << start * 1e6 << " us";
            ASSERT_EQ(ItemCell(*overview, "tLOW_OD", OverviewColumn::Result), "Pass") << start * 1e6 << " us";
            qDeleteAll(bench->GetResultList());
            ++judged;
        }
        EXPECT_GT(judged, round / (shape.pushPullPeriod * 11 / 3) * 0.95);
    }
}

// Who drives the data of HDR-DDR and HDR-BT follows from the command or header before them, and only the state words
// carry it: in a read the target drives them, so the target's hold time is judged there (in HDR-DDR) and the
// controller's hold and set-up times are not.
TEST(I3cDecoding, TheTargetDrivesTheDataOfAnHdrRead) {
    const auto countsOf = [](const QString& traffic) {
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        bench.EnableAllItems();
        sim::I3cShape shape;
        shape.traffic = traffic;
        const double seconds = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
        EXPECT_TRUE(bench.Judge(I3cFrame(shape, {.seconds = seconds, .sampleRate = 500'000'000})));
        qDeleteAll(bench->GetResultList());
        const auto count = [&](int row) {
            const auto& acquisitions = bench->Results().Slot({EvGroup::Timing, row}).acquisitions;
            return acquisitions.contains(1) ? acquisitions.at(1).count : size_t{0};
        };
        return std::tuple(count(I3cTiming::HoldTarget), count(I3cTiming::HoldController),
                          count(I3cTiming::SetupPushPull));
    };
    const struct {
        const char* write;
        const char* read;
        bool targetHolds;
    } kModes[] = {{"S W7E 20 C00A4 Y1234 Y5678 K0C X P", "S W7E 20 C80A4 Y1234 Y5678 K0C X P", true},
                  {"S W7E 23 B00 BA4 B00 B02 BAB B12 X P", "S W7E 23 B80 BA4 B00 B02 BAB B12 X P", false}};
    for (const auto& [write, read, targetHolds] : kModes) {
        SCOPED_TRACE(read);
        const auto [writeTarget, writeHold, writeSetup] = countsOf(write);
        const auto [readTarget, readHold, readSetup] = countsOf(read);
        EXPECT_EQ(writeTarget, 0u);
        EXPECT_EQ(readTarget > 0, targetHolds);
        EXPECT_LT(readHold, writeHold);
        EXPECT_LE(readSetup, writeSetup);
    }
}
