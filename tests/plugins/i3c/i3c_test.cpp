#include <gmock/gmock.h>

#include <QProcess>
#include <QRegularExpression>

#include "sim/i3c_signal.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/sim/sampled_line.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kScl = 1;
constexpr uint16_t kSda = 2;

constexpr uint32_t Context(uint32_t field) {
    return 0x0100'0000 | field;
}

constexpr uint32_t Bit(uint32_t field, uint32_t byte) {
    return 0x0800'0000 | field << 16 | byte;
}

/// The twelve ternary symbols of a word of sixteen payload bits and two parity bits, the first the most significant.
QString Symbols(uint32_t payload) {
    return QString::number(payload << 2 | 0b01, 3).rightJustified(12, '0');
}

/// The transfer kind of each state word.
std::vector<uint32_t> Kinds(const std::vector<uint32_t>& codes) {
    std::vector<uint32_t> kinds;
    for (const uint32_t code : codes)
        kinds.push_back(code >> 2 & 0x3F);
    return kinds;
}

/// SDR steps take 10 samples and a bit takes 20, its clock rising after 10. An HDR-DDR bit takes 10: SDA moves, then
/// SCL toggles.
struct I3c : BusBuilder {
    I3c() { Hold(kScl | kSda, 10); }

    I3c& Start() { return Steps({kScl}); }
    I3c& Restart() { return Steps({kSda, kScl | kSda, kScl}); }
    I3c& Stop() { return Steps({0, kScl, kScl | kSda}); }
    /// A header: the address, the R/W bit and the ACK.
    I3c& Header(uint8_t address, bool read, bool nack = false) {
        return Send(Bits(address, 7) + Bits(read, 1) + Bits(nack, 1));
    }
    /// A byte and its T bit or ACK.
    I3c& Byte(uint8_t value, bool ninth) { return Send(Bits(value, 8) + Bits(ninth, 1)); }
    I3c& Send(const QString& bits) { return static_cast<I3c&>(Clocked({bits})); }
    I3c& Steps(std::initializer_list<uint16_t> steps) {
        for (const uint16_t levels : steps)
            Hold(levels, 10);
        return *this;
    }
    /// The clock falls after the T bit of an ENTHDR command, which was 0.
    I3c& EnterHdr() {
        m_scl = m_sda = false;
        return Steps({0});
    }
    I3c& Ddr(const QString& bits) {
        for (const QChar bit : bits) {
            m_sda = bit == '1';
            Hold(Levels(), 5);
            m_scl = !m_scl;
            Hold(Levels(), 5);
        }
        return *this;
    }
    /// A ternary symbol every 10 samples: 0 moves SCL, 1 SDA, 2 both, SDA `skew` samples after SCL.
    I3c& Ternary(const QString& symbols, int skew = 0) {
        for (const QChar symbol : symbols) {
            m_scl = symbol == '1' ? m_scl : !m_scl;
            if (symbol == '2' && skew > 0)
                Hold(Levels(), skew);
            m_sda = symbol == '0' ? m_sda : !m_sda;
            Hold(Levels(), 10 - (symbol == '2' ? skew : 0));
        }
        return *this;
    }
    /// Four SDA toggles, then SCL moves.
    I3c& TernaryRestart() { return Ternary("11110"); }
    /// SDA toggles until it has fallen four times, with SCL held or, with `dropClock`, low; then a STOP.
    I3c& ExitHdr(bool dropClock = false) {
        if (dropClock && m_scl) {
            m_scl = false;
            Hold(Levels(), 10);
        }
        for (int falls = 0; falls < 4;) {
            m_sda = !m_sda;
            falls += !m_sda;
            Hold(Levels(), 10);
        }
        if (!m_scl) {
            m_scl = true;
            Hold(Levels(), 10);
        }
        m_sda = true;
        return Steps({kScl | kSda});
    }
    uint16_t Levels() const { return (m_scl ? kScl : 0) | (m_sda ? kSda : 0); }

    bool m_scl = true;
    bool m_sda = true;
};

class I3cDecoder : public testing::Test {
protected:
    void SetUp() override {
        run.context = {.channelCount = 2,
                       .optionFlags = 0x1001,
                       .channelMap = {0, 1},
                       .pluginSettings = {0x60000000, 0x76543210, 8}};
    }
    /// The field codes of the bit items, in order.
    std::vector<uint32_t> Fields() const {
        std::vector<uint32_t> fields;
        for (const uint32_t code : run.Codes()) {
            if (code & 0x0800'0000)
                fields.push_back(code >> 16 & 0xFF);
        }
        return fields;
    }

    DecoderRun run{"I3C", ScratchPath() + '/'};
};

TEST_F(I3cDecoder, PlacesEachFieldAtTheClockFallThatOpensIt) {
    I3c bus;
    bus.Start().Header(0x7E, false).Byte(0x07, false).Restart().Header(0x7E, true, true).Stop();
    ASSERT_TRUE(run.Decode(bus));
    // The first fall comes 10 samples after the START; each bit then takes 20. The STOP's SDA rises at 790.
    EXPECT_THAT(
        run.Items(),
        ElementsAre(Item{Context(1), 0}, Item{Context(2), 10}, Item{Context(12), 20}, Item{Bit(12, 0xFC), 20},
                    Item{Context(7), 160}, Item{Bit(7, 0), 160}, Item{Context(8), 180}, Item{Bit(8, 0), 180},
                    Item{Context(17), 200}, Item{Bit(17, 0x07), 200}, Item{Context(8), 360}, Item{Bit(8, 0), 360},
                    Item{Context(3), 390}, Item{Context(12), 410}, Item{Bit(12, 0xFD), 410}, Item{Context(7), 550},
                    Item{Bit(7, 1), 550}, Item{Context(8), 570}, Item{Bit(8, 1), 570}, Item{Context(4), 600},
                    Item{Context(1), 611}, Item{Context(1), 611}));
    EXPECT_EQ(run.Labels().join(", "),
              "Start, Broadcast: 7E, R/W: 0, ACK/T: 0, CCC: 07, ACK/T: 0, Repeated Start, Broadcast: 7E, R/W: 1, "
              "ACK/T: 1, Stop");
}

TEST_F(I3cDecoder, MarksATBitThatBreaksTheOddParityOfAWrittenByte) {
    // A5 and 7E have even counts of ones and need T = 1, 01 odd ones and T = 0. A target ends a read with T.
    I3c bus;
    bus.Start().Header(0x7E, false).Byte(0x01, true).Byte(0x7E, true);
    bus.Restart().Header(0x52, false).Byte(0xA5, false).Byte(0x01, false);
    bus.Restart().Header(0x52, true).Byte(0x5A, false).Stop();
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_EQ(run.Labels().join(", "),
              "Start, Broadcast: 7E, R/W: 0, ACK/T: 0, CCC: 01, ACK/T: 1 Parity Error, Data Write: 7E, ACK/T: 1, "
              "Repeated Start, Address: 52, R/W: 0, ACK/T: 0, Data Write: A5, ACK/T: 0 Parity Error, Data Write: 01, "
              "ACK/T: 0, Repeated Start, Address: 52, R/W: 1, ACK/T: 0, Data Read: 5A, ACK/T: 0, Stop");
    EXPECT_EQ(run.Rows(), run.Labels());
    EXPECT_THAT(run.Labels(true), testing::Contains("1 PE"));
}

TEST_F(I3cDecoder, ReadsDynamicAddressingAndLegacyTransfers) {
    I3c bus;
    bus.Start().Header(0x7E, false).Byte(0x07, false).Restart().Header(0x7E, true);
    for (const uint8_t idByte : {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x26, 0xC3})
        bus.Send(Bits(idByte, 8));
    bus.Byte(0x11, false).Restart().Header(0x7E, true, true).Stop();
    bus.Start().Header(0x50, false).Byte(0xA5, false).Restart().Header(0x33, true).Byte(0x5A, true).Stop();

    run.context.pluginSettings[3] = 1u << 24 | 1u << 19;
    run.context.pluginSettings[5] = 0x50u << 16;
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_EQ(Fields(), (std::vector<uint32_t>{12, 7, 8,  17, 8, 12, 7, 8, 18, 18, 18, 18, 18, 18, 19, 20,
                                               21, 8, 12, 7,  8, 10, 7, 8, 14, 8,  11, 7,  8,  15, 8}));
    const QStringList labels = run.Labels();
    EXPECT_TRUE(labels.contains("DCR: C3") && labels.contains("Dynamic Address: 11") &&
                labels.contains("I2C Address: 50") && labels.contains("Data Read: 5A"))
        << labels.join(", ").toStdString();

    // The state words stand at the same places, with the target's fields marked.
    std::vector<uint32_t> bitPositions;
    for (const Item& item : run.Items()) {
        if (item.code & 0x0800'0000)
            bitPositions.push_back(uint32_t(item.position));
    }
    run.context.optionFlags = 0x0101;
    ASSERT_TRUE(run.Decode(bus));
    std::vector<uint32_t> targetPositions;
    for (const Item& item : run.Items()) {
        EXPECT_EQ(item.code >> 2 & 0x3F, 0u);
        if (item.code & 0x100)
            targetPositions.push_back(uint32_t(item.position));
    }
    // The ACKs of the five headers, the eight ID bytes, the dynamic address's ACK, the legacy data's ACK, and the read
    // byte with its T bit.
    EXPECT_EQ(targetPositions.size(), 5u + 8 + 1 + 1 + 2);
    EXPECT_TRUE(std::ranges::includes(bitPositions, targetPositions));
}

TEST_F(I3cDecoder, ReadsHdrDdrWordsUntilTheExitPattern) {
    I3c bus;
    bus.Start().Header(0x7E, false).Byte(0x20, false);
    const QString command = "01" + Bits(0x80A5, 16) + "00";  // a read of 52h
    const QString data = "10" + Bits(0x1234, 16) + "11";
    const QString crc = "01" + Bits(0xC, 4) + Bits(0x15, 5);
    bus.EnterHdr().Ddr(command + data + crc).ExitHdr(true);
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_EQ(Fields(), (std::vector<uint32_t>{12, 7, 8, 17, 8, 24, 25, 26}));
    EXPECT_TRUE(run.Labels().contains("HDR Data: 34")) << run.Labels().join(", ").toStdString();
    EXPECT_EQ(run.Codes()[run.Codes().size() - 3], Context(4));

    run.context.optionFlags = 0x0101;
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_THAT(Kinds(run.Codes()), ElementsAre(0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 0))
        << "idle, S, 5 fields, 3 words, P, idle twice";
    EXPECT_EQ(run.Codes()[9] & 0x100, 0x100u) << "the CRC of a read comes from the target";
}

TEST_F(I3cDecoder, ReadsTernaryWordsInBothModesUntilTheExitPattern) {
    // A read of 52h that gets 1234h, a restart, and a write of ABCDh to it. The words hold symbols 2.
    const QString read = Symbols(0x80A5) + Symbols(0x1234);
    const QString write = Symbols(0x00A4) + Symbols(0xABCD);
    ASSERT_TRUE(read.contains('2') && write.contains('2'));
    for (const auto& [enter, kind] : {std::pair{0x21, 3u}, {0x22, 4u}}) {
        for (const int skew : {0, 5}) {
            SCOPED_TRACE(testing::Message() << "ENTHDR " << enter << ", SDA " << skew << " samples after SCL");
            I3c bus;
            bus.Start().Header(0x7E, false).Byte(enter, false).EnterHdr();
            bus.Ternary(read, skew).TernaryRestart().Ternary(write, skew).ExitHdr();
            run.context.optionFlags = 0x1001;
            ASSERT_TRUE(run.Decode(bus));
            // The T bit ends at 380 and the clock falls there; the first symbol comes at 390, and a symbol takes 10.
            // The restart pattern's five changes take 50.
            const std::vector<Item> items = run.Items();
            ASSERT_EQ(items.size(), 23u);
            EXPECT_THAT(std::vector(items.begin() + 12, items.end() - 3),
                        ElementsAre(Item{Context(33), 390}, Item{Bit(33, 0xA5), 390}, Item{Context(34), 510},
                                    Item{Bit(34, 0x34), 510}, Item{Context(33), 680}, Item{Bit(33, 0xA4), 680},
                                    Item{Context(34), 800}, Item{Bit(34, 0xCD), 800}));
            EXPECT_EQ(items[items.size() - 3].code, Context(4)) << "the STOP after the exit pattern";
            EXPECT_TRUE(run.Labels().contains("HDR-TS Data: CD")) << run.Labels().join(", ").toStdString();

            run.context.optionFlags = 0x0101;
            ASSERT_TRUE(run.Decode(bus));
            const std::vector<uint32_t> codes = run.Codes();
            EXPECT_EQ(Kinds(codes), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, kind, kind, kind, kind, 0, 0, 0}));
            EXPECT_EQ(codes[8] & 0x103, 0x102u) << "the target sends the data of the read, in push-pull";
            EXPECT_EQ(codes[10] & 0x103, 0x002u);
        }
    }
}

TEST_F(I3cDecoder, HdrTernaryWordsThatCannotBeAreDropped) {
    I3c bus;
    // A command, then twelve symbols 2, whose number is above 2^18.
    bus.Start().Header(0x7E, false).Byte(0x21, false).EnterHdr();
    bus.Ternary(Symbols(0x80A5) + QString(12, '2') + Symbols(0x5678)).ExitHdr();
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_EQ(Fields(), (std::vector<uint32_t>{12, 7, 8, 17, 8, 33, 34}));
    EXPECT_TRUE(run.Labels().contains("HDR-TS Data: 78"));
}

TEST_F(I3cDecoder, ReadsHdrBtHeaderDataAndCrc) {
    I3c bus;
    bus.Start().Header(0x7E, false).Byte(0x23, false).EnterHdr();
    // A read of two bytes from 52h, its CRC, and a byte after it that nothing announced.
    QString bits;
    for (const uint32_t byte : {0x80, 0x52 << 1, 0x00, 0x02, 0xAB, 0xCD, 0x12, 0x34, 0x99})
        bits += Bits(byte, 8);
    bus.Ddr(bits).ExitHdr();
    ASSERT_TRUE(run.Decode(bus));
    EXPECT_EQ(Fields(), (std::vector<uint32_t>{12, 7, 8, 17, 8, 27, 27, 27, 27, 28, 28, 29, 29}));
    const std::vector<Item> items = run.Items();
    // Each byte opens at the clock edge of its first bit, 5 samples after the 390 at which the T bit has ended.
    EXPECT_EQ(items[13], (Item{Bit(27, 0x80), 395}));
    EXPECT_EQ(items[21], (Item{Bit(28, 0xAB), 395 + 4 * 80}));
    EXPECT_TRUE(run.Labels().contains("HDR-BT Data: CD") && run.Labels().contains("HDR-BT CRC: 34"))
        << run.Labels().join(", ").toStdString();

    run.context.optionFlags = 0x0101;
    ASSERT_TRUE(run.Decode(bus));
    const std::vector<uint32_t> codes = run.Codes();
    EXPECT_EQ(Kinds(codes), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0}));
    EXPECT_EQ(codes[10] & 0x100, 0u) << "the controller sends the header";
    EXPECT_EQ(codes[11] & 0x100, 0x100u) << "the target sends the data of a read";
}

TEST_F(I3cDecoder, ReadsTheSimulatedBusInEveryMode) {
    // The lines of the simulator, taken at half their swing: its default traffic, with an HDR-DDR write, then a
    // ternary read, an HDR-BT read and a write to a legacy device.
    sim::I3cShape shape;
    shape.traffic += " S W7E 21 T80A5 T1234 X P S W7E 23 B80 BA4 B00 B01 BAB B12 B34 X P S l50 LA5 P";
    std::array<std::vector<float>, 2> volts;
    for (const auto line : {sim::I3cLine::Clock, sim::I3cLine::Data}) {
        volts[static_cast<size_t>(line)] =
            SampledLine(sim::MakeI3cWaveform(shape, line).value(), BusBuilder::kSampleRate);
    }
    BusBuilder bus;
    for (size_t sample = 0; sample < volts[0].size(); ++sample) {
        bus.Hold(uint16_t((volts[0][sample] > 0.9f ? kScl : 0) | (volts[1][sample] > 0.9f ? kSda : 0)), 1);
    }
    run.context.pluginSettings[3] = 1u << 24;
    run.context.pluginSettings[5] = 0x50u << 16;
    ASSERT_TRUE(run.Decode(bus));
    const std::vector<uint32_t> header = {12, 7, 8};
    std::vector<uint32_t> expected = {12, 7, 8, 17, 8, 12, 7, 8};
    expected.insert(expected.end(), 6, 18);
    for (const std::vector<uint32_t>& part : {std::vector<uint32_t>{19, 20, 21, 8},
                                              header,
                                              header,
                                              {17, 8, 14, 8},
                                              {11, 7, 8, 14, 8, 14, 8},
                                              header,
                                              {17, 8, 24, 25, 25, 26},
                                              header,
                                              {17, 8, 33, 34},
                                              header,
                                              {17, 8, 27, 27, 27, 27, 28, 29, 29},
                                              {10, 7, 8, 14, 8}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(Fields(), expected);
    const QStringList labels = run.Labels();
    for (const char* label : {"HDR Data: 78", "HDR-TS Command: A5", "HDR-TS Data: 34", "HDR-BT Data: AB",
                              "HDR-BT CRC: 34", "I2C Address: 50", "Data Write: A5"}) {
        EXPECT_TRUE(labels.contains(label)) << label << " in " << labels.join(", ").toStdString();
    }
    EXPECT_EQ(labels.count("Stop"), 5);
}

// An SDR transfer is framed as I2C's: START, repeated START and STOP, an address and R/W bit, bytes of eight bits and
// a ninth. An outside I2C decoder reads the same addresses and bytes from the simulator's lines, legacy device
// included.
TEST_F(I3cDecoder, ReadsTheAddressesAndBytesOfSdrAsAnOutsideI2cDecoderDoes) {
    sim::I3cShape shape;
    shape.traffic = "S W7E 07 R W52 A5 3C P S l50 LA5 L3C P S W7E 01 R r33 5A 6B P";
    std::array<std::vector<float>, 2> volts;
    for (const auto line : {sim::I3cLine::Clock, sim::I3cLine::Data}) {
        volts[static_cast<size_t>(line)] =
            SampledLine(sim::MakeI3cWaveform(shape, line).value(), BusBuilder::kSampleRate);
    }
    BusBuilder bus;
    QByteArray levels;
    for (size_t sample = 0; sample < volts[0].size(); ++sample) {
        const auto level = uint16_t((volts[0][sample] > 0.9f ? kScl : 0) | (volts[1][sample] > 0.9f ? kSda : 0));
        bus.Hold(level, 1);
        // The outside decoder's channel 0 is SCL and 1 SDA, as here.
        levels.append(char(level));
    }
    run.context.pluginSettings[3] = 1u << 24;
    run.context.pluginSettings[5] = 0x50u << 16;
    ASSERT_TRUE(run.Decode(bus));
    QStringList ours;
    for (const uint32_t code : run.Codes()) {
        const uint32_t field = code >> 16 & 0xFF;
        const uint32_t byte = code & 0xFF;
        if (!(code & 0x0800'0000))
            continue;
        if (field >= 10 && field <= 13)
            ours << QString("A%1%2").arg(byte >> 1, 2, 16, QChar('0')).arg(byte & 1 ? 'R' : 'W');
        else if (field == 14 || field == 15 || field == 17)
            ours << QString("D%1").arg(byte, 2, 16, QChar('0'));
    }

    const QString path = PutFile(ScratchPath("i3c.bin"), levels);
    QProcess sigrok;
    sigrok.start("sigrok-cli", {"-I", "binary:numchannels=2:samplerate=500000000", "-i", path, "-P", "i2c:scl=0:sda=1",
                                "-A", "i2c=address-read:address-write:data-read:data-write"});
    ASSERT_TRUE(sigrok.waitForFinished(60'000)) << "sigrok-cli is in scripts/packages.txt";
    QStringList outside;
    static const QRegularExpression kField(R"((Address|Data) (read|write): ([0-9A-Fa-f]{2}))");
    for (const QString& line : QString::fromLatin1(sigrok.readAllStandardOutput()).split('\n')) {
        if (const auto match = kField.match(line); match.hasMatch()) {
            const QString value = match.captured(3).toLower();
            outside << (match.captured(1) == "Address" ? 'A' + value + (match.captured(2) == "read" ? 'R' : 'W')
                                                       : 'D' + value);
        }
    }
    EXPECT_EQ(ours.join(' ').toStdString(), "A7eW D07 A52W Da5 D3c A50W Da5 D3c A7eW D01 A33R D5a D6b");
    EXPECT_EQ(ours, outside);
}

TEST_F(I3cDecoder, StartsAndEndsIdleWhateverTheTraffic) {
    ASSERT_TRUE(run.Decode(I3c()));
    EXPECT_THAT(run.Codes(), ElementsAre(Context(1), Context(1)));
    ASSERT_TRUE(run.Decode(I3c().Send("1010101").Stop().Start().Send("101")));
    EXPECT_EQ(run.Codes().front(), Context(1));
    EXPECT_EQ(run.Codes().back(), Context(1));
    EXPECT_EQ(Fields(), std::vector<uint32_t>()) << "a capture cut before its START, and a header cut short";
}

}  // namespace

// A frame that opens within a transfer, or within an HDR pattern that toggles SDA under a high SCL, cannot tell a
// repeated START or a toggle from a START: nothing is decoded until both lines have been high for the 1 us of a free
// bus (500 samples), and the SDA fall after that starts the only transfer read here, a broadcast CCC.
TEST_F(I3cDecoder, AFrameThatOpensWithinATransferIsReadFromTheFirstStartOfAFreeBus) {
    // Each opens with both lines high: the first moves SCL, the second SDA twice.
    I3c withinTransfer;
    withinTransfer.Steps({kSda}).Restart().Header(0x52, false).Byte(0xA5, false).Stop();
    I3c withinPattern;
    withinPattern.Steps({kScl, kScl | kSda, kScl, kScl | kSda});
    for (I3c* bus : {&withinTransfer, &withinPattern}) {
        // A STOP leaves both lines high for 10 samples: too short a rest, then a free bus.
        bus->Hold(kScl | kSda, 480);
        bus->Start().Header(0x30, false).Byte(0x11, false).Stop().Hold(kScl | kSda, 490);
        bus->Start().Header(0x7E, false).Byte(0x06, false).Stop();
        ASSERT_TRUE(run.Decode(*bus));
        EXPECT_EQ(Fields(), (std::vector<uint32_t>{12, 7, 8, 17, 8}));
        EXPECT_EQ(std::ranges::count(run.Codes(), Context(2)), 1);
        EXPECT_EQ(std::ranges::count(run.Codes(), Context(4)), 1);
    }
}
