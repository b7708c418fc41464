#include <gmock/gmock.h>

#include <random>

#include <QFile>
#include <QJsonDocument>

#include "sim/signal_kinds.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/decode/outside_decoder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr double kSampleRate = BusBuilder::kSampleRate;
constexpr uint32_t kStart = 0x0100'0000;
constexpr uint32_t kParity = 0x0200'0000;
constexpr uint32_t kStop = 0x0400'0000;
constexpr uint32_t kData = 0x0800'0000;
constexpr uint32_t kBreak = 0x1000'0000;
constexpr uint32_t kIdle = 0x8000'0000;

/// A line as one level a sample, 1 for mark.
struct Line {
    Line& Hold(bool mark, double samples) {
        const auto end = static_cast<int64_t>(std::llround(position += samples));
        levels.resize(static_cast<size_t>(end), mark);
        return *this;
    }
    /// 8 data bits, least significant first, with a parity bit when one is given, and one stop bit.
    Line& Frame(uint8_t value, double samplesPerBit, std::optional<bool> parity = {}, bool stop = true) {
        Hold(false, samplesPerBit);
        for (int bit = 0; bit < 8; ++bit) {
            Hold((value >> bit & 1) != 0, samplesPerBit);
        }
        if (parity) {
            Hold(*parity, samplesPerBit);
        }
        return Hold(stop, samplesPerBit);
    }
    BusBuilder Bus() const {
        BusBuilder bus;
        for (size_t first = 0; first < levels.size();) {
            size_t end = first;
            while (end < levels.size() && levels[end] == levels[first]) {
                ++end;
            }
            bus.Hold(levels[first] ? 1 : 0, static_cast<int64_t>(end - first));
            first = end;
        }
        return bus;
    }

    double position = 0;
    std::vector<bool> levels;
};

class UartDecoder : public testing::Test {
protected:
    void SetFormat(int baud, int parity = 0) {
        run.context.pluginSettings[0] = static_cast<uint32_t>(baud);
        run.context.pluginSettings[1] = (4 | 0x20) << 19 | parity << 16;
    }

    /// "55", "Parity error", "Frame error", "Break", as an outside decoder writes them.
    QStringList Texts() const {
        QStringList texts;
        for (const Item& item : run.Items()) {
            if ((item.code & 0xFF00'0000) == kBreak) {
                texts << "Break";
            } else if ((item.code & 0xFF00'0000) == kData) {
                texts << QString::asprintf("%02X", item.code >> 4 & 0xFF);
            } else if ((item.code & 0xFF00'0000) == kParity && (item.code & 2) != 0) {
                texts << "Parity error";
            } else if ((item.code & 0xFF00'0000) == kStop && (item.code & 1) != 0) {
                texts << "Frame error";
            }
        }
        return texts;
    }

    DecoderRun run{"UART(RS232)", ScratchPath() + '/'};
};

/// What sigrok-cli's decoder reads in the same samples. It reads a break as the frame of spaces that it begins too,
/// and only then as a break, at the end of it: here the break stands in place of what it holds.
QStringList OutsideTexts(const Line& line, int baud, const char* parity) {
    const QStringList lines =
        SigrokAnnotations(line.Bus(), 1, QString("uart:rx=0:baudrate=%1:parity=%2").arg(baud).arg(parity),
                          "uart=rx-data:rx-parity-err:rx-warnings:rx-break");
    // Rows such as "7208-48876 uart-1: 00".
    std::vector<std::tuple<int64_t, int64_t, QString>> annotations;
    for (const QString& each : lines) {
        const QString span = each.section(' ', 0, 0);
        annotations.emplace_back(span.section('-', 0, 0).toLongLong(), span.section('-', 1).toLongLong(),
                                 each.section(": ", 1));
    }
    std::ranges::stable_sort(annotations, {}, [](const auto& each) { return std::get<0>(each); });
    QStringList texts;
    int64_t breakEnd = -1;
    for (const auto& [start, end, text] : annotations) {
        if (start < breakEnd) {
            continue;
        }
        const bool isBreak = text == "Break condition";
        breakEnd = isBreak ? end : breakEnd;
        texts << (isBreak ? "Break" : text);
    }
    return texts;
}

}  // namespace

TEST_F(UartDecoder, PutsStartAndStopOnTheFramesOwnEdges) {
    // 96000 baud is 5208.3 samples a bit; the line runs 1.1 % fast.
    SetFormat(96'000);
    Line line;
    line.Hold(true, 1000).Frame(0x55, 5150).Frame(0x55, 5150).Hold(true, 30'000);
    ASSERT_TRUE(run.Decode(line.Bus()));
    EXPECT_THAT(run.Items(),
                ElementsAre(Item{kStart, 1000}, Item{kData | 0x550, 6150}, Item{kStop, 47'350}, Item{kStart, 52'500},
                            Item{kData | 0x550, 57'650}, Item{kStop, 98'850}, Item{kIdle, 104'000}));
    EXPECT_EQ(run.Labels().join(", "), "Start, Data: 55, Stop, Start, Data: 55, Stop");
}

TEST_F(UartDecoder, WithoutAnEdgeIntoTheStopBitPlacesItAtTheFittedBitTime) {
    SetFormat(96'000, 2);
    Line line;
    line.Hold(true, 1000).Frame(0xAA, 5150, true).Hold(true, 30'000);
    ASSERT_TRUE(run.Decode(line.Bus()));
    // 0xAA ends with a 1, then a wrong parity bit of 1: no edge leads into STOP.
    EXPECT_THAT(run.Items(), ElementsAre(Item{kStart, 1000}, Item{kData | 0xAA0, 6150}, Item{kParity | 3, 47'350},
                                         Item{kStop, 52'500}, Item{kIdle, 57'650}));
    run.context.pluginSettings[1] = (4 | 0x20) << 19 | 1 << 16;
    Line flat;
    flat.Hold(true, 1000).Frame(0xFF, 5150, true).Hold(true, 30'000);
    ASSERT_TRUE(run.Decode(flat.Bus()));
    EXPECT_EQ(run.Items()[3], (Item{kStop, 1000 + 10 * 5150})) << "the one edge fits the bit time";
}

TEST_F(UartDecoder, FindsTheRateAndReadsEitherOrderAndPolarity) {
    Line line;
    line.Hold(true, 1000).Frame(0x31, 4000).Hold(true, 9000).Frame(0x8C, 4000).Hold(true, 9000);
    run.context.optionFlags &= ~0x20;  // detect the rate
    ASSERT_TRUE(run.Decode(line.Bus()));
    EXPECT_EQ(Texts(), (QStringList{"31", "8C"}));

    run.context.optionFlags |= 0x20 | 0x02;
    SetFormat(125'000);
    ASSERT_TRUE(run.Decode(line.Bus()));
    EXPECT_EQ(Texts(), (QStringList{"8C", "31"}));

    Line inverted;
    for (const bool level : line.levels) {
        inverted.levels.push_back(!level);
    }
    run.context.pluginSettings[0] |= 1u << 30;
    ASSERT_TRUE(run.Decode(inverted.Bus()));
    EXPECT_EQ(Texts(), (QStringList{"8C", "31"}));
}

TEST_F(UartDecoder, TakesAGlitchForABrokenFrameAndReadsNoByteFromACutOne) {
    SetFormat(96'000);
    Line line;
    line.Hold(true, 1000).Hold(false, 500).Hold(true, 20'000).Frame(0x42, 5208).Frame(0x43, 5208);
    line.levels.resize(line.levels.size() - 5208 * 2);
    ASSERT_TRUE(run.Decode(line.Bus()));
    EXPECT_EQ(Texts(), (QStringList{"Frame error", "42"}));
    EXPECT_EQ(Texts(), OutsideTexts(line, 96'000, "none"));
}

TEST_F(UartDecoder, ReadsNoFrameFromTheLevelAtTheFirstSampleAndGivesTheStartOfOneThatTheRecordCuts) {
    // The record begins in the data bits of a 0x00 and ends in those of a 0x55.
    SetFormat(96'000);
    Line line;
    line.Hold(false, 3 * 5208).Hold(true, 2 * 5208).Frame(0x43, 5208).Hold(true, 3000).Frame(0x55, 5208);
    line.levels.resize(line.levels.size() - 5 * 5208);
    ASSERT_TRUE(run.Decode(line.Bus()));
    EXPECT_THAT(run.Items(),
                ElementsAre(Item{kStart, 26'040}, Item{kData | 0x430, 31'248}, Item{kStop, 72'912}, Item{kIdle, 78'120},
                            Item{kStart, 81'120}, Item{kIdle, static_cast<int64_t>(line.levels.size())}));
    EXPECT_EQ(Texts(), OutsideTexts(line, 96'000, "none"));

    // A line at rest for longer than a frame is idle, even with no frame in the record.
    Line quiet;
    quiet.Hold(true, 11 * 5208);
    ASSERT_TRUE(run.Decode(quiet.Bus()));
    EXPECT_THAT(run.Items(), ElementsAre(Item{kIdle, 0}));
}

TEST_F(UartDecoder, ReadsTheBytesAndErrorsThatAnOutsideDecoderReads) {
    std::mt19937 random(35);
    for (const auto& [parity, parityBit] : {std::pair{"none", -1}, std::pair{"even", 0}, std::pair{"odd", 1}}) {
        Line line;
        line.Hold(true, 2000);
        for (int frame = 0; frame < 60; ++frame) {
            const auto value = static_cast<uint8_t>(random());
            const double bit = 5208.33 * (0.98 + 0.04 * (random() % 1000) / 1000.0);
            std::optional<bool> parityValue;
            if (parityBit >= 0) {
                parityValue = (std::popcount(value) + parityBit) % 2 == 1;
                parityValue = random() % 5 == 0 ? !*parityValue : *parityValue;
            }
            // After a missing stop bit the line must rise, or no receiver finds the next frame.
            const bool stop = random() % 7 != 0;
            line.Frame(value, bit, parityValue, stop).Hold(true, stop && random() % 3 == 0 ? 0 : bit * 2);
        }
        line.Hold(true, 20'000);
        SetFormat(96'000, parityBit < 0 ? 0 : parityBit == 0 ? 2 : 1);
        ASSERT_TRUE(run.Decode(line.Bus()));
        const QStringList outside = OutsideTexts(line, 96'000, parity);
        EXPECT_GT(outside.count("Frame error"), 0);
        EXPECT_EQ(Texts(), outside) << parity;
    }
}

// Far more changes than the decoder holds at once, at ten samples a bit: each frame is read from the changes that come
// after those it has let go of.
TEST_F(UartDecoder, ReadsALongLineAsAnOutsideDecoderDoes) {
    std::mt19937 random(74);
    constexpr double kBitSamples = 10;
    Line line;
    line.Hold(true, 100);
    for (int frame = 0; frame < 3000; ++frame) {
        line.Frame(static_cast<uint8_t>(random()), kBitSamples).Hold(true, kBitSamples * (random() % 3));
    }
    line.Hold(true, 200);
    const int baud = static_cast<int>(kSampleRate / kBitSamples);
    SetFormat(baud);
    ASSERT_TRUE(run.Decode(line.Bus()));
    const QStringList outside = OutsideTexts(line, baud, "none");
    EXPECT_EQ(outside.size(), 3000);
    EXPECT_EQ(Texts(), outside);
}

TEST_F(UartDecoder, ReadsTheFaultyScenarioAsAnOutsideDecoderDoes) {
    QFile file(SourcePath("sim/scenarios/uart-faulty.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonValue input = QJsonDocument::fromJson(file.readAll())["units"][0]["inputs"][0];
    QString error;
    sim::Waveform waveform;
    {
        sim::JsonFields fields(input, "input", error);
        waveform = sim::ReadSignal(fields, QDir());
    }
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Two rounds of the traffic, cut where the outside decoder's 8-bit sample would see them.
    std::vector<float> volts(static_cast<size_t>(2 * waveform.Period() * kSampleRate / 10));
    waveform.Sample(0, 10 / kSampleRate, volts);
    Line line;
    for (const float each : volts) {
        line.levels.push_back(each > 0);
    }
    // The bus builder's rate is ten times the one of these samples.
    SetFormat(96'000);
    ASSERT_TRUE(run.Decode(line.Bus()));
    const QStringList outside = OutsideTexts(line, 96'000, "none");
    EXPECT_TRUE(outside.contains("Frame error"));
    EXPECT_EQ(Texts(), outside);
}

TEST_F(UartDecoder, ReadsALineHeldAtSpaceForAFrameOrLongerAsABreak) {
    // 96000 baud is 5208.3 samples a bit, and a frame of 8N1 takes ten of them: 52084 samples.
    SetFormat(96'000);
    Line line;
    line.Hold(true, 2000).Hold(false, 25 * 5208).Hold(true, 3 * 5208).Frame(0x55, 5208).Hold(true, 20'000);
    ASSERT_TRUE(run.Decode(line.Bus()));
    const std::vector<Item> items = run.Items();
    // The line rests for less than a frame before the break, which is not yet idle.
    EXPECT_THAT(std::vector(items.begin(), items.begin() + 3),
                ElementsAre(Item{kBreak, 2000}, Item{kIdle, 2000 + 25 * 5208}, Item{kStart, 2000 + 28 * 5208}));
    EXPECT_EQ(run.Labels().join(", "), "Break, Start, Data: 55, Stop");
    EXPECT_EQ(run.Rows().join(", "), "Break, Start, Data: 55, Stop");
    EXPECT_EQ(run.Labels(true).first(), "BK");

    struct Case {
        int spaceSamples;  ///< from the start bit's edge on
        bool toTheEnd;     ///< the record ends with the line still at space
        const char* texts;
    };
    for (const Case& each : {Case{52'084, false, "Break, 55"}, Case{52'000, false, "00, Frame error, 55"},
                             Case{46'875, false, "00, 55"}, Case{60'000, true, "Break"}}) {
        Line other;
        other.Hold(true, 2000).Hold(false, each.spaceSamples);
        if (!each.toTheEnd) {
            other.Hold(true, 3 * 5208).Frame(0x55, 5208).Hold(true, 20'000);
        }
        ASSERT_TRUE(run.Decode(other.Bus()));
        EXPECT_EQ(Texts().join(", "), each.texts) << each.spaceSamples << " samples at space";
        if (!each.toTheEnd) {
            EXPECT_EQ(Texts(), OutsideTexts(other, 96'000, "none")) << each.spaceSamples << " samples at space";
        }
    }
}
