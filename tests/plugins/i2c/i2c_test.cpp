#include <gmock/gmock.h>

#include <random>

#include <QLibrary>
#include <QRegularExpression>
#include <QStandardPaths>

#include "analysis/osq_analysis.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/decode/outside_decoder.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kScl = 1;
constexpr uint16_t kSda = 2;

/// Every step takes 10 samples; a bit takes 20 and its clock rises after 10.
struct I2c : BusBuilder {
    I2c() { Hold(kScl | kSda, 10); }

    I2c& Start() { return Steps({kScl}); }
    I2c& Restart() { return Steps({kSda, kScl | kSda, kScl}); }
    I2c& Stop() { return Steps({0, kScl, kScl | kSda}); }
    I2c& Byte(uint8_t value, bool nack = false) { return Send(Bits(value, 8) + Bits(nack, 1)); }
    I2c& Send(const QString& bits) { return static_cast<I2c&>(Clocked({bits})); }
    I2c& Steps(std::initializer_list<uint16_t> steps) {
        for (const uint16_t levels : steps)
            Hold(levels, 10);
        return *this;
    }
};

class I2cDecoder : public testing::Test {
protected:
    DecoderRun run{"I2C", ScratchPath() + '/'};
};

TEST_F(I2cDecoder, BothPluginsPlaceTheItemsThatValidationCountsOn) {
    // Each STOP comes in the high phase of an ACK.
    I2c bus;
    bus.Start().Byte(0xE0).Byte(0x22).Restart().Byte(0xE0).Steps({kScl | kSda}).Start().Byte(0xE1).Steps({kScl | kSda});
    for (const QString name : {"I2C", "SMBus"}) {
        DecoderRun own(name, ScratchPath() + '/');
        own.context = {
            .channelCount = 2, .optionFlags = 1, .channelMap = {0, 1}, .pluginSettings = {0x80000E00, 0xAB8CF645, 17}};
        ASSERT_TRUE(own.Decode(bus));
        EXPECT_THAT(own.Items(), ElementsAre(Item{0xE0000000, 10}, Item{0xD0000070, 30}, Item{0xC0000000, 170},
                                             Item{0xB0000000, 190}, Item{0x90000022, 210}, Item{0xB0000000, 370},
                                             Item{0xF0000000, 390}, Item{0xE0000001, 400}, Item{0xD0000070, 420},
                                             Item{0xC0000000, 560}, Item{0xB0000000, 580}, Item{0x80000000, 580},
                                             Item{0xF0000000, 590}, Item{0xE0000000, 600}, Item{0xD0000070, 620},
                                             Item{0xC0000001, 760}, Item{0xB0000000, 780}, Item{0x80000000, 780}));
        EXPECT_TRUE(own.catalogue.GetOsqDecodeDisplayNameLists()->contains(name));
        EXPECT_EQ(own.Labels().last(), "Stop");
        EXPECT_EQ(own.Rows().size(), 16);
        EXPECT_TRUE(QLibrary::resolve(own.catalogue.GetDLLNameFromDecodeName(name), "DeleteNotify"));
    }
}

TEST_F(I2cDecoder, ReadsATenBitAddressAndReportsEveryItem) {
    // 11110 10 0 and 5A are the address 25A; the read header after the repeated START repeats its high bits.
    ASSERT_TRUE(run.Decode(I2c().Start().Byte(0xF4).Byte(0x5A).Byte(1).Restart().Byte(0xF5).Byte(0xC3, true).Stop()));
    EXPECT_EQ(run.Codes()[4], 0x5000005Au);
    EXPECT_EQ(run.Rows().join(", "),
              "Start, Address: 25A, Write, ACK, Address (low): 5A, ACK, Data Write: 01, ACK, Repeated Start, "
              "Address: 25A, Read, ACK, Data Read: C3, NACK, Stop");
    EXPECT_EQ(run.Labels(true).join(' '), "S 25A W A 5A A 01 A Sr 25A R A C3 N P");
    EXPECT_EQ(run.Rows(0).first(), "20 ns|Start");
}

TEST_F(I2cDecoder, ATenBitAddressKeepsThePlacesAndBytesOfItsItems) {
    // The validation reads the kind in the top four bits, the byte below, and the places.
    ASSERT_TRUE(run.Decode(I2c().Start().Byte(0xF5).Byte(0xA5).Byte(0x3C).Stop()));
    std::vector<int64_t> readPlaces;
    for (const Item& item : run.Items())
        readPlaces.push_back(item.position);
    ASSERT_TRUE(run.Decode(I2c().Start().Byte(0xF4).Byte(0xA5).Byte(0x3C).Stop()));
    std::vector<int64_t> places;
    std::vector<uint32_t> kindsAndBytes;
    for (const Item& item : run.Items()) {
        places.push_back(item.position);
        kindsAndBytes.push_back(item.code & 0xF000'00FF);
    }
    EXPECT_EQ(places, readPlaces) << "a read header of the same bytes";
    EXPECT_THAT(kindsAndBytes, ElementsAre(0xE000'0000, 0xD000'007A, 0xC000'0000, 0xB000'0000, 0x5000'00A5, 0xB000'0000,
                                           0x9000'003C, 0xB000'0000, 0x8000'0000));
    EXPECT_THAT(run.Labels(), ElementsAre("Start", "Address: 2A5", "Write", "ACK", "Address (low): A5", "ACK",
                                          "Data Write: 3C", "ACK", "Stop"));

    // A transfer cut after the first byte shows that byte as it is.
    ASSERT_TRUE(run.Decode(I2c().Start().Byte(0xF4).Stop()));
    EXPECT_THAT(run.Labels(), ElementsAre("Start", "Address: 7A", "Write", "ACK", "Stop"));
    ASSERT_TRUE(run.Decode(I2c().Start().Byte(0xF4).Send("1010")));
    EXPECT_THAT(run.Labels(), ElementsAre("Start", "Address: 7A", "Write", "ACK"));
}

TEST_F(I2cDecoder, ReadsTheBytesOfATenBitAddressThatSigrokReads) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_FAIL() << "sigrok-cli is missing: install the packages of scripts/packages.txt";
    }
    const I2c bus = I2c().Start().Byte(0xF4).Byte(0xA5).Byte(0x3C).Restart().Byte(0xF5).Byte(0x81, true).Stop();
    // sigrok-cli takes the first byte for a 7-bit address and the second for data.
    const QStringList words = AnnotationTexts(SigrokAnnotations(bus, 2, "i2c:scl=0:sda=1",
                                                                "i2c=address-read:address-write:data-write:data-read"))
                                  .filter(QRegularExpression("^(Address|Data) "));
    ASSERT_EQ(words.join(", "), "Address write: 7A, Data write: A5, Data write: 3C, Address read: 7A, Data read: 81");
    const int address = (words[0].right(2).toInt(nullptr, 16) & 3) << 8 | words[1].right(2).toInt(nullptr, 16);
    ASSERT_TRUE(run.Decode(bus));
    const QStringList labels = run.Labels();
    const QString meant = "Address: " + QString::number(address, 16).toUpper();
    EXPECT_EQ(labels.filter("Address: "), QStringList({meant, meant}));
    EXPECT_THAT(labels, testing::IsSupersetOf({"Data Write: 3C", "Data Read: 81"}));
}

TEST_F(I2cDecoder, RunsOnAnalogChannelsThroughTheAnalysisFacade) {
    const I2c bus = I2c().Start().Byte(0xA0).Byte(0x42).Stop();
    const WFM_LIST wave = bus.Build();
    const auto line = [&](uint16_t bit) {
        return [&, bit](int64_t i) { return wave.WordAt(wave.IndexAt(uint64_t(i) * 2000)) & bit ? 210 : 128; };
    };
    const WAVE_DATA frame =
        FrameBuilder(bus.Position(), BusBuilder::kSampleRate).Codes(3, line(kScl)).Codes(1, line(kSda)).Build();
    _BUS_DECODE_CFG entry{.channelMap = {3, 1}, .analogSource = 1};
    entry.SetDecoderName("SMBus");
    entry.SetAllThresholds(1600);
    CtrlPanelParam panel = PanelFor(frame);
    panel.decodeList = {entry};

    static std::atomic<int> announcements;
    announcements = 0;
    OsqAnalysis analysis({.resultReady = [](int engine) { return announcements += engine == kDecodeEngine; },
                          .envProperty = [](int) { return QVariant(ScratchPath() + '/'); }});
    analysis.Run_Single(panel, &frame, true);
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(analysis.GetLaDecodeName(), ElementsAre("SMBus"));
    EXPECT_FALSE(analysis.OpenDecodeSettingDlg(&panel, &entry)) << "this program has no widgets";

    const std::unique_ptr<LaDecodeHandler> handler(analysis.GetLaDecodeHandler().value(0));
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetDecodeTable()->index(4, 1).data().toString(), "Data Write: 42");
}

TEST_F(I2cDecoder, InventsNothingFromCutOrIdleTraffic) {
    EXPECT_FALSE(run.Decode(I2c()));
    EXPECT_FALSE(run.Decode(I2c().Byte(0x55).Stop())) << "the capture began after the START";

    // The clock pulse of the STOP is no eighth bit.
    ASSERT_TRUE(run.Decode(I2c().Start().Send("1010101").Stop().Start().Send("101")));
    EXPECT_THAT(run.Codes(), ElementsAre(0xE0000000, 0x80000000, 0xF0000000, 0xE0000000));
}

TEST_F(I2cDecoder, FollowsTheChannelMapAndSurvivesNoise) {
    std::mt19937 random(3);
    BusBuilder noise;
    for (int i = 0; i < 20'000; ++i)
        noise.Hold(uint16_t(random() & 0xFF00), 1 + random() % 3);
    EXPECT_FALSE(run.Decode(noise));

    run.context.channelMap[0] = 15;
    run.context.channelMap[1] = 8;
    ASSERT_TRUE(run.Decode(noise));
    // The report has the positions as the plug-in gave them.
    const LaDecodeReport& report = *run.handler.GetDecodeTable();
    for (int row = 1; row < report.rowCount(); ++row) {
        ASSERT_LE(report.index(row - 1, 0).data(LaDecodeReport::kPositionRole).toLongLong(),
                  report.index(row, 0).data(LaDecodeReport::kPositionRole).toLongLong());
    }
}

}  // namespace
