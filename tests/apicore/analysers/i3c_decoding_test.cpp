// The I3C analyser's two decodes of simulated traffic through the real plug-in, and what they make of its drive.

#include <gmock/gmock.h>

#include <map>

#include "analysis/decode/la_decode_handler.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/test_files.h"

namespace {

constexpr uint32_t kBitItem = 0x0800'0000;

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
