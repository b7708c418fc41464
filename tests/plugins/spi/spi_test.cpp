#include <gmock/gmock.h>

#include <QStandardPaths>

#include "sim/spi_signal.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/decode/outside_decoder.h"
#include "tests/support/sim/sampled_line.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kCs = 1;
constexpr uint16_t kIn = 2;
constexpr uint16_t kOut = 4;
constexpr uint16_t kClock = 8;

/// Words on SDI and SDO, a bit every 10 samples. In modes 0 and 2 the data changes 5 samples before the first clock
/// edge of a bit, in modes 1 and 3 with it.
struct Spi : BusBuilder {
    explicit Spi(int mode = 0, bool csActiveLow = true) : m_mode(mode), m_idleCs(csActiveLow ? kCs : 0) {
        Hold(Idle(), 10);
    }

    uint16_t Idle() const { return m_idleCs | (m_mode >= 2 ? kClock : 0); }

    Spi& Frame(std::initializer_list<std::pair<uint64_t, uint64_t>> words, int bits = 8, bool lsbFirst = false,
               int extraBits = 0) {
        const uint16_t selected = Idle() ^ kCs;
        const uint16_t idleClock = Idle() & kClock;
        Hold(selected, 5);
        const auto bit = [&](uint64_t word, int index) {
            return (word >> (lsbFirst ? index : bits - 1 - index) & 1) != 0;
        };
        const auto send = [&](bool in, bool out) {
            const uint16_t data = (in ? kIn : 0) | (out ? kOut : 0);
            const bool changesLate = m_mode % 2 == 1;
            Hold((selected & kCs) | idleClock | (changesLate ? m_lastData : data), 5);
            Hold((selected & kCs) | (idleClock ^ kClock) | data, 5);
            m_lastData = data;
        };
        for (const auto& [in, out] : words) {
            for (int index = 0; index < bits; ++index) {
                send(bit(in, index), bit(out, index));
            }
        }
        for (int index = 0; index < extraBits; ++index) {
            send(true, false);
        }
        Hold((selected & kCs) | idleClock | m_lastData, 5);
        Hold(Idle(), 10);
        return *this;
    }

private:
    int m_mode;
    uint16_t m_idleCs;
    uint16_t m_lastData = 0;
};

/// As the validation analyser sets the decoder up.
_PLUGINCFG Settings(uint16_t options, int wordBits, int channelCount = 4) {
    return {
        .channelCount = channelCount,
        .optionFlags = options,
        .channelMap = {0, 1, 2, 3},
        .pluginSettings = {0x5300, 0x23E40 + uint32_t((wordBits - 4) & 0x1F) + (wordBits > 35 ? 0x80u : 0u), 0x8008}};
}

constexpr uint16_t kFourWire = 0x0001 | 0x0002 | 0x0040 | 0x0100 | 0x0800;

class SpiDecoder : public testing::Test {
protected:
    DecoderRun run{"SPI", ScratchPath() + '/'};
};

TEST_F(SpiDecoder, GivesEachWordAsThreeItemsAndAnIdleAfterEachFrame) {
    run.context = Settings(kFourWire, 8);
    ASSERT_TRUE(run.Decode(Spi().Frame({{0xA5, 0x3C}, {0x12, 0xFE}}).Frame({{0x00, 0x01}})));
    EXPECT_THAT(run.Items(),
                ElementsAre(Item{1, 20}, Item{0xA5, 20}, Item{0x3C, 20}, Item{1, 100}, Item{0x12, 100}, Item{0xFE, 100},
                            Item{0, 180}, Item{1, 200}, Item{0x00, 200}, Item{0x01, 200}, Item{0, 280}));
    EXPECT_THAT(run.Labels(), ElementsAre("SDI: A5 SDO: 3C", "SDI: 12 SDO: FE", "SDI: 00 SDO: 01"));
    EXPECT_THAT(run.Labels(true), ElementsAre("A5/3C", "12/FE", "00/01"));
    EXPECT_EQ(run.Rows().size(), 3);
    EXPECT_TRUE(run.catalogue.GetOsqDecodeDisplayNameLists()->contains("SPI"));
}

TEST_F(SpiDecoder, FindsTheLatchEdgeAndFollowsPolarityOrderAndWordSize) {
    struct Case {
        int mode;
        bool csActiveLow;
        bool lsbFirst;
        int bits;
    };
    for (const Case& each :
         {Case{1, true, false, 8}, Case{2, false, true, 12}, Case{3, true, false, 32}, Case{0, false, false, 4}}) {
        const uint16_t options =
            0x0001 | (each.csActiveLow ? 0x0002 : 0) | (each.lsbFirst ? 0 : 0x0040) | 0x0100 | 0x0800;
        const uint32_t mask = each.bits == 32 ? ~0u : (1u << each.bits) - 1;
        run.context = Settings(options, each.bits);
        ASSERT_TRUE(run.Decode(
            Spi(each.mode, each.csActiveLow)
                .Frame({{0xDEADBEEF & mask, 0x13579BDF & mask}, {0x2468ACE0 & mask, 0}}, each.bits, each.lsbFirst)));
        const std::vector<uint32_t> codes = run.Codes();
        EXPECT_THAT(codes, ElementsAre(1, 0xDEADBEEF & mask, 0x13579BDF & mask, 1, 0x2468ACE0 & mask, 0, 0))
            << "mode " << each.mode;
    }
}

TEST_F(SpiDecoder, AThreeWireBusReadsCsSdaAndSclk) {
    run.context = Settings(0x0001 | 0x0002 | 0x0040 | 0x0100, 8, 3);
    // Channel 2 is the clock here, and channel 3 is not read.
    BusBuilder threeWire;
    threeWire.Hold(kCs, 10).Hold(0, 5);
    for (const bool bit : {true, false, true, true, false, false, true, false}) {
        threeWire.Hold(bit ? kIn : 0, 5).Hold((bit ? kIn : 0) | kOut | kClock, 5);
    }
    threeWire.Hold(0, 5).Hold(kCs, 10);
    ASSERT_TRUE(run.Decode(threeWire));
    EXPECT_THAT(run.Codes(), ElementsAre(1, 0xB2, 0, 0));
    EXPECT_THAT(run.Labels(), ElementsAre("B2"));
}

TEST_F(SpiDecoder, AFrameWithoutAWholeWordKeepsItsPlaceAndAFrameCutByTheCaptureIsLeftOut) {
    run.context = Settings(kFourWire, 8);
    Spi bus;
    bus.Frame({}, 8, false, 5).Frame({{0x81, 0x18}}, 8, false, 3);
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_THAT(run.Codes(), ElementsAre(5, 0, 1, 0x81, 0x18, 0));
    EXPECT_THAT(run.Labels(), ElementsAre("Empty Frame", "SDI: 81 SDO: 18"));

    // The capture starts inside a frame.
    BusBuilder cut;
    cut.Hold(0, 10).Hold(kClock, 5).Hold(0, 5).Hold(kCs, 20);
    ASSERT_FALSE(run.Decode(cut));
}

/// The words that sigrok's decoder finds on the same samples, one list a frame, as "SDI/SDO".
std::vector<QStringList> SigrokFrames(const BusBuilder& bus, int mode, int wordBits = 8) {
    const auto annotations = [&](const char* kind) {
        return SigrokAnnotations(bus, 4,
                                 QString("spi:cs=0:mosi=1:miso=2:clk=3:cpol=%1:cpha=%2:wordsize=%3")
                                     .arg(mode / 2)
                                     .arg(mode % 2)
                                     .arg(wordBits),
                                 QString("spi=") + kind);
    };
    // Rows such as "200-280 spi-1: 00 01", a row a frame.
    const QStringList in = annotations("mosi-transfer");
    const QStringList out = annotations("miso-transfer");
    std::vector<QStringList> frames;
    for (int frame = 0; frame < std::min(in.size(), out.size()); ++frame) {
        const QStringList inWords = in[frame].section(": ", 1).split(' ');
        const QStringList outWords = out[frame].section(": ", 1).split(' ');
        QStringList words;
        for (int word = 0; word < inWords.size(); ++word) {
            words << inWords[word] + '/' + outWords.value(word);
        }
        frames.push_back(words);
    }
    return frames;
}

/// The words of the decoder, as sigrok writes them.
std::vector<QStringList> OwnFrames(const DecoderRun& run, int wordBits = 8) {
    std::vector<QStringList> frames(1);
    const std::vector<uint32_t> codes = run.Codes();
    // Above 32 bits, the high bits of both lines follow the low ones.
    const size_t values = wordBits > 32 ? 4 : 2;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == 1 && i + values < codes.size()) {
            const auto word = [&](size_t line) {
                const uint64_t high = values > 2 ? codes[i + 3 + line] : 0;
                return QString::asprintf("%02llX", static_cast<unsigned long long>(high << 32 | codes[i + 1 + line]));
            };
            frames.back() << word(0) + '/' + word(1);
            i += values;
        } else if (codes[i] == 0) {
            frames.emplace_back();
        }
    }
    frames.pop_back();
    return frames;
}

TEST_F(SpiDecoder, FindsTheWordsAndFramesThatSigrokFinds) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    for (const int mode : {0, 1, 2, 3}) {
        Spi bus(mode);
        bus.Frame({{0xA5, 0x3C}, {0xA5, 0x3C}}).Frame({{0x00, 0xFF}, {0x81, 0x7E}, {0x5A, 0xC3}}).Frame({{0x0F, 0xF0}});
        run.context = Settings(kFourWire, 8);
        ASSERT_TRUE(run.Decode(bus));
        const std::vector<QStringList> sigrok = SigrokFrames(bus, mode);
        EXPECT_EQ(sigrok.size(), 3u);
        EXPECT_EQ(OwnFrames(run), sigrok) << "mode " << mode;
    }
}

TEST_F(SpiDecoder, FindsTheWordsThatSigrokFindsOnTheSimulatedBus) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    // The lines of the "spi" scenario, taken at half their swing.
    sim::SpiShape shape;
    shape.traffic = "A5/3C 01/80; FF/00 5A/C3 7E/81; A5/3C";
    std::array<std::vector<float>, 4> volts;
    for (const auto line :
         {sim::SpiLine::Clock, sim::SpiLine::ChipSelect, sim::SpiLine::DataIn, sim::SpiLine::DataOut}) {
        volts[static_cast<size_t>(line)] =
            SampledLine(sim::MakeSpiWaveform(shape, line).value(), BusBuilder::kSampleRate);
    }
    BusBuilder bus;
    for (size_t sample = 0; sample < volts[0].size(); ++sample) {
        const auto high = [&](sim::SpiLine line) { return volts[static_cast<size_t>(line)][sample] > 1.65f; };
        bus.Hold(uint16_t((high(sim::SpiLine::ChipSelect) ? kCs : 0) | (high(sim::SpiLine::DataIn) ? kIn : 0) |
                          (high(sim::SpiLine::DataOut) ? kOut : 0) | (high(sim::SpiLine::Clock) ? kClock : 0)),
                 1);
    }
    run.context = Settings(kFourWire, 8);
    ASSERT_TRUE(run.Decode(bus));
    const std::vector<QStringList> sigrok = SigrokFrames(bus, 0);
    EXPECT_EQ(sigrok, (std::vector<QStringList>{{"A5/3C", "01/80"}, {"FF/00", "5A/C3", "7E/81"}, {"A5/3C"}}));
    EXPECT_EQ(OwnFrames(run), sigrok);
}

/// Words of 33 to 35 bits, which the settings offer, and of a size that only the validation can set.
struct LongWords {
    int bits;
    bool lsbFirst;
    uint64_t in;
    uint64_t out;
    const char* label;
};
constexpr LongWords kLongWords[] = {
    {33, false, 0x1'4B49'61F1, 0x0'ABCD'EF01, "SDI: 14B4961F1 SDO: 0ABCDEF01"},
    {35, false, 0x7'FFFF'FFFF, 0x4'0000'0001, "SDI: 7FFFFFFFF SDO: 400000001"},
    {34, true, 0x2'8000'0003, 0x1'0000'0000, "SDI: 280000003 SDO: 100000000"},
    {64, false, ~uint64_t{0} - 1, 0x8000'0000'0000'0000, "SDI: FFFFFFFFFFFFFFFE SDO: 8000000000000000"}};

TEST_F(SpiDecoder, CarriesAWordOfMoreThan32BitsWholeToItsLabelAndRow) {
    for (const LongWords& each : kLongWords) {
        run.context = Settings(kFourWire & ~(each.lsbFirst ? 0x0040 : 0), each.bits);
        ASSERT_TRUE(run.Decode(Spi().Frame({{each.in, each.out}, {each.out, each.in}}, each.bits, each.lsbFirst)));
        const QString in = QString(each.label).section(' ', 1, 1);
        const QString out = QString(each.label).section(' ', 3, 3);
        const QString second = "SDI: " + out + " SDO: " + in;
        EXPECT_THAT(run.Labels(), ElementsAre(each.label, second)) << each.bits << " bits";
        EXPECT_THAT(run.Rows(), ElementsAre(each.label, second)) << each.bits << " bits";
        EXPECT_THAT(run.Labels(true), ElementsAre(in + '/' + out, out + '/' + in));
    }
}

TEST_F(SpiDecoder, FindsTheLongWordsThatSigrokFinds) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    for (const LongWords& each : kLongWords) {
        if (each.lsbFirst) {
            continue;
        }
        Spi bus;
        bus.Frame({{each.in, each.out}, {each.out, each.in}}, each.bits);
        run.context = Settings(kFourWire, each.bits);
        ASSERT_TRUE(run.Decode(bus));
        const std::vector<QStringList> sigrok = SigrokFrames(bus, 0, each.bits);
        EXPECT_EQ(sigrok.size(), 1u);
        EXPECT_EQ(OwnFrames(run, each.bits), sigrok) << each.bits << " bits";
    }
}

}  // namespace
