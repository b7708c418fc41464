#include <random>

#include <QDir>

#include "plugins/svi3/decoder/event_kinds.h"
#include "tests/plugins/svi3/svi3_fixture.h"

using namespace svi3;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Item = DecodedItem;

namespace {

const QString kTelemetryRequest = Command("00 111 001");

/// What SVT carries `wait` cycles after the end of `command`.
QString After(QString command, int wait, const QString& answer) {
    return Idle(command.remove(' ').size() + wait) + answer;
}

/// A burst from regulator 1 with one telemetry packet.
QString Burst(const QString& packet) {
    return "01" + WithCrc("11 000001 10" + packet + "11 000000");
}

class Svi3Decoder : public Svi3Test {
protected:
    /// The report's rows after its title row.
    QStringList Rows() const { return run.Rows().mid(1); }
    QString Labels() const { return run.Labels().join(", "); }
};

TEST_F(Svi3Decoder, DecodesAVidPacket) {
    ASSERT_TRUE(run.Decode(BusBuilder().Clocked({"1111 01 1 000011 010100000 101 10 11111111", ""})));
    EXPECT_THAT(run.Items(), ElementsAre(Item{0x07000000, 0}, Item{0x90000001, 90}, Item{0x80000001, 130},
                                         Item{0x60000003, 150}, Item{0x500000A0, 270}, Item{0x0B000005, 450},
                                         Item{0x09000002, 510}, Item{0x07000000, 550}, Item{0x07000000, 699}));
    EXPECT_EQ(Labels(), "Start(SVD), VIDSEL (1), Addr: 03, VID (0A0): 1.045 V, CRC: 5, End (SVD)");
    EXPECT_EQ(run.Labels(true).join(' '), "S 1 03 0A0 5 E");
    EXPECT_THAT(run.Rows(0), ElementsAre(testing::_, "180 ns|SVD|VID|03|Type1 VID:0A0h(1.045V)|5"));
    EXPECT_EQ(run.Rows().first(), "Protocol: SVI3");

    const LaDecodeReport& report = *run.handler.GetDecodeTable();
    EXPECT_EQ(report.headerData(4, Qt::Horizontal).toString(), "CMD/TEL TYPE");
    EXPECT_EQ(report.index(1, 5).data(Qt::BackgroundRole), QColor(204, 255, 255));
    EXPECT_EQ(report.index(1, 9).data(Qt::BackgroundRole), QColor(0, 255, 0));
    LA_DECODE_DATA vid;
    run.handler.GetDecodeData(4, vid);
    EXPECT_EQ(vid.backColour, 0x99FFFFu);

    run.Decode(Svi3Bus("01" + kVidPayload + "100 10"));
    EXPECT_EQ(run.Codes()[5], 0x0A000004u);
    EXPECT_EQ(run.Labels()[4], "CRC Fail 4");
}

TEST_F(Svi3Decoder, DecodesEveryCommand) {
    Set(setting::kRevision, 1);
    Set(setting::kEnableCrc, 0);
    const std::tuple<const char*, const char*, QStringList> cases[] = {
        {"01 000010", "ADRSEL (1), Addr: 02", {"SVD|ADDR PKT|02"}},
        {"00 001 000",
         "ADRSEL (0), CHG PWR STATE(1), PSI: 0",
         {"SVD|CHG PWR STATE(1)|Type 1", "Power State Indicator:0h", "Full Phase Count", "CHG PWR STATE(1)"}},
        {"00 010 1 00 00101010 10001100",
         "ADRSEL (0), REG WR(2), Mfg: 1, Reserve: 0, Reg ofs: 2A, Data: 8C",
         {"SVD|REG WR(2)|Ofs:2A(VRHOT_THRESH)|Data: 8Ch", "[7:0] VRHOT_THRESH(8Ch)",
          "      VRHOT Threshold=100 degrees Celsius", "REG WR(2)"}},
        {"00 011 0 11 11111111",
         "ADRSEL (0), REG RD(3), Mfg: 0, Reserve: 3, Reg ofs: FF",
         {"SVD|REG RD(3)|REG RD(3)|Ofs:FF(Reserved)"}},
        {"00 100 011",
         "ADRSEL (0), REG RESET(4), REG TYP (3)",
         {"SVD|REG RS(4)|Type:3", "[1] SVI3 Specific Registers", "          excluding VID and PSI", "[0] VID and PSI",
          "REG RS(4)"}},
        {"00 111 110",
         "ADRSEL (0), GLOBAL CMDS(7), RTN VID/PSI to DEF(6)",
         {"SVD|GLOBAL CMDS(7)|RTN VID/PSI to DEF(6)"}},
        {"00 100 111",
         "ADRSEL (0), REG RESET(4), REG TYP (7)",
         {"SVD|REG RS(4)|Type:7", "[2] Manufacturer Specific Registers", "[1] SVI3 Specific Registers",
          "          excluding VID and PSI", "[0] VID and PSI", "REG RS(4)"}},
        {"00 111 001", "ADRSEL (0), GLOBAL CMDS(7), TLM REQ(1)", {"SVD|GLOBAL CMDS(7)|TLM REQ(1)"}},
        {"00 111 010", "ADRSEL (0), GLOBAL CMDS(7), ENABLE CRC(2)", {"SVD|GLOBAL CMDS(7)|ENB CRC(2)"}},
        {"00 111 100", "ADRSEL (0), GLOBAL CMDS(7), Unknown(4)", {"SVD|GLOBAL CMDS(7)|RSRV(4)"}},
        {"00 111 111",
         "ADRSEL (0), GLOBAL CMDS(7), RTN All REG to DEF(7)",
         {"SVD|GLOBAL CMDS(7)|RTN All REG to DEF(7)"}},
    };
    for (const auto& [payload, labels, rows] : cases) {
        run.Decode(Svi3Bus(Command(payload, false)));
        EXPECT_EQ(Labels(), QString("Start(SVD), VIDSEL (0), %1, End (SVD)").arg(labels));
        EXPECT_THAT(Rows(), testing::ElementsAreArray(rows));
    }
}

TEST_F(Svi3Decoder, NamesEveryAckResponseAndVoltage) {
    Set(setting::kDisplaySvd, 0);
    const std::tuple<const char*, const char*, const char*> acks[] = {
        {"00", "INC ACK(0)", "SVT|INC ACK(0)"},
        {"01", "COMP ACK(1)", "SVT|COMP ACK(1)"},
        {"10", "NACK:INV CMD(2)", "SVT|NACK: INV CMD(2)"},
        {"11", "NACK:COMM. ERR(3)", "SVT|NACK:COMM. ERR(3)"}};
    for (const auto& [response, label, row] : acks) {
        run.Decode(Svi3Bus("", QString("00") + response));
        EXPECT_THAT(run.Labels(), ElementsAre("ACK(0)", label));
        EXPECT_THAT(Rows(), ElementsAre(row));
    }

    // Regulator 2 is of type 2.
    Set(setting::kDisplaySvd, 1);
    VRTable table;
    table.entries[1].type = VrType::Type2;
    ASSERT_FALSE(SaveVRTable(table));
    const std::tuple<const char*, const char*, const char*> vids[] = {
        {"000001 000000000", "VID (000): OFF", "Type1 VID:000h(OFF)"},
        {"000001 000000001", "VID (001): 0.250 V", "Type1 VID:001h(0.250V)"},
        {"000010 010100000", "VID (0A0): 2.090", "Type2 VID:0A0h(2.090V)"},
        {"000111 111111111", "VID (1FF): 2.800 V", "Type1 VID:1FFh(2.800V)"},
    };
    for (const auto& [payload, label, text] : vids) {
        run.Decode(Svi3Bus(Command(QString("1 ") + payload)));
        EXPECT_EQ(run.Labels()[3], label);
        EXPECT_EQ(Rows().first().section('|', 3, 3), text);
    }
}

TEST_F(Svi3Decoder, CrcCommandsTakeEffectFromTheNextPacketBeforeRevision320) {
    const QString disable = Command("00 111 011");
    run.Decode(Svi3Bus(disable + Command(kVidPayload)));
    EXPECT_EQ(Labels().count("CRC: "), 2);
    EXPECT_TRUE(Rows().first().contains("RSRV(3)"));

    Set(setting::kRevision, 0);
    run.Decode(Svi3Bus(disable + Command(kVidPayload, false) + Command("00 111 010", false) + Command(kVidPayload)));
    EXPECT_EQ(Labels().count("CRC: "), 2);
    EXPECT_EQ(Labels().count("End"), 4);
}

TEST_F(Svi3Decoder, DetectsWhetherPacketsCarryACrc) {
    Set(setting::kRevision, 1);
    Set(setting::kAutoDetectCrc, 1);
    for (const bool crc : {false, true}) {
        Set(setting::kEnableCrc, !crc);
        run.Decode(Svi3Bus((Command("1 000011 010100001", crc) + Idle(6)).repeated(3)));
        EXPECT_EQ(Labels().count("End"), 3);
        EXPECT_EQ(Labels().count("CRC: "), crc ? 3 : 0);
    }
}

TEST_F(Svi3Decoder, ScalesValuesByTheSharedVrTable) {
    VRTable table;
    table.entries[0] = {
        .outputCurrentScale = 3, .inputVoltageScale = kCustomScale, .inputMinimumVolts = 10, .inputMaximumVolts = 14};
    table.entries[2].type = VrType::Type2;
    ASSERT_FALSE(SaveVRTable(table));

    run.Decode(Svi3Bus(Command("1 000011 000000001")));
    EXPECT_EQ(run.Codes()[4], 0x50000201u);
    EXPECT_EQ(run.Labels()[3], "VID (001): 0.500");

    run.Decode(Svi3Bus("", Burst("0 000 1111111111 10 0 101 0100000000")));
    EXPECT_THAT(Rows(), Contains("      63.9375 A"));
    EXPECT_THAT(Rows(), Contains("      11.00000000 V"));

    // The headers in between name other regulators, but the write goes to the one that SVD addressed.
    const QString select = Command("01 000011");
    run.Decode(Svi3Bus(select + Idle(50) + Command("00 010 0 00 00001010 00000001"),
                       After(select, 2, Burst("0 111 0000000000"))));
    EXPECT_THAT(Rows(), Contains("      Max Vout=40 mV"));
}

TEST_F(Svi3Decoder, DecodesAcksAndBursts) {
    Set(setting::kDisplaySvd, 0);
    run.Decode(Svi3Bus(kTelemetryRequest,
                       After(kTelemetryRequest, 2, "00 01" + Idle(8) + Burst("1 11 0 11 00000011 10100101"))));
    EXPECT_THAT(run.Labels(), ElementsAre("ACK(0)", "COMP ACK(1)", "Start(SVT)", "Header Pkt(3)", "Addr: 01",
                                          "Telemetry(2)", "Exp: 1", "Exp Tel Type: REG RDBK(3)", "Mfg: 0", "Reserve: 3",
                                          "Reg Ofs: 03", "Reg Data: A5", "Header Pkt(3)", "Addr: 00",
                                          testing::Truly([](auto s) { return s.startsWith("CRC: "); })));
    EXPECT_EQ(run.Items()[3], (Item{SVI3_SVT_IDLE, 10 + 20 * (4 + 15 + 2 + 4)}));
    EXPECT_THAT(Rows().mid(1, 4), ElementsAre("SVT|COMP ACK(1)", "SVT|Header Pkt(3)|01",
                                              "SVT|Telemetry(2)|REG RDBK(3)|Ofs:03|Data:A5h", "[7:0] MODEL_ID(A5h)"));

    const std::pair<const char*, const char*> packets[] = {
        {"1 00 001 1000000000000001", "Exp Tel Type: 16b TLM(0), Reg Idx: 1, TLM Data: 8001, Header"},
        {"1 01 1000000000000000011", "Reserve: 1, Unknown Data: 40003, Header"},
    };
    for (const auto& [packet, labels] : packets) {
        run.Decode(Svi3Bus("", Burst(packet)));
        EXPECT_TRUE(Labels().contains(labels)) << qPrintable(Labels());
    }
}

TEST_F(Svi3Decoder, LearnsTheNumberOfRegulatorsAndChecksHeadersAgainstIt) {
    Set(setting::kDisplaySvd, 0);
    const QString init = Command("00 111 000");
    const std::pair<const char*, const char*> cases[] = {{"11 000010", "Addr Err(02)"},
                                                         {"11 000011 11 000001", "Addr Err(01)"},
                                                         {"11 000011 01", "UNKNOWN PKT(1)"},
                                                         {"11 000011 10 1 11 0 01", "Unknown"}};
    for (const auto& [packets, lastLabel] : cases) {
        run.Decode(Svi3Bus(init, After(init, 2, QString("01 0001 11 01") + packets)));
        EXPECT_EQ(run.Labels()[1], "Addr Ofs: 03");
        EXPECT_EQ(run.Labels().last(), lastLabel);
        EXPECT_EQ(Rows()[1], "SVT|ADDR OFFSET|OFS(03)-3 Slave(s)");
    }
}

TEST_F(Svi3Decoder, RowsOfOverlappingPacketsStayApart) {
    run.Decode(Svi3Bus(Command(kVidPayload), Idle(10) + "00 11"));
    EXPECT_THAT(Rows(), ElementsAre("SVD|VID|03|Type1 VID:0A0h(1.045V)|5", "SVT|NACK:COMM. ERR(3)"));

    run.Decode(Svi3Bus(Idle(1) + Command(kVidPayload), "00 00"));
    EXPECT_THAT(Rows(), ElementsAre("SVT|INC ACK(0)", "SVD|VID|03|Type1 VID:0A0h(1.045V)|5"));
}

TEST_F(Svi3Decoder, ACommandWithinABurstTakesItsPlaceBetweenTwoPackets) {
    // The address packet lies within the first telemetry packet, the VID packet after the burst.
    run.Decode(Svi3Bus(Idle(11) + Command("01 000010") + Idle(35) + Command(kVidPayload),
                       "01" + WithCrc("11 000001 10 0 000 1111111111 10 0 001 0011001000 11 000000")));
    EXPECT_THAT(Rows(), ElementsAre("SVT|Header Pkt(3)|01", "SVT|Telemetry(2)|Idx:0(Output Current)|Data: 3FFh",
                                    "[9:0] Output Current(3FFh)", "      15.984375 A", "SVD|ADDR PKT|02|2",
                                    "SVT|Telemetry(2)|Idx:1(Output Voltage)|Data: 0C8h", "[9:0] Output Voltage(0C8h)",
                                    "      1.000 V", "SVT|Header Pkt(3)|00|3", "SVD|VID|03|Type1 VID:0A0h(1.045V)|5"));
}

TEST_F(Svi3Decoder, ChecksTheWaitsAndShowsErrorsThatNoStartFollows) {
    for (const auto field : {setting::kCheckAckWait, setting::kCheckTlmWait, setting::kCheckTargetAmount})
        Set(field, 1);
    Set(setting::kDisplaySvd, 0);
    const auto exchange = [&](int ackWait, int tlmWait) {
        run.Decode(Svi3Bus(kTelemetryRequest,
                           After(kTelemetryRequest, ackWait, "00 01" + Idle(tlmWait) + Burst("0 111 0000000000"))));
        return Rows().filter("wait");
    };
    EXPECT_THAT(exchange(2, 8), ElementsAre());
    EXPECT_THAT(exchange(3, 10), ElementsAre("ACK wait CLK cycles(3) != 2", "TLM wait CLK cycles(A) != 8"));
    EXPECT_THAT(run.Labels(),
                testing::IsSupersetOf({"Invalid ACK CLK cycles (3) != 2", "TLM Wait CLK cycles(A) != 8"}));

    // The ACK starts before the command has ended, so its wait would be negative.
    const QString vid = Command(kVidPayload);
    run.Decode(Svi3Bus(vid, After(vid, -2, "00 01")));
    EXPECT_THAT(run.Codes(), Contains(uint32_t{SVI3_INVALID_ACK_CLKCNT}));
    EXPECT_EQ(Rows().last(), "ACK wait CLK cycles(0) != 2");
}

TEST_F(Svi3Decoder, CountsTheCyclesAfterAnInterfaceTimeout) {
    Set(setting::kCheckSvcInit, 1);
    Set(setting::kTimeoutChoice, 1);
    const auto note = [&](int highSamples, int cycles) {
        run.Decode(
            Svi3Bus("").Hold(0b111, highSamples - 10).Clocked({Idle(cycles) + Command(kVidPayload) + Idle(4), ""}));
        return Rows().first().section('|', 5);
    };
    EXPECT_EQ(note(250, 5), "N SVC_INIT CLK cycles(7) != 8");
    EXPECT_EQ(note(250, 6), "");
    EXPECT_EQ(note(249, 5), "");
}

TEST_F(Svi3Decoder, NeedsAClockPeriodOfAtMost360Ns) {
    const auto packets = [&](int periodSamples) {
        run.Decode(BusBuilder().Clocked({Idle(4) + Command(kVidPayload) + Idle(4), ""}, periodSamples));
        return Labels().count("End");
    };
    EXPECT_EQ(packets(180), 1);
    EXPECT_EQ(packets(181), 0);
    EXPECT_EQ(packets(2), 0);
    EXPECT_THAT(run.Rows(), ElementsAre("Protocol: SVI3"));
    Set(setting::kIgnoreInvalidClock, 1);
    EXPECT_EQ(packets(181), 1);
}

TEST_F(Svi3Decoder, MarksBrokenPacketsAndResumesAfterAQuietLine) {
    const QString vid = Command(kVidPayload);
    const QString vidRow = "SVD|VID|03|Type1 VID:0A0h(1.045V)|5";
    run.Decode(BusBuilder().Clocked({"1111 01 1 0000", ""}));
    EXPECT_THAT(Rows(), ElementsAre("SVD|Unknown Pkt"));

    run.Decode(BusBuilder().Clocked({"1111 01 1 0001", ""}).Hold(0b111, 2000).Clocked({Idle(4) + vid + Idle(4), ""}));
    EXPECT_THAT(Rows(), ElementsAre("SVD|Unknown Pkt", vidRow));

    // 2100 ns are 52.5 cycles.
    run.Decode(Svi3Bus("01 00 110" + Idle(53) + vid));
    EXPECT_THAT(Rows(), ElementsAre("SVD|UNKNOWN CMD(6)", vidRow));
    run.Decode(Svi3Bus("01 00 110" + Idle(52) + vid));
    EXPECT_THAT(run.Codes(), Not(Contains(SVI3_SVD_END | 2)));
}

TEST_F(Svi3Decoder, AStuckClockGivesNoPacket) {
    for (const uint16_t clock : {0, 1}) {
        BusBuilder stuck;
        for (int bit = 0; bit < 200; ++bit)
            stuck.Hold(uint16_t(clock | (bit % 3 ? 0b010 : 0b100) | (bit % 5 == 0 ? 0b110 : 0)), 10);
        ASSERT_TRUE(run.Decode(stuck));
        EXPECT_THAT(run.Rows(), ElementsAre("Protocol: SVI3")) << clock;
        for (const uint32_t code : run.Codes())
            EXPECT_TRUE(FindKind(code)) << std::hex << code;
    }
}

TEST_F(Svi3Decoder, ACursorAsTheEndDecodesNothing) {
    Set(setting::kTo, 2);
    run.Decode(Svi3Bus(Command(kVidPayload)));
    EXPECT_THAT(run.Items(), ElementsAre(Item{SVI3_SVD_IDLE, 0}, Item{SVI3_SVD_IDLE, 0}));
}

TEST_F(Svi3Decoder, NoiseGivesOnlyKnownKinds) {
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        run.context.optionFlags = uint16_t(random());
        std::ranges::generate(run.context.pluginSettings, random);
        run.context.pluginSettings[0] &= ~0xFFu;
        BusBuilder noise;
        for (int burst = 0; burst < 100; ++burst) {
            noise.Clocked(
                {Bits(random(), 32) + Bits(random(), 32), Bits(random() | random(), 32) + Bits(random(), 32)});
            noise.Hold(random() % 8, 1 + random() % 3).Hold(0b111, 1 + random() % 2000);
        }
        ASSERT_TRUE(run.Decode(noise));
        for (const uint32_t code : run.Codes())
            ASSERT_TRUE(FindKind(code)) << std::hex << code;
    }
}

TEST_F(Svi3Decoder, MoreItemsThanMemoryHoldsComeBackInOrder) {
    constexpr int kPackets = 420'000;
    constexpr int kCycles = 12;
    Set(setting::kRevision, 0);
    Set(setting::kEnableCrc, 0);
    ASSERT_TRUE(run.Decode(Svi3Bus(Command("01 000101", false).repeated(kPackets))));

    const std::pair<uint32_t, int> fields[] = {
        {0x90000001, 0}, {0x80000000, 2}, {0x70000001, 3}, {0x60000005, 4}, {0x09000002, 10}};
    const std::vector<Item> items = run.Items();
    ASSERT_EQ(items.size(), 5u * kPackets + 3);
    size_t wrong = 0;
    for (int i = 0; i < 5 * kPackets; ++i)
        wrong += items[size_t(i) + 1] != Item{fields[i % 5].first, 90 + 20 * (i / 5 * kCycles + fields[i % 5].second)};
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(run.handler.GetDecodeTable()->rowCount(), kPackets + 1);

    run.handler.ClearDecodeData();
    EXPECT_TRUE(QDir(workFolder + "Temp").isEmpty());
}

}  // namespace
