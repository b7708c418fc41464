#include <gmock/gmock.h>

#include "tests/support/decode/decoder_run.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kSdata = 2;

/// A bit is 20 samples: SCLK low for 10, then high; SDATA changes as SCLK falls.
struct MipiBus : BusBuilder {
    MipiBus() { Hold(0, 100); }

    /// SDATA high for 10 samples while SCLK is low.
    MipiBus& Start() {
        Hold(kSdata, 10);
        Hold(0, 10);
        return *this;
    }
    MipiBus& Send(const QString& bits) {
        Clocked({bits});
        return *this;
    }
    MipiBus& Idle(int64_t samples) {
        Hold(0, samples);
        return *this;
    }
};

/// The bits and their odd parity.
QString WithParity(uint32_t value, int count) {
    return Bits(value, count) + (std::popcount(value) % 2 == 0 ? "1" : "0");
}

}  // namespace

TEST(RffeDecoder, MarksAReadSoThatTheBusParkAfterItsCommandStartsTheSlavesData) {
    MipiBus bus;
    // A Register Read of address 5 from slave 5: the command, the bus park, the slave's byte, the bus park.
    bus.Start().Send(WithParity(0x565, 12) + "0" + WithParity(0xA5, 8) + "0").Idle(100);
    DecoderRun run("MIPI RFFE", ScratchPath() + '/');
    run.context = {.channelCount = 2, .optionFlags = 1, .channelMap = {0, 1}};
    ASSERT_TRUE(run.Decode(bus));
    // Fields begin at their first clock rise: the command at 130, the bus park 13 bits later, the data after it.
    constexpr uint32_t kCommand = 1u << 25 | 5u << 26 | 0x65u << 16 | 2u << 12 | 0x020;
    EXPECT_THAT(run.Items(),
                ElementsAre(Item{0, 0}, Item{1u << 30 | 1u << 12, 100}, Item{kCommand, 130},
                            Item{1u << 20 | 1u << 9 | 6u << 12, 390}, Item{1u << 20 | 5u << 12 | 0xA5, 410},
                            Item{1u << 20 | 1u << 9 | 6u << 12, 590}, Item{0, 600}));
    EXPECT_EQ(run.Labels().join(','), "Sequence Start,Slave 5h Command 65h,Bus Park,Read Data: A5,Bus Park");
}

TEST(SpmiDecoder, GivesEachFieldItsKindAndIgnoresClocksBeforeAStartPulse) {
    MipiBus bus;
    // Clocks without a start pulse, then an Extended Register Write Long of one byte to slave 7, version 2.0.
    bus.Send("1010").Hold(0, 40);
    bus.Start();
    bus.Send(WithParity(0x730, 12) + WithParity(0x12, 8) + WithParity(0x34, 8) + WithParity(0x56, 8) + "010");
    bus.Hold(0, 100);
    DecoderRun run("MIPI SPMI", ScratchPath() + '/');
    run.context = {.channelCount = 2, .optionFlags = 1, .channelMap = {0, 1}, .pluginSettings = {0x100}};
    ASSERT_TRUE(run.Decode(bus));
    std::vector<uint32_t> kinds;
    for (const uint32_t code : run.Codes()) {
        kinds.push_back(code >> 16);
    }
    // Idle, start, slave address, command, parity, two register bytes and a data byte with parities, bus park,
    // acknowledge, bus park, idle.
    EXPECT_THAT(kinds, ElementsAre(23, 0, 20, 6, 12, 21, 12, 21, 12, 22, 12, 13, 24, 13, 23));
    EXPECT_EQ(run.Codes()[3], 6u << 16 | 0x30);
    EXPECT_EQ(run.Codes()[12], 24u << 16 | 1);
}
