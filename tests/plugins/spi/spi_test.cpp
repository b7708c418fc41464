#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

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

/// Bit 1 a select active low, bit 6 the first bit the most significant, bit 8 a select, bit 11 SDO.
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
std::vector<QStringList> SigrokFrames(const BusBuilder& bus, int mode, int wordBits = 8, int channels = 4) {
    const auto annotations = [&](const char* kind) {
        return SigrokAnnotations(bus, channels,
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

namespace {

constexpr uint16_t kOtherCs = 16;

using Words = std::vector<std::pair<uint8_t, uint8_t>>;

/// SPI as the bus's standard draws it, a sample at a time. The clock idles at CPOL. With CPHA 0 a bit is put out as
/// the select asserts, or after the trailing edge of the bit before, and taken at the leading edge; with CPHA 1 it is
/// put out after the leading edge and taken at the trailing one. A line changes `delay` samples after the edge or
/// select that moves it, and goes low again after the select is released. Half a clock lasts 10 samples.
class StandardSpi {
public:
    explicit StandardSpi(int delay, bool csActiveLow = true) : m_delay(delay), m_csActiveLow(csActiveLow) {}

    /// A frame of 8-bit words, SDI and SDO, on the select `cs`. `lines` says which data lines carry them: another
    /// stays low.
    StandardSpi& Frame(int mode, uint16_t cs, const Words& words, uint16_t lines = kIn | kOut) {
        const bool cpol = mode / 2 != 0;
        const bool cpha = mode % 2 != 0;
        Set(kClock, m_end, cpol);
        const int64_t selected = m_end + 20;
        Set(cs, selected, !m_csActiveLow);
        const int bits = 8 * static_cast<int>(words.size());
        const auto put = [&](int bit, int64_t at) {
            const auto& [in, out] = words[size_t(bit / 8)];
            const int shift = 7 - bit % 8;
            if (lines & kIn)
                Set(kIn, at, (in >> shift & 1) != 0);
            if (lines & kOut)
                Set(kOut, at, (out >> shift & 1) != 0);
        };
        for (int bit = 0; bit < bits; ++bit) {
            const int64_t leading = selected + 10 + 20 * bit;
            if (!cpha)
                put(bit, (bit == 0 ? selected : leading - 10) + m_delay);
            Set(kClock, leading, !cpol);
            if (cpha)
                put(bit, leading + m_delay);
            Set(kClock, leading + 10, cpol);
        }
        const int64_t released = selected + 20 * bits + 10;
        Set(cs, released, m_csActiveLow);
        Set(kIn, released + m_delay, false);
        Set(kOut, released + m_delay, false);
        m_end = released + 20;
        return *this;
    }

    BusBuilder Build() const {
        std::vector<Change> changes = m_changes;
        std::ranges::stable_sort(changes, {}, &Change::sample);
        BusBuilder bus;
        uint16_t levels = m_csActiveLow ? kCs | kOtherCs : 0;
        int64_t at = 0;
        for (const Change& change : changes) {
            // Changes at one sample are one step.
            if (change.sample > at)
                bus.Hold(levels, change.sample - at);
            at = change.sample;
            levels = change.high ? levels | change.line : levels & ~change.line;
        }
        bus.Hold(levels, m_end - at);
        return bus;
    }

private:
    struct Change {
        int64_t sample;
        uint16_t line;
        bool high;
    };
    void Set(uint16_t line, int64_t sample, bool high) { m_changes.push_back({sample, line, high}); }

    int m_delay;
    bool m_csActiveLow;
    int64_t m_end = 0;
    std::vector<Change> m_changes;
};

QStringList Texts(const Words& words, uint16_t lines) {
    QStringList texts;
    for (const auto& [in, out] : words) {
        texts << QString::asprintf("%02X/%02X", lines & kIn ? in : 0, lines & kOut ? out : 0);
    }
    return texts;
}

Words RandomWords(std::mt19937& random, int count) {
    Words words;
    for (int word = 0; word < count; ++word) {
        words.emplace_back(uint8_t(random()), uint8_t(random()));
    }
    return words;
}

/// Frames of one device in `mode`, between which a device in `otherMode` on its own select has `otherWords` words,
/// or nobody when that is 0. The words are given by `make(frame)`.
struct SharedBus {
    StandardSpi bus;
    std::vector<QStringList> expected;

    SharedBus(int mode, int otherMode, int otherWords, int delay, uint16_t lines, int frames,
              const std::function<Words(int)>& make, std::mt19937& random, bool csActiveLow = true)
        : bus(delay, csActiveLow) {
        for (int frame = 0; frame < frames; ++frame) {
            if (otherWords > 0)
                bus.Frame(otherMode, kOtherCs, RandomWords(random, otherWords));
            const Words words = make(frame);
            bus.Frame(mode, kCs, words, lines);
            expected.push_back(Texts(words, lines));
        }
        if (otherWords > 0)
            bus.Frame(otherMode, kOtherCs, RandomWords(random, otherWords));
    }
};

TEST_F(SpiDecoder, ReadsFramesBuiltToTheStandardInEveryModeAloneAndBesideADeviceInAnotherMode) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    std::mt19937 random(66);
    const std::pair<const char*, std::function<Words(int)>> kData[] = {
        {"random", [&](int frame) { return RandomWords(random, 1 + frame % 3); }},
        {"FF",
         [](int) {
             return Words{{0xFF, 0xFF}};
         }},
        {"00 FF",
         [](int frame) {
             return Words(size_t(1 + frame % 2), {0x00, 0xFF});
         }},
        {"A5/3C 96/0F",
         [](int) {
             return Words{{0xA5, 0x3C}, {0x96, 0x0F}};
         }},
    };
    struct Neighbour {
        int modeChange;  ///< the other device's mode is this one's XOR this
        int words;
    };
    for (const int mode : {0, 1, 2, 3}) {
        for (const auto& [data, make] : kData) {
            for (const Neighbour neighbour : {Neighbour{0, 0}, Neighbour{1, 1}, Neighbour{1, 3}, Neighbour{3, 2}}) {
                for (const uint16_t lines : {uint16_t(kIn | kOut), kIn, kOut}) {
                    for (const int delay : {0, 3}) {
                        const SharedBus shared(mode, mode ^ neighbour.modeChange, neighbour.words, delay, lines, 6,
                                               make, random);
                        const BusBuilder bus = shared.bus.Build();
                        run.context = Settings(kFourWire, 8);
                        ASSERT_TRUE(run.Decode(bus));
                        const std::string what =
                            "mode " + std::to_string(mode) + ", " + data + " data, lines " + std::to_string(lines) +
                            ", neighbour " + std::to_string(neighbour.words) + " words in mode " +
                            std::to_string(mode ^ neighbour.modeChange) + ", delay " + std::to_string(delay);
                        EXPECT_EQ(OwnFrames(run), shared.expected) << what;
                        // Told the mode, sigrok reads the same; it reads only some of the cases, as it is slow.
                        if (delay == 3 && lines == (kIn | kOut) && neighbour.words != 1) {
                            EXPECT_EQ(SigrokFrames(bus, mode, 8, 5), shared.expected) << what;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(SpiDecoder, ReadsFramesBuiltToTheStandardWithASelectActiveHighOrNone) {
    std::mt19937 random(67);
    const auto make = [&](int frame) { return RandomWords(random, 1 + frame % 3); };
    for (const int mode : {0, 1, 2, 3}) {
        const SharedBus shared(mode, mode ^ 1, 2, 3, kIn | kOut, 6, make, random, false);
        run.context = Settings(kFourWire & ~0x0002, 8);
        ASSERT_TRUE(run.Decode(shared.bus.Build()));
        EXPECT_EQ(OwnFrames(run), shared.expected) << "mode " << mode << ", active high";

        // Without a select the capture is one frame, and the lines that stay low between frames are no traffic.
        const SharedBus alone(mode, mode, 0, 3, kIn | kOut, 6, make, random);
        run.context = Settings(kFourWire & ~0x0100, 8, 3);
        std::ranges::copy(std::array{1, 2, 3}, run.context.channelMap);
        ASSERT_TRUE(run.Decode(alone.bus.Build()));
        QStringList labels;
        for (const QStringList& frame : alone.expected) {
            for (const QString& word : frame) {
                labels << "SDI: " + word.section('/', 0, 0) + " SDO: " + word.section('/', 1);
            }
        }
        EXPECT_EQ(run.Labels(), labels) << "mode " << mode << ", no select";
    }
}

TEST_F(SpiDecoder, SaysWhichEdgeItTookWhereTheDataDoNotTell) {
    const auto rows = [&](int mode, const Words& words) {
        StandardSpi bus(3);
        bus.Frame(mode, kCs, words).Frame(mode, kCs, words);
        run.context = Settings(kFourWire, 8);
        EXPECT_TRUE(run.Decode(bus.Build()));
        return run.Rows();
    };
    // In mode 0 a constant word puts its bits out with the select, and takes them back with its release.
    const QString note = "Latch edge not evident from the data: bits read at rising SCLK edges";
    EXPECT_THAT(rows(0, {{0xFF, 0x00}}), ElementsAre(note, "SDI: FF SDO: 00", "SDI: FF SDO: 00"));
    EXPECT_THAT(rows(2, {{0x00, 0x00}}), ElementsAre(note, "SDI: 00 SDO: 00", "SDI: 00 SDO: 00"));
    // In mode 1 a constant word moves the lines after the first leading edge.
    EXPECT_THAT(rows(1, {{0xFF, 0xFF}}), ElementsAre("SDI: FF SDO: FF", "SDI: FF SDO: FF"));
    EXPECT_THAT(rows(0, {{0xA5, 0x3C}}), ElementsAre("SDI: A5 SDO: 3C", "SDI: A5 SDO: 3C"));
}

}  // namespace

namespace {

/// Three frames of one constant word on SDI and SDO, which rest at `rest` between frames, built a sample at a time in
/// `mode`, half a clock of 10 samples. With CPHA 0 the lines take the word as the select asserts, and with CPHA 1
/// after the first leading edge; they go back to rest `release` samples after the frame's last sampling edge, which
/// with CPHA 0 is before the trailing edge that ends the frame.
BusBuilder ConstantFrames(int mode, uint8_t word, bool rest, int release) {
    const bool cpol = mode / 2 != 0;
    const bool cpha = mode % 2 != 0;
    const uint16_t restData = rest ? kIn | kOut : 0;
    const uint16_t wordData = word != 0 ? kIn | kOut : 0;
    std::vector<uint16_t> samples;
    const auto hold = [&](uint16_t levels, int count) { samples.insert(samples.end(), size_t(count), levels); };
    const uint16_t idleClock = cpol ? kClock : 0;
    hold(kCs | idleClock | restData, 20);
    for (int frame = 0; frame < 3; ++frame) {
        const size_t selected = samples.size();
        hold(idleClock | (cpha ? restData : wordData), 10);
        for (int bit = 0; bit < 8; ++bit) {
            hold(idleClock ^ kClock, 10);
            hold(idleClock, 10);
        }
        hold(idleClock, 10);
        // The data lines, set over the clock and select drawn above.
        const size_t firstLeading = selected + 10;
        const size_t lastSampling = cpha ? firstLeading + 20 * 7 + 10 : firstLeading + 20 * 7;
        for (size_t sample = selected; sample < samples.size(); ++sample) {
            const bool word = cpha ? sample > firstLeading + 2 : true;
            const bool rested = sample >= lastSampling + size_t(release);
            samples[sample] = uint16_t((samples[sample] & ~(kIn | kOut)) | (word && !rested ? wordData : restData));
        }
        hold(kCs | idleClock | restData, 20);
    }
    BusBuilder bus;
    for (const uint16_t each : samples) {
        bus.Hold(each, 1);
    }
    return bus;
}

}  // namespace

TEST_F(SpiDecoder, ReadsConstantFramesThatRestBeforeTheirLastClockEdgeAsSigrokDoesOrSaysWhichEdgeItTook) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    const QString note = "Latch edge not evident from the data: bits read at rising SCLK edges";
    int noted = 0;
    for (const int mode : {0, 1, 2, 3}) {
        for (const uint8_t word : {uint8_t(0x00), uint8_t(0xFF)}) {
            for (const bool rest : {false, true}) {
                for (int release = 1; release <= 6; ++release) {
                    const BusBuilder bus = ConstantFrames(mode, word, rest, release);
                    run.context = Settings(kFourWire, 8);
                    ASSERT_TRUE(run.Decode(bus));
                    const bool hasNote = !run.Rows().isEmpty() && run.Rows().first() == note;
                    noted += hasNote ? 1 : 0;
                    // Without the note the words are those of the mode; with it, those of the mode of this clock
                    // polarity that takes its bits at the rising edge.
                    const int readMode = hasNote ? (mode / 2 == 0 ? 0 : 3) : mode;
                    const std::vector<QStringList> sigrok = SigrokFrames(bus, readMode);
                    EXPECT_EQ(sigrok.size(), 3u);
                    EXPECT_EQ(OwnFrames(run), sigrok) << "mode " << mode << ", word " << int(word) << ", rest " << rest
                                                      << ", release " << release << (hasNote ? ", noted" : "");
                }
            }
        }
    }
    // Where the data move between the edges, they tell: in modes 1 and 3 after the first leading edge.
    EXPECT_LT(noted, 96);
}
