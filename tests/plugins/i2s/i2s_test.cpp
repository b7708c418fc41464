#include <gmock/gmock.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "sim/i2s_signal.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/decode/outside_decoder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kSck = 1;
constexpr uint16_t kWs = 2;
constexpr uint16_t kSd = 4;
constexpr int kHalfClock = 10;

/// The format word of the validation set-ups: I2S, MSB first, sampled as SCK rises.
constexpr uint32_t Format(int bits, int mode = 0) {
    return 0x0031'0000 | static_cast<uint32_t>(mode) << 24 | static_cast<uint32_t>(bits);
}

/// One clock for each level of WS and SD: low for 10 samples, then high for 10. Before the first clock WS is low, or
/// with `wsFromStart` at its level of the first clock.
BusBuilder Clocks(const QString& ws, const QString& sd, bool wsFromStart = false) {
    BusBuilder bus;
    bus.Hold(wsFromStart && ws[0] == '1' ? kWs : 0, kHalfClock);
    for (int clock = 0; clock < ws.size(); ++clock) {
        const uint16_t lines = (ws[clock] == '1' ? kWs : 0) | (sd[clock] == '1' ? kSd : 0);
        bus.Hold(lines, kHalfClock).Hold(lines | kSck, kHalfClock);
    }
    return bus;
}

class I2sDecoder : public testing::Test {
protected:
    std::vector<Item> Decode(const BusBuilder& bus, uint32_t format) {
        run.context = {.channelCount = 3, .optionFlags = 1, .channelMap = {0, 1, 2}, .pluginSettings = {format}};
        EXPECT_TRUE(run.Decode(bus));
        return run.Items();
    }

    DecoderRun run{"I2S", ScratchPath() + '/'};
};

/// The words of an outside decoder, as "L:1234".
QStringList OutsideWords(const std::vector<uint8_t>& levels) {
    const QString path = ScratchPath("i2s.bin");
    PutFile(path, QByteArray(reinterpret_cast<const char*>(levels.data()), static_cast<int>(levels.size())));
    QProcess sigrok;
    sigrok.start("sigrok-cli", {"-I", "binary:numchannels=3:samplerate=500000000", "-i", path, "-P",
                                "i2s:sck=0:ws=1:sd=2", "-A", "i2s=left:right"});
    EXPECT_TRUE(sigrok.waitForFinished(60'000)) << "sigrok-cli is in scripts/packages.txt";
    QStringList words;
    static const QRegularExpression kWord(R"((Left|Right) channel: ([0-9a-f]+))");
    for (const QString& line : QString::fromLatin1(sigrok.readAllStandardOutput()).split('\n')) {
        if (const auto match = kWord.match(line); match.hasMatch()) {
            words << match.captured(1).left(1) + ':' + QString::number(match.captured(2).toUInt(nullptr, 16), 16);
        }
    }
    return words;
}

}  // namespace

TEST_F(I2sDecoder, GivesEachWordItsChannelAfterTheFirstChangeOfWs) {
    // WS changes one clock before the first bit of a word, and the clock at which it changes carries the last bit of
    // the word before. The leading word is cut by the capture.
    // Clock k rises at sample 20 + 20 k.
    const QString sd = "11" + Bits(0x1234, 16) + Bits(0xABCD, 16) + "0";
    const QString ws = "1" + QString(16, '0') + QString(16, '1') + "00";
    const auto items = Decode(Clocks(ws, sd, true), Format(16));
    EXPECT_THAT(items, ElementsAre(Item{0x4000'0000, 40}, Item{0x2000'1234, 60}, Item{0x2001'ABCD, 380},
                                   Item{0x4000'0000, 680}));
    EXPECT_THAT(run.Labels(), ElementsAre("L: 1234", "R: ABCD"));
    EXPECT_THAT(run.Rows(), ElementsAre("L: 1234", "R: ABCD"));
}

TEST_F(I2sDecoder, PutsALongWordIntoThreeItems) {
    const QString sd = "11" + Bits(0xA5A5A5, 24) + Bits(0x123456, 24) + "0";
    const QString ws = "1" + QString(24, '0') + QString(24, '1') + "00";
    const auto items = Decode(Clocks(ws, sd, true), Format(24));
    EXPECT_THAT(items, ElementsAre(Item{0x4000'0000, 40}, Item{0x3000'0000, 60}, Item{0x2000'0000, 60},
                                   Item{0xA5A5A5, 60}, Item{0x3001'0000, 540}, Item{0x2001'0000, 540},
                                   Item{0x123456, 540}, Item{0x4000'0000, 1000}));
    EXPECT_THAT(run.Rows(), ElementsAre("L: A5A5A5", "R: 123456"));
}

TEST_F(I2sDecoder, FollowsTheOtherFormats) {
    // Left-justified: the word begins with the change, and left is WS high.
    const QString sd = "0" + Bits(0xC3, 8) + Bits(0x3C, 8) + "0";
    const QString leftJustifiedWs = "0" + QString(8, '1') + QString(8, '0') + "1";
    EXPECT_THAT(
        Decode(Clocks(leftJustifiedWs, sd), Format(8, 1)),
        ElementsAre(Item{0x4000'0000, 40}, Item{0x2000'00C3, 40}, Item{0x2001'003C, 200}, Item{0x4000'0000, 360}));
    // PCM: slots of the word length begin one clock after a pulse of the frame sync.
    const QString pcmWs = "01" + QString(16, '0') + "1";
    const QString pcmSd = "00" + Bits(0xC3, 8) + Bits(0x3C, 8) + "0";
    EXPECT_THAT(
        Decode(Clocks(pcmWs, pcmSd), Format(8, 2)),
        ElementsAre(Item{0x4000'0000, 40}, Item{0x2000'00C3, 60}, Item{0x2001'003C, 220}, Item{0x4000'0000, 360}));
}

/// Frames of four 16-bit TDM slots, each after a frame sync of one clock, and a last sync: the word of frame f and slot
/// s is 0xA500 + 16 f + s. The sync rises half a clock into the capture.
struct TdmFrames {
    static constexpr int kFrames = 3;
    static constexpr int kSlots = 4;

    TdmFrames() {
        for (int frame = 0; frame < kFrames; ++frame) {
            ws += '1' + QString(kSlots * 16, '0');
            sd += '0';
            for (int slot = 0; slot < kSlots; ++slot) {
                sd += Bits(Word(frame, slot), 16);
            }
        }
        ws += "10";
        sd += "00";
    }
    static uint32_t Word(int frame, int slot) { return 0xA500 + 16 * frame + slot; }

    QString ws;
    QString sd;
};

TEST_F(I2sDecoder, NumbersTheSlotsOfTdmFromASyncHalfAClockIntoTheCapture) {
    const TdmFrames tdm;
    const BusBuilder bus = Clocks(tdm.ws, tdm.sd);
    Decode(bus, Format(16, 3));
    QStringList expected;
    for (int frame = 0; frame < TdmFrames::kFrames; ++frame) {
        for (int slot = 0; slot < TdmFrames::kSlots; ++slot) {
            expected << QString("Slot %1: ").arg(slot) + QString::number(TdmFrames::Word(frame, slot), 16).toUpper();
        }
    }
    EXPECT_EQ(run.Labels(), expected);
    EXPECT_EQ(run.Rows(), expected);
    EXPECT_EQ(run.Labels(true).first(), "0: A500");
    // The first word starts one clock after the sync: clock 1 rises at sample 40.
    EXPECT_EQ(run.Items().at(1).position, 40);

    // PCM keeps its left and right.
    Decode(bus, Format(16, 2));
    EXPECT_THAT(run.Labels().mid(0, 4), ElementsAre("L: A500", "R: A501", "L: A502", "R: A503"));
}

TEST_F(I2sDecoder, ReadsTheTdmWordsThatSigrokReads) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    const TdmFrames tdm;
    const BusBuilder bus = Clocks(tdm.ws, tdm.sd);
    // Rows such as "tdm_audio-1: Channel 1: a500", its channels counted from 1.
    QStringList outside;
    for (const QString& text :
         AnnotationTexts(SigrokAnnotations(bus, 3, "tdm_audio:clock=0:frame=1:data=2:bps=16", "tdm_audio"))) {
        outside << QString("Slot %1: %2")
                       .arg(text.section(' ', 1, 1).chopped(1).toInt() - 1)
                       .arg(text.section(' ', 2).toUpper());
    }
    EXPECT_EQ(outside.size(), TdmFrames::kFrames * TdmFrames::kSlots);
    Decode(bus, Format(16, 3));
    EXPECT_EQ(run.Labels(), outside);
}

TEST_F(I2sDecoder, AgreesWithAnOutsideDecoderOnTheSimulatedBus) {
    const sim::I2sShape shape;
    const auto sck = sim::MakeI2sWaveform(shape, sim::I2sLine::Clock);
    const auto ws = sim::MakeI2sWaveform(shape, sim::I2sLine::WordSelect);
    const auto sd = sim::MakeI2sWaveform(shape, sim::I2sLine::Data);
    ASSERT_TRUE(sck && ws && sd);
    // Three rounds of the frames at 500 MS/s, from within a word.
    const double start = 5.3 / shape.clockHz;
    const int64_t count = static_cast<int64_t>(3 * sck->Period() * BusBuilder::kSampleRate);
    std::vector<float> volts[3];
    for (auto* line : {&volts[0], &volts[1], &volts[2]}) {
        line->resize(count);
    }
    const double step = 1.0 / BusBuilder::kSampleRate;
    sck->Sample(start, step, volts[0]);
    ws->Sample(start, step, volts[1]);
    sd->Sample(start, step, volts[2]);
    std::vector<uint8_t> levels(count);
    BusBuilder bus;
    for (int64_t sample = 0; sample < count; ++sample) {
        for (int line = 0; line < 3; ++line) {
            levels[sample] |= (volts[line][sample] > 1.65f ? 1 : 0) << line;
        }
        bus.Hold(levels[sample], 1);
    }

    Decode(bus, Format(16));
    QStringList ours;
    for (const QString& label : run.Labels()) {
        ours << label.left(1) + ':' + QString::number(label.mid(3).toUInt(nullptr, 16), 16);
    }
    // The words that the capture cuts at both ends are left out.
    const QStringList rounds =
        QString("R:abcd L:f0f R:f0f0 L:5a5a R:a5a5 L:7fff R:8000 L:1234 ").repeated(3).split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(ours, rounds.mid(0, 23));
    // The outside decoder also gives the word that the capture cut, since it takes it to start with the capture.
    EXPECT_EQ(ours, OutsideWords(levels).mid(1));
}

namespace {

/// Words of I2S or left-justified audio after a word that the capture cuts, and the first bits of one after them: a
/// word a channel, from the left. Clock k falls at sample 20 k and rises at 20 k + 10; WS and SD change as it falls.
struct Audio {
    Audio(const std::vector<uint32_t>& left, const std::vector<uint32_t>& right, bool leftJustified) {
        QString channels = "111";  // the end of a right word
        sd = "101";
        for (size_t word = 0; word < left.size() + right.size(); ++word) {
            const bool isRight = word % 2 != 0;
            sd += Bits(isRight ? right[word / 2] : left[word / 2], 16);
            channels += QString(16, isRight ? '1' : '0');
            words
                << QString(isRight ? "R: " : "L: ") +
                       QString::number(isRight ? right[word / 2] : left[word / 2], 16).toUpper().rightJustified(4, '0');
        }
        sd += "110";
        channels += (left.size() + right.size()) % 2 != 0 ? "111" : "000";
        // In I2S, WS moves a clock before the word's first bit, and left is low; in left-justified audio with the
        // first bit, and left is high.
        for (int clock = 0; clock < channels.size(); ++clock) {
            const QChar channel =
                leftJustified ? channels[clock] : channels[std::min(clock + 1, int(channels.size()) - 1)];
            ws += leftJustified ? (channel == '1' ? '0' : '1') : channel;
        }
    }

    QString ws;
    QString sd;
    QStringList words;
};

/// The bus from `leadSamples` before the falling clock edge at which WS first moves.
std::vector<uint8_t> FromLead(const QString& ws, const QString& sd, int leadSamples) {
    int edge = 1;
    while (ws[edge] == ws[edge - 1]) {
        ++edge;
    }
    std::vector<uint8_t> levels;
    for (int sample = 20 * edge - leadSamples; sample < 20 * int(ws.size()); ++sample) {
        const int clock = sample / 20;
        levels.push_back(
            uint8_t((sample % 20 >= 10 ? kSck : 0) | (ws[clock] == '1' ? kWs : 0) | (sd[clock] == '1' ? kSd : 0)));
    }
    return levels;
}

BusBuilder BusOf(const std::vector<uint8_t>& levels) {
    BusBuilder bus;
    for (const uint8_t each : levels) {
        bus.Hold(each, 1);
    }
    return bus;
}

}  // namespace

TEST_F(I2sDecoder, KeepsTheFirstWordOfACaptureThatBeginsJustBeforeWsMoves) {
    const std::vector<uint32_t> left = {0xAF45, 0x5A5A};
    const std::vector<uint32_t> right = {0x1234, 0x0F0F};
    for (const bool leftJustified : {false, true}) {
        const Audio audio(left, right, leftJustified);
        // None, with WS at its new level from the first sample, and a tenth of a clock to a whole one.
        for (int lead = 0; lead <= 20; lead += 2) {
            const std::vector<uint8_t> levels = FromLead(audio.ws, audio.sd, lead);
            Decode(BusOf(levels), Format(16, leftJustified ? 1 : 0));
            EXPECT_EQ(run.Labels(), audio.words) << (leftJustified ? "left-justified" : "I2S") << ", lead " << lead;
            if (!leftJustified) {
                QStringList outside;
                for (const QString& word : OutsideWords(levels)) {
                    outside << word.left(1) + ": " + word.mid(2).toUpper().rightJustified(4, '0');
                }
                EXPECT_EQ(outside, audio.words) << "lead " << lead;
            }
        }
        // From one or three clocks after WS moved, its level at the first sample starts no word: the first one that
        // the decode gives is the next.
        for (const int lead : {-20, -60}) {
            Decode(BusOf(FromLead(audio.ws, audio.sd, lead)), Format(16, leftJustified ? 1 : 0));
            EXPECT_EQ(run.Labels(), audio.words.mid(1))
                << (leftJustified ? "left-justified" : "I2S") << ", late " << -lead;
        }
    }
}

TEST_F(I2sDecoder, KeepsTheFirstTdmFrameOfACaptureThatBeginsJustBeforeItsSync) {
    const TdmFrames tdm;
    QStringList expected;
    for (int frame = 0; frame < TdmFrames::kFrames; ++frame) {
        for (int slot = 0; slot < TdmFrames::kSlots; ++slot) {
            expected << QString("Slot %1: ").arg(slot) + QString::number(TdmFrames::Word(frame, slot), 16).toUpper();
        }
    }
    // None, with the sync high from the first sample, and a tenth of a clock to one and a half.
    for (int lead = 0; lead <= 30; lead += 2) {
        Decode(BusOf(FromLead("00" + tdm.ws, "00" + tdm.sd, lead)), Format(16, 3));
        EXPECT_EQ(run.Labels(), expected) << "lead " << lead;
    }
    // With the sync high at the first sample, sigrok keeps the first frame too; three clocks later, neither has it.
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    for (const int lead : {0, -60}) {
        const BusBuilder bus = BusOf(FromLead("00" + tdm.ws, "00" + tdm.sd, lead));
        QStringList outside;
        for (const QString& text :
             AnnotationTexts(SigrokAnnotations(bus, 3, "tdm_audio:clock=0:frame=1:data=2:bps=16", "tdm_audio"))) {
            outside << QString("Slot %1: %2")
                           .arg(text.section(' ', 1, 1).chopped(1).toInt() - 1)
                           .arg(text.section(' ', 2).toUpper());
        }
        Decode(bus, Format(16, 3));
        EXPECT_EQ(run.Labels(), lead == 0 ? expected : expected.mid(TdmFrames::kSlots)) << "lead " << lead;
        EXPECT_EQ(run.Labels(), outside) << "lead " << lead;
    }
}
