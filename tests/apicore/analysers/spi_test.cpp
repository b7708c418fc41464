// The SPI analyser, on frames of the simulated bus that run through the real plug-in.

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <random>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/spi/spi_ev.h"
#include "apicore/analysers/spi/spi_items.h"
#include "common/clause/buses/spi_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;

namespace {

using namespace SpiTiming;

constexpr ev::ItemRef kFrequency{EvGroup::Frequency, 0};
constexpr ev::ItemRef kHighLevel{EvGroup::Voltage, SpiVoltage::High};

ev::ItemRef Timing(int row) {
    return {EvGroup::Timing, row};
}

class SpiAnalyser : public testing::Test {
protected:
    SpiAnalyser() { bench.EnableAllItems(); }

    EVSPI_GeneralBlock& General() { return *reinterpret_cast<EVSPI_GeneralBlock*>(bench.settings.generalArea.data()); }
    bool Apply() { return bench->SetSettings(bench.settings); }

    /// The records of the item in the last acquisition.
    ev::Records RecordsOf(ev::ItemRef item) {
        ev::FrameRecords records = bench->Results().RecordsOf(bench->Results().acqCount);
        return records[item];
    }

    /// The detail report of the item, after an overview.
    std::unique_ptr<QAbstractItemModel> DetailOf(ev::ItemRef item) {
        bench->GetOverviewReport();
        const auto& rows = bench->Results().overviewRows;
        const auto found = std::ranges::find(rows, item);
        return bench->GetDetailReport(static_cast<int>(found - rows.begin()));
    }

    BusBench bench{EvProtocolId::Spi, ScratchPath()};
};

TEST_F(SpiAnalyser, MeasuresEveryFrameOfASoundBus) {
    ASSERT_TRUE(bench.Judge(SpiFrame()));
    const auto overview = bench->GetOverviewReport();
    const auto row = [&](ev::ItemRef item) {
        const auto& rows = bench->Results().overviewRows;
        return RowCells(*overview, static_cast<int>(std::ranges::find(rows, item) - rows.begin()));
    };
    EXPECT_EQ(row(Timing(Duty))[OverviewColumn::Mean], "50.0 %");
    EXPECT_EQ(row(Timing(High))[OverviewColumn::Mean], "97.600 ns");
    EXPECT_EQ(row(Timing(RiseClock))[OverviewColumn::Mean], "2.400 ns");
    EXPECT_EQ(row(Timing(Deselect))[OverviewColumn::Count], "2");
    EXPECT_EQ(row(kFrequency)[OverviewColumn::Mean], "5.000 MHz");

    const auto detail = DetailOf(Timing(SetupOut));
    ASSERT_EQ(detail->rowCount(), 3);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Cell(*detail, frame, 2), "A5/3C ");
        EXPECT_NE(Cell(*detail, frame, 8), "---") << "SDO setup is measured within each frame";
    }
    EXPECT_EQ(bench.PacketsOf(Timing(SetupCs)), (std::set<int>{0, 1, 2}));
}

TEST_F(SpiAnalyser, ShowsAWordOfMoreThan32BitsWhole) {
    General().wordSize = 33;
    ASSERT_TRUE(Apply());
    sim::SpiShape shape;
    shape.wordBits = 33;
    shape.traffic = "14B4961F1/0ABCDEF01; 1FFFFFFFF/000000001";
    ASSERT_TRUE(bench.Judge(SpiFrame(shape, {0, 40e-6, 250'000'000})));
    // The round repeats.
    const auto detail = DetailOf(Timing(SetupCs));
    ASSERT_GE(detail->rowCount(), 2);
    for (int row = 0; row < detail->rowCount(); ++row) {
        EXPECT_EQ(Cell(*detail, row, 2), row % 2 == 0 ? "14B4961F1/0ABCDEF01 " : "1FFFFFFFF/000000001 ") << row;
    }
}

TEST_F(SpiAnalyser, OpensFramesOnTheAssertingEdgeOfEitherPolarity) {
    sim::SpiShape shape;
    shape.csActiveLow = false;
    shape.mode = 3;
    General().decodeFlags = 0;
    ASSERT_TRUE(Apply());
    ASSERT_TRUE(bench.Judge(SpiFrame(shape)));
    EXPECT_EQ(bench.PacketsOf(Timing(SetupCs)), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(bench.PacketsOf(Timing(Deselect)), (std::set<int>{1, 2}));
    EXPECT_EQ(Cell(*DetailOf(Timing(HoldCs)), 0, 2), "A5/3C ");
}

TEST_F(SpiAnalyser, AFrameThatTheCaptureEndsBeforeItsReleaseIsNoPacket) {
    ASSERT_TRUE(bench.Judge(SpiFrame()));
    const ev::Records setups = RecordsOf(Timing(SetupCs));
    ASSERT_EQ(setups.size(), 3u);
    // 4 ns a sample. The 8 clocks of 200 ns begin 100 ns after the select, which is released 152 ns after the last.
    const double thirdSelectUs = setups[2].startSample * 4e-3;
    // Within the third frame's word, and after it but before the release.
    for (const double cutUs : {thirdSelectUs + 0.9, thirdSelectUs + 1.65}) {
        const auto overview = bench.OverviewOf(SpiFrame({}, {0, cutUs * 1e-6, 250'000'000}));
        EXPECT_EQ(DetailOf(Timing(SetupCs))->rowCount(), 2) << cutUs;
        for (int row = 0; row < overview->rowCount(); ++row) {
            EXPECT_EQ(Cell(*overview, row, OverviewColumn::Count).toLongLong(),
                      CountOfRows(*bench->GetDetailReport(row)))
                << ItemName(*overview, row).toStdString() << ", cut at " << cutUs << " us";
        }
        EXPECT_EQ(bench.PacketsOf(Timing(SetupCs)), (std::set<int>{-1, 0, 1})) << cutUs;
    }
}

TEST_F(SpiAnalyser, JudgesEachLevelOverTheIntervalJustClosed) {
    // A level that sags late in the capture is found there, and only there.
    const WAVE_DATA sound = SpiFrame();
    sim::SpiShape sagging;
    sagging.highVolts = 2.0;
    WAVE_DATA frame = SpiFrame(sagging, {0, 8e-6, 250'000'000});
    ASSERT_TRUE(bench.Judge(sound));
    const ev::Records soundRecords = RecordsOf(kHighLevel);
    ASSERT_FALSE(soundRecords.empty());
    EXPECT_TRUE(std::ranges::all_of(soundRecords, [](const ev::EVAcqRecord& each) { return each.pass != 0; }));
    ASSERT_TRUE(bench.Judge(frame));
    const ev::Records sagged = RecordsOf(kHighLevel);
    EXPECT_TRUE(std::ranges::all_of(sagged, [](const ev::EVAcqRecord& each) { return each.pass == 0; }));
    for (const ev::EVAcqRecord& record : sagged) {
        EXPECT_NEAR(record.maxValue, 2'000'000, 20'000);
    }
}

TEST_F(SpiAnalyser, AThreeWireBusHasNoSdoLine) {
    General().spiType = SpiType::ThreeWire;
    bench.settings.channelItems[SpiLine::Out].sourceIndex = -1;
    ASSERT_TRUE(Apply());
    for (const ev::EVTestItem& definition : bench->Results().definitions) {
        EXPECT_NE(definition.start.channel, 3);
        EXPECT_NE(definition.end.channel, 3);
        EXPECT_NE(definition.ref, Timing(SetupOut));
    }
    ASSERT_TRUE(bench.Judge(SpiFrame()));
    EXPECT_EQ(Cell(*DetailOf(Timing(HoldIn)), 1, 2), "A5 ");
    CtrlPanelParam panel = MakePanel();
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_FALSE(panel.IsChannelOn(3));
    EXPECT_EQ(panel.decodeList.value(0).channelCount, 3);
}

TEST_F(SpiAnalyser, RefusedSettingsChangeNothing) {
    const size_t definitions = bench->Results().definitions.size();
    ASSERT_TRUE(Apply());
    EXPECT_EQ(bench->Results().definitions.size(), definitions) << "settings replace the definitions";
    const EV_SETTINGS sound = bench.settings;
    for (const auto& spoil : std::initializer_list<std::function<void(EVSPI_GeneralBlock&)>>{
             [](EVSPI_GeneralBlock& general) { general.clockSpeed = 0; },
             [](EVSPI_GeneralBlock& general) { general.clockSpeed = -5; },
             [](EVSPI_GeneralBlock& general) { general.spiType = SpiType(4); },
             [](EVSPI_GeneralBlock& general) { general.wordSize = 0; },
             // The decoder cannot be set to a word shorter than four bits.
             [](EVSPI_GeneralBlock& general) { general.wordSize = 3; },
             [](EVSPI_GeneralBlock& general) { general.wordSize = 65; },
             [](EVSPI_GeneralBlock& general) { general.edgeLowPercent = 90; }}) {
        bench.settings = sound;
        spoil(General());
        EXPECT_FALSE(Apply());
        EXPECT_EQ(bench->Results().definitions.size(), definitions);
    }
}

TEST_F(SpiAnalyser, ItsStateRoundTripsWithTheWiringAndADamagedOneChangesNothing) {
    General().spiType = SpiType::ThreeWire;
    ASSERT_TRUE(Apply());
    ASSERT_TRUE(bench.Judge(SpiFrame()));
    const auto overview = AllCells(*bench->GetOverviewReport());
    const QByteArray state = bench->SaveState();
    BusBench other(EvProtocolId::Spi, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_EQ(other->SaveState(), state);
    EXPECT_FALSE(other->LoadState(state.left(state.size() - 3)));
    EXPECT_EQ(other->SaveState(), state);
    const auto reloaded = other->GetOverviewReport();
    EXPECT_EQ(AllCells(*reloaded), overview);
    EXPECT_EQ(Cell(*reloaded, 1, 0), "t<sub>SU,SDA</sub>");
}

TEST_F(SpiAnalyser, SetsTheDecoderAndTheTriggerUpForTheBus) {
    CtrlPanelParam panel = MakePanel();
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    ASSERT_EQ(panel.decodeList.size(), 1);
    const _BUS_DECODE_CFG& entry = panel.decodeList[0];
    EXPECT_EQ(entry.DecoderName(), "SPI");
    EXPECT_EQ(std::tuple(entry.optionFlags, entry.channelCount, entry.pluginSettings[0], entry.pluginSettings[1],
                         entry.pluginSettings[2]),
              std::tuple(0x0943, 4, 0x5300u, 0x23E44u, 0x8008u));
    EXPECT_EQ(std::vector<int>(entry.channelMap, entry.channelMap + 4), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(entry.thresholdMv[3], 1650);
    EXPECT_EQ(panel.trigType, TrigType::Spi);

    EVSPI_GeneralBlock general;
    general.decodeFlags = EVSPI_GeneralBlock::kInFalling;
    EVSPI_TriggerBlock trigger;
    trigger.dataOutputDelay = 23;
    trigger.dataValue[0] = 0xA5;
    trigger.dataMask[0] = 0xFF;
    trigger.dataValue[1] = 0x3C;
    trigger.dataMask[1] = 0x0F;
    trigger.SetDataPin(SpiDataPin::Out);
    trigger.SetFixedOffset(true);
    trigger.SetOffset(3);
    const QByteArray bytes = ev::EncodeSpiTrigger(general, trigger);
    ASSERT_EQ(bytes.size(), 287);
    // Active high and latched on the fall; the delay in 5 ns steps; the last bit of the pattern at (3 + 2) * 8 - 1;
    // the last word first, from its least significant bit.
    EXPECT_EQ(bytes.left(12), Hex("C0 04 1027 00 08 00 28 2700 3CA5"));
    EXPECT_EQ(bytes.mid(26, 2), Hex("0FFF"));
    EXPECT_EQ(bytes.mid(12, 14), QByteArray(14, '\0'));

    // Shares of the working voltage are whole millivolts of integer arithmetic.
    General().workingVoltage = 1'300'000;
    General().highPercent = 70;
    ASSERT_TRUE(Apply());
    EXPECT_EQ(bench->Levels().rolesMv[ev::SpiLevel::RefHigh], 910);
}

/// Validation settings, and the same trigger as its user would set it in the bus's trigger dialog.
struct SameTrigger {
    const char* name;
    std::function<void(EVSPI_GeneralBlock&, EVSPI_TriggerBlock&)> validation;
    std::function<void(SPI_ClauseStruct::Settings&, SPI_ClauseStruct::Condition&)> dialog;
};

TEST_F(SpiAnalyser, TriggersAsTheDialogDoesForTheSameSettings) {
    const SameTrigger cases[] = {
        {"a byte on the data line of a 4-wire bus",
         [](EVSPI_GeneralBlock&, EVSPI_TriggerBlock& trigger) {
             trigger.dataValue[0] = 0xA5;
             trigger.dataMask[0] = 0xFF;
         },
         [](SPI_ClauseStruct::Settings&, SPI_ClauseStruct::Condition& condition) {
             condition.words[0].SetTyped("A5h", 8);
         }},
        {"two words on SDO after a delay and an offset, on the fall, chip select active high",
         [](EVSPI_GeneralBlock& general, EVSPI_TriggerBlock& trigger) {
             general.decodeFlags = EVSPI_GeneralBlock::kInFalling;
             trigger.SetDataPin(SpiDataPin::Out);
             trigger.dataOutputDelay = 23;
             trigger.SetFixedOffset(true);
             trigger.SetOffset(3);
             trigger.dataValue = {0x00, 0x0C};
             trigger.dataMask = {0x00, 0x0F};
         },
         [](SPI_ClauseStruct::Settings& settings, SPI_ClauseStruct::Condition& condition) {
             settings.clockEdge = 1;
             settings.chipSelectLevel = 1;
             settings.outputDelay = 4;
             condition.dataLine = 1;
             condition.fixedOffset = true;
             condition.offset = 3;
             condition.words[1].SetTyped("XXXX1100b", 8);
         }},
        {"both lines of a bus without chip select, 12-bit words, at an offset beyond the counted bits",
         [](EVSPI_GeneralBlock& general, EVSPI_TriggerBlock& trigger) {
             general.spiType = SpiType::ThreeWireNoCs;
             general.wordSize = 12;
             trigger.SetDataPin(SpiDataPin::Dual);
             trigger.SetFixedOffset(true);
             trigger.SetOffset(4000);
             trigger.dataValue[0] = 0xABC;
             trigger.dataMask[0] = 0xFFF;
         },
         [](SPI_ClauseStruct::Settings& settings, SPI_ClauseStruct::Condition& condition) {
             settings.useChipSelect = false;
             settings.wordSizeIndex = 11;
             condition.dataLine = 2;
             condition.fixedOffset = true;
             condition.offset = 4000;
             condition.words[0].SetTyped("ABCh", 12);
         }},
        // The page keeps the texts of the fields that a longer word disables, and stores them too.
        {"32-bit words, with the four fields beyond them still filled",
         [](EVSPI_GeneralBlock& general, EVSPI_TriggerBlock& trigger) {
             general.wordSize = 32;
             trigger.dataValue = {0x12345678, 0, 0, 0x9ABC0000, 0x11, 0x22, 0x33, 0x44};
             trigger.dataMask = {0xFFFFFFFF, 0, 0, 0xFFFF0000, 0xFF, 0xFF, 0xFF, 0xFF};
         },
         [](SPI_ClauseStruct::Settings& settings, SPI_ClauseStruct::Condition& condition) {
             settings.wordSizeIndex = 31;
             condition.words[0].SetTyped("12345678h", 32);
             condition.words[3].SetTyped("9ABCXXXXh", 32);
         }},
    };
    for (const SameTrigger& each : cases) {
        SCOPED_TRACE(each.name);
        EVSPI_GeneralBlock general;
        EVSPI_TriggerBlock trigger;
        each.validation(general, trigger);
        WriteArea(bench.settings.triggerArea, trigger);
        ASSERT_TRUE(bench.SetGeneral(general));
        CtrlPanelParam panel = MakePanel();
        ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
        ASSERT_EQ(panel.trigType, TrigType::Spi);

        ClauseTrigger<SPI_ClauseStruct> dialog;
        each.dialog(dialog.settings, dialog.conditions[0]);
        ProtocolTrigBlock block;
        dialog.Encode(block);
        // The header, which carries the inputs, is the instrument's to fill.
        EXPECT_EQ(panel.CurrentTrigParam()->ChannelBytes(false, 0).mid(kTrigBufferHeaderBytes).toHex(' '),
                  BuildTrigBuffer(block, SPI_ClauseStruct::kLayout).mid(kTrigBufferHeaderBytes).toHex(' '));
    }
}

TEST_F(SpiAnalyser, ATransferShowsItsFirstEightWords) {
    sim::SpiShape shape;
    shape.traffic = "01/02 03/04 05/06 07/08 09/0A 0B/0C 0D/0E 0F/10 11/12 13/14";
    ASSERT_TRUE(bench.Judge(SpiFrame(shape, {0, 20e-6, 250'000'000})));
    EXPECT_EQ(Cell(*DetailOf(Timing(High)), 0, 2), "01/02 03/04 05/06 07/08 09/0A 0B/0C 0D/0E 0F/10 ...");
}

TEST_F(SpiAnalyser, MeasuresAClockSlowerThanAPeriodOf32Bits) {
    sim::SpiShape shape;
    shape.clockPeriod = 2.5e-3;
    shape.csSetup = shape.csHold = 1e-3;
    shape.deselect = 2e-3;
    shape.dataDelay = 1e-4;
    shape.rise = shape.fall = 1e-6;
    shape.traffic = "A5/3C";
    ASSERT_TRUE(bench.Judge(SpiFrame(shape, {0, 26e-3, 1'000'000})));
    const ev::Records records = RecordsOf(kFrequency);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().value, 400);
}

}  // namespace

namespace {

TEST(LatchEveryCrossing, AFallThatEndsOnALevelIsAFall) {
    // A level that lies on a code of 8-bit samples is reached by the fall that ends on that code, and passed by the
    // rise that leaves it.
    std::vector<int> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0);
    const WAVE_DATA probe = FrameBuilder(std::ssize(ramp), 250'000'000).Bits(8).Codes(0, ramp).Build();
    const ev::LineSamples probed(probe, 0);
    int onLevel = -1;
    for (int code = 60; code < 200 && onLevel < 0; ++code) {
        const double mv = probed.MillivoltsAt(code);
        if (mv == std::round(mv)) {
            onLevel = code;
        }
    }
    ASSERT_GE(onLevel, 0);
    const auto level = static_cast<int32_t>(probed.MillivoltsAt(onLevel));
    std::vector<int> codes(10, onLevel + 40);
    codes.insert(codes.end(), 10, onLevel);
    codes.insert(codes.end(), 10, onLevel - 40);
    codes.insert(codes.end(), 10, onLevel + 40);
    const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 250'000'000).Bits(8).Codes(0, codes).Build();
    const ev::LineSamples line(frame, 0);
    const std::vector<ev::LevelCrossing> crossings = line.FindCrossings(std::vector<int32_t>{level});
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_DOUBLE_EQ(crossings[0].sample, 10.0);
    EXPECT_EQ(crossings[0].edge, ev::Edge::Falling);
    EXPECT_EQ(crossings[1].edge, ev::Edge::Rising);
}

TEST(LatchEveryCrossing, FindsEveryPassageThroughALevelAndTheTrackerLatchesItAsItHappens) {
    // Low, a rise, a dip that completes no fall, high again, and a fall.
    std::vector<int> codes(10, 100);
    codes.insert(codes.end(), 10, 160);
    codes.push_back(130);
    codes.insert(codes.end(), 10, 160);
    codes.insert(codes.end(), 10, 100);
    const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 250'000'000).Codes(0, codes).Build();
    const ev::LineSamples line(frame, 0);
    const auto mv = [&](int64_t sample) { return line.MillivoltsAt(sample); };
    const auto level = static_cast<int32_t>((mv(10) + mv(20)) / 2);
    const std::vector<int32_t> levels = {level};

    const std::vector<ev::LevelCrossing> crossings = line.FindCrossings(levels);
    ASSERT_EQ(crossings.size(), 4u);
    const auto at = [&](int64_t sample) {
        return sample - 1 + (level - mv(sample - 1)) / (mv(sample) - mv(sample - 1));
    };
    const std::pair<double, ev::Edge> expected[] = {{at(10), ev::Edge::Rising},
                                                    {at(20), ev::Edge::Falling},
                                                    {at(21), ev::Edge::Rising},
                                                    {at(31), ev::Edge::Falling}};
    for (size_t i = 0; i < crossings.size(); ++i) {
        EXPECT_DOUBLE_EQ(crossings[i].sample, expected[i].first) << i;
        EXPECT_EQ(crossings[i].edge, expected[i].second) << i;
    }

    // The hysteresis sees only the rise and the last fall; by the fall the dip's rise is the latest rise.
    const ev::Hysteresis band{mv(0) + 5.0, static_cast<double>(level), mv(10) - 5.0};
    struct LastFall : ev::BusEngine {
        void OnItem(size_t) override {}
        void OnEdges() override {
            if (tracker->EdgeOf(0) == ev::Edge::Falling) {
                rise = tracker->LatestCrossing({0, ev::Edge::Rising, level});
            }
        }
        const ev::EdgeTracker* tracker = nullptr;
        int32_t level = 0;
        std::optional<double> rise;
    };
    for (const bool everyCrossing : {false, true}) {
        ev::EdgeTracker tracker(std::span(&line, 1), band, levels, 4000, everyCrossing);
        LastFall engine;
        engine.tracker = &tracker;
        engine.level = level;
        tracker.Walk({}, engine);
        ASSERT_TRUE(engine.rise);
        EXPECT_DOUBLE_EQ(*engine.rise, everyCrossing ? at(21) : at(10));
    }
}

TEST(LatchEveryCrossing, OnePassGivesTheEdgesOfTheBandAndEachCrossingOfEachLevel) {
    // A noisy square wave with slow and fast edges, flat stretches as long as scan blocks and shorter, and runs of one
    // code, in 16-bit codes.
    std::mt19937 random(7);
    std::vector<int> codes;
    for (int half = 0; half < 40; ++half) {
        const int top = half % 2 == 0 ? 3000 : 62000;
        const int steps = 1 + half % 5;
        const int from = codes.empty() ? 32768 : codes.back();
        for (int step = 1; step <= steps; ++step) {
            codes.push_back(from + (top - from) * step / steps);
        }
        // The scan takes blocks from the second sample on: edges that start a block follow blocks that it skips.
        const int flat = half < 30 ? (half % 3 == 0 ? 128 : 64) - steps : 9;
        for (int sample = 0; sample < flat; ++sample) {
            codes.push_back(sample % 4 == 0 ? top : top + static_cast<int>(random() % 601) - 300);
        }
    }
    // Samples of 8 bits are scanned as bytes, wider ones as words.
    for (const int bits : {12, 8}) {
        SCOPED_TRACE(bits);
        std::vector<int> scaled = codes;
        for (int& code : scaled) {
            code = bits == 8 ? code / 256 : code;
        }
        const WAVE_DATA frame = FrameBuilder(std::ssize(scaled), 250'000'000).Bits(bits).Codes(0, scaled).Build();
        const ev::LineSamples line(frame, 0);
        const auto mv = [&](int64_t sample) { return line.MillivoltsAt(sample); };
        // Two levels lie beyond every code, which no sample passes.
        const std::vector<int32_t> levels = {static_cast<int32_t>(mv(3)), -300, 0, 300, -1'000'000, 1'000'000};

        std::vector<ev::LevelCrossing> expectedCrossings;
        for (int64_t sample = 1; sample < line.Count(); ++sample) {
            for (size_t level = 0; level < levels.size(); ++level) {
                const double before = mv(sample - 1);
                const double now = mv(sample);
                const double at = levels[level];
                if ((before < at && at <= now) || (before > at && at >= now)) {
                    expectedCrossings.push_back({static_cast<double>(sample - 1) + (at - before) / (now - before),
                                                 static_cast<int>(level),
                                                 now > before ? ev::Edge::Rising : ev::Edge::Falling});
                }
            }
        }
        ASSERT_GT(expectedCrossings.size(), 100u);

        const auto edgesOf = [&](const ev::Hysteresis& band) {
            ev::LineEdges edges{.startsHigh = mv(0) >= band.middleMv};
            bool high = edges.startsHigh;
            for (int64_t sample = 0; sample < line.Count(); ++sample) {
                if (high ? mv(sample) <= band.lowMv : mv(sample) >= band.highMv) {
                    high = !high;
                    edges.samples.push_back(sample);
                }
            }
            return edges;
        };
        const auto expectCrossings = [&](const ev::LineCrossings& found) {
            EXPECT_TRUE(std::ranges::equal(found.LevelsMv(), levels));
            const std::vector<ev::LevelCrossing> crossings = line.CrossingsOf(found);
            ASSERT_EQ(crossings.size(), expectedCrossings.size());
            for (size_t each = 0; each < crossings.size(); ++each) {
                EXPECT_EQ(crossings[each].sample, expectedCrossings[each].sample) << each;
                EXPECT_EQ(crossings[each].level, expectedCrossings[each].level) << each;
                EXPECT_EQ(crossings[each].edge, expectedCrossings[each].edge) << each;
            }
        };

        // The usual band, and one whose middle lies below its low side, which completes a fall at the first sample.
        const ev::Hysteresis bands[] = {{-500, 0, 500}, {mv(0) + 100, mv(0) - 1, 600}};
        for (const ev::Hysteresis& band : bands) {
            const ev::LineEdges expectedEdges = edgesOf(band);
            // Lists that held another frame's findings, of other levels, that keep the crossings' fractions or find
            // them again.
            for (const bool keepsFractions : {true, false}) {
                ev::LineEdges edges{.startsHigh = !expectedEdges.startsHigh, .samples = {1, 2, 3}};
                ev::LineCrossings crossings;
                line.FindCrossings(std::vector<int32_t>{-300, 300}, crossings);
                ASSERT_FALSE(crossings.empty());
                crossings.KeepFractions(keepsFractions);
                line.FindEdgesAndCrossings(band, levels, edges, crossings);
                EXPECT_EQ(edges.startsHigh, expectedEdges.startsHigh);
                EXPECT_EQ(edges.samples, expectedEdges.samples);
                EXPECT_EQ(edges.samples, line.FindEdges(band).samples);
                expectCrossings(crossings);
            }
        }

        // Two bands at once, as the decoder's and the engine's edges are found, each as if alone: one that the signal
        // never leaves, and one whose edges lie where the other has none.
        const ev::Hysteresis pair[] = {{-6000, 0, 6000}, bands[1]};
        std::array<ev::LineEdges, 2> both{};
        ev::LineEdges* const outs[] = {&both[0], &both[1]};
        ev::LineCrossings crossings;
        line.FindEdgesAndCrossings(pair, outs, levels, crossings);
        EXPECT_TRUE(both[0].samples.empty());
        for (size_t band = 0; band < both.size(); ++band) {
            EXPECT_EQ(both[band].startsHigh, edgesOf(pair[band]).startsHigh) << band;
            EXPECT_EQ(both[band].samples, edgesOf(pair[band]).samples) << band;
        }
        expectCrossings(crossings);
    }
}

TEST(LatchEveryCrossing, ALineLongerThanTheWordOfACrossingCountsReadsBackEachWhereItIs) {
    // A crossing keeps its sample in the bits of its word that its level's index leaves: with 65,537 levels, 15 bits.
    // The line is more than three times as long, with a stretch longer than that without any crossing.
    std::vector<int> codes;
    for (int cycle = 0; cycle < 40; ++cycle) {
        codes.insert(codes.end(), 700 + cycle * 7, 3000);
        codes.push_back(30000);
        codes.insert(codes.end(), cycle == 20 ? 70'000 : 600, 62000);
        codes.push_back(33000);
    }
    codes.push_back(3000);
    const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 250'000'000).Bits(16).Codes(0, codes).Build();
    const ev::LineSamples line(frame, 0);
    ASSERT_GT(line.Count(), 3 * (int64_t{1} << 15));
    const auto mv = [&](int64_t sample) { return line.MillivoltsAt(sample); };
    // Three levels that the line passes, and the rest beyond every code.
    std::vector<int32_t> levels = {-300, 0, 300};
    for (int32_t far = 0; std::ssize(levels) < 65'537; ++far) {
        levels.push_back(1'000'000 + far);
    }
    std::vector<ev::LevelCrossing> expected;
    for (int64_t sample = 1; sample < line.Count(); ++sample) {
        for (size_t level = 0; level < 3; ++level) {
            const double before = mv(sample - 1);
            const double now = mv(sample);
            const double at = levels[level];
            if ((before < at && at <= now) || (before > at && at >= now)) {
                expected.push_back({static_cast<double>(sample - 1) + (at - before) / (now - before),
                                    static_cast<int>(level), now > before ? ev::Edge::Rising : ev::Edge::Falling});
            }
        }
    }
    ASSERT_EQ(expected.size(), 40u * 2 * 3);

    for (const bool keepsFractions : {true, false}) {
        SCOPED_TRACE(keepsFractions);
        ev::LineCrossings found;
        found.KeepFractions(keepsFractions);
        line.FindCrossings(levels, found);
        const std::vector<ev::LevelCrossing> crossings = line.CrossingsOf(found);
        ASSERT_EQ(crossings.size(), expected.size());
        for (size_t each = 0; each < crossings.size(); ++each) {
            EXPECT_EQ(found.SampleOf(each), static_cast<int64_t>(std::ceil(expected[each].sample))) << each;
            EXPECT_EQ(crossings[each].sample, expected[each].sample) << each;
            EXPECT_EQ(crossings[each].level, expected[each].level) << each;
            EXPECT_EQ(crossings[each].edge, expected[each].edge) << each;
        }
    }
}

}  // namespace

TEST_F(SpiAnalyser, PairsEachDataChangeWithTheClockEdgesAroundIt) {
    // The faulty bus: the first clock edge 24 ns after chip select, and rises of 40 ns, which make the clock high for
    // too little of its period. The first bit goes out 20 ns after chip select, 4 ns before the clock starts to rise:
    // from 20 % of its rise to 80 % of the clock's, 28 ns of setup. Every later bit changes 20 ns after a fall of the
    // clock: a falling bit leaves 80 % 0.8 ns later, 88.8 ns after the clock's rise passed 80 %. When the first bit's
    // edge and the clock's crossing fell within one sample, that bit was taken for the hold of the edge that it is set
    // up for, and read -28 ns.
    sim::SpiShape shape;
    shape.csSetup = 24e-9;
    shape.rise = 40e-9;
    const auto lowest = [&](int row) {
        double value = INFINITY;
        for (const ev::EVAcqRecord& record : RecordsOf(Timing(row))) {
            value = std::min(value, record.value / 1000);
        }
        return value;
    };
    for (const int64_t rate : {125'000'000, 250'000'000, 500'000'000}) {
        for (const double offset : {0.0, 1e-9, 2e-9, 3e-9}) {
            SCOPED_TRACE(testing::Message() << rate << " " << offset);
            ASSERT_TRUE(bench.Judge(SpiFrame(shape, {offset, 8e-6, rate})));
            EXPECT_NEAR(lowest(SetupIn), 28, 1.5);
            // A fall of 4 ns between samples 8 ns apart is read to within 4 ns.
            EXPECT_NEAR(lowest(HoldIn), 88.8, 4);
        }
    }
}
// Its frames are followed at a level that no definition gives: each starts where the chip select's edge completes.
TEST(SpiEngine, WithoutItemsAFrameIsATestWithoutValues) {
    BusBench bench(EvProtocolId::Spi, ScratchPath());
    const std::pair<int, int> kRows[] = {
        {EvGroup::Frequency, 1}, {EvGroup::Timing, SpiTiming::Count}, {EvGroup::Voltage, SpiVoltage::Count}};
    for (const auto& [group, rows] : kRows) {
        for (int row = 0; row < rows; ++row) {
            bench.SetLimit({group, row}, {.enabled = false});
        }
    }
    ASSERT_TRUE(bench->Results().definitions.empty());
    EXPECT_TRUE(bench.Judge(SpiFrame()));
    EXPECT_EQ(bench->GetTestCount(), 1);
    EXPECT_TRUE(bench->Results().RecordsOf(1).empty());
}

TEST(SpiEngine, AClockWithoutATransferGivesNoValuesAndTheNextTransferGivesThem) {
    // The clock and data of the default bus with chip select held high: the decoder finds no transfer, so nothing is
    // measured, not even the clock's periods outside a frame.
    constexpr int64_t kSamples = 2'000;
    constexpr int64_t kSampleRate = 250'000'000;
    FrameBuilder idle(kSamples, kSampleRate);
    int channel = 0;
    for (const auto line :
         {sim::SpiLine::Clock, sim::SpiLine::ChipSelect, sim::SpiLine::DataIn, sim::SpiLine::DataOut}) {
        const sim::Waveform wave =
            line == sim::SpiLine::ChipSelect ? sim::Waveform(3.3F) : sim::MakeSpiWaveform({}, line).value();
        std::vector<float> volts(kSamples);
        wave.Sample(0, 1.0 / kSampleRate, volts);
        // The record's middle is at 0 s; 0.1 V a code.
        idle.Analog(
            channel++,
            [volts](double seconds) {
                return volts[std::clamp<int64_t>(std::llround(seconds * kSampleRate) + kSamples / 2, 0, kSamples - 1)];
            },
            2.56);
    }
    BusBench bench(EvProtocolId::Spi, ScratchPath());
    bench.EnableAllItems();
    // Idle frames first and after a transfer, whose frame is measured while it is decoded.
    const WAVE_DATA idleFrame = idle.Build();
    for (int acquisition = 1; acquisition <= 4; acquisition += 2) {
        ASSERT_TRUE(bench.Judge(idleFrame));
        ASSERT_LE(bench->DecodedItems().codes.size(), 1U);
        EXPECT_EQ(bench->GetTestCount(), acquisition);
        EXPECT_TRUE(bench->Results().RecordsOf(acquisition).empty()) << acquisition;

        ASSERT_TRUE(bench.Judge(SpiFrame()));
        EXPECT_FALSE(bench->Results().RecordsOf(acquisition + 1).empty()) << acquisition + 1;
    }
}

TEST(SpiEngine, AFrameIsMeasuredAsTheAcquisitionThatItIsEvaluatedAs) {
    // A frame is measured while it is decoded, as the next acquisition; what comes between may make that another.
    static const CtrlPanelParam panel;
    const WAVE_DATA decoded = SpiFrame();
    const WAVE_DATA later = SpiFrame({}, {1.1e-6, 8e-6, 250'000'000});
    const auto judgedAfter = [&](const std::function<void(BusBench&)>& between, const WAVE_DATA& evaluated) {
        BusBench bench(EvProtocolId::Spi, ScratchPath());
        bench.EnableAllItems();
        EXPECT_TRUE(bench.Judge(decoded));
        const auto waves = bench->PrepareWaves(decoded, panel);
        EXPECT_TRUE(waves && bench->DecodeBus(*waves, panel, StopFlag()));
        between(bench);
        EXPECT_TRUE(bench->Evaluate(evaluated, panel, false));
        const ev::ResultStore& store = bench->Results();
        return ev::EncodeSpill(store.RecordsOf(store.acqCount), store.GroupCount());
    };
    const auto judged = [&](const std::function<void(BusBench&)>& between, const WAVE_DATA& evaluated) {
        BusBench bench(EvProtocolId::Spi, ScratchPath());
        bench.EnableAllItems();
        EXPECT_TRUE(bench.Judge(decoded));
        between(bench);
        EXPECT_TRUE(bench.Judge(evaluated));
        const ev::ResultStore& store = bench->Results();
        return ev::EncodeSpill(store.RecordsOf(store.acqCount), store.GroupCount());
    };
    const auto nothing = [](BusBench&) {};
    const auto renumbered = [](BusBench& bench) { bench->SetAcquisitionIdx(5); };
    ASSERT_NE(judged(nothing, later), judged(nothing, decoded));
    EXPECT_EQ(judgedAfter(nothing, later), judged(nothing, later)) << "another frame";
    EXPECT_EQ(judgedAfter(renumbered, decoded), judged(renumbered, decoded)) << "another number";
    EXPECT_EQ(judgedAfter(nothing, decoded), judged(nothing, decoded));
}

TEST(SpiEngine, NoAcquisitionFollowsTheLargestNumber) {
    BusBench bench(EvProtocolId::Spi, ScratchPath());
    bench.EnableAllItems();
    ASSERT_TRUE(bench.Judge(SpiFrame()));
    // A client may set the count to any number; the frame after the largest is measured as no acquisition at all.
    bench->SetAcquisitionIdx(INT32_MAX);
    EXPECT_FALSE(bench.Judge(SpiFrame()));
    EXPECT_EQ(bench->GetTestCount(), INT32_MAX);
}
