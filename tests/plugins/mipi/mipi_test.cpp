#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include "analysis/decode/report_transport.h"
#include "analysis/decode/running_decode.h"
#include "plugins/kit/change_reader.h"
#include "plugins/mipi/rffe_bus.h"
#include "plugins/mipi/spmi_bus.h"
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

enum class Bus { Rffe, Spmi };

/// Sequences of random commands and bits, of random length, so that some end early and some run on, between idle spans
/// of random length; now and then the clock is held low within a sequence, for longer than many idle spans.
MipiBus RandomTraffic(uint32_t seed, int sequences) {
    std::mt19937 random(seed);
    MipiBus bus;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        QString bits;
        for (int bit = 0, count = 13 + static_cast<int>(random() % 60); bit < count; ++bit) {
            bits += random() % 2 == 0 ? '0' : '1';
        }
        const auto pause = static_cast<int>(random() % bits.size());
        bus.Start().Send(bits.left(pause));
        if (random() % 3 == 0) {
            bus.Idle(20 + random() % 2000);
        }
        bus.Send(bits.mid(pause)).Idle(20 + random() % 1000);
    }
    return bus;
}

std::thread::id decodingThread;
std::atomic<int> callsElsewhere = 0;

int64_t SampleAccessOnDecodingThread(int64_t position, uint8_t* out) {
    if (std::this_thread::get_id() != decodingThread) {
        ++callsElsewhere;
    }
    return RunningDecode::SampleAccess(position, out);
}

std::atomic<int64_t> answersBeforeStop = 0;
uint32_t* stopFlagOfHost = nullptr;

/// The host's callback, whose host asks to stop once it has given `answersBeforeStop` answers.
int64_t SampleAccessThatStops(int64_t position, uint8_t* out) {
    if (--answersBeforeStop == 0) {
        std::atomic_ref{*stopFlagOfHost}.store(1);
    }
    return RunningDecode::SampleAccess(position, out);
}

/// A wave as the host hands it to a decoder, read through the host's own callback, for the bus logic alone.
class HostedWave {
public:
    HostedWave(const BusBuilder& bus, Bus decoder)
        : m_wave(bus.Build()), m_transport(ScratchPath()), m_decoder(decoder) {
        context.sampleAccess = RunningDecode::SampleAccess;
        context.channelCount = 2;
        context.channelMap[1] = 1;
        context.itemCount = static_cast<int64_t>(m_wave.Count());
        context.lastSample = context.positions[0] = static_cast<int64_t>(m_wave.LastTime()) / kPsPerSample;
        context.pluginSettings[0] = spmi::kVersion2 << spmi::kVersionShift;
    }

    /// The wave's changes as the decoders read them through the host before walking a long wave in stretches.
    const mipi::Changes& Changes() {
        if (m_changes.Count() == 0) {
            const RunningDecode turn(m_wave, kPsPerSample, m_transport);
            EXPECT_TRUE(m_changes.Read(context));
        }
        return m_changes;
    }

    /// Position and levels of each step of a reader of the whole wave, and of each read change.
    std::pair<std::vector<std::pair<int64_t, uint32_t>>, std::vector<std::pair<int64_t, uint32_t>>> Steps() {
        std::vector<std::pair<int64_t, uint32_t>> stepped;
        {
            const RunningDecode turn(m_wave, kPsPerSample, m_transport);
            kit::ChangeReader reader(context, mipi::kInputCount);
            do {
                stepped.emplace_back(reader.Position(), reader.Levels());
            } while (reader.Next());
        }
        std::vector<std::pair<int64_t, uint32_t>> read;
        for (size_t change = 0; change < Changes().Count(); ++change) {
            read.emplace_back(Changes().Position(change), Changes().Levels(change));
        }
        return {stepped, read};
    }

    std::vector<int64_t> FindCuts(int stretches) { return mipi::FindCuts(Changes(), stretches); }

    /// The items that the decoder gives through the host's callback.
    std::vector<DecodedItem> Decoded() {
        const RunningDecode turn(m_wave, kPsPerSample, m_transport);
        kit::DecodeOutput output;
        EXPECT_TRUE(m_decoder == Bus::Rffe ? rffe::Decode(context, output) : spmi::Decode(context, output));
        return ItemsOf(output);
    }

    /// The same for a wave too short to be cut: one walk.
    std::vector<DecodedItem> OneWalk() {
        EXPECT_EQ(mipi::StretchesOf(context), 1);
        return Decoded();
    }

    /// The items of a walk of `bus`, which this wave was built from, read in parts from each of `starts` on, each on a
    /// thread of its own, through a host that lets go of what every reading has passed; none when the walk stopped.
    /// With `stopAfter`, the host asks to stop after that many answers.
    std::optional<std::vector<DecodedItem>> InParts(const BusBuilder& bus, std::span<const int64_t> starts,
                                                    int64_t stopAfter = 0) {
        WFM_LIST wave = bus.Build();
        _PLUGINCFG parts = context;
        parts.flags |= kOvFlagReadsOnThreads;
        uint32_t stop = 0;
        parts.stopFlag = &stop;
        if (stopAfter > 0) {
            answersBeforeStop = stopAfter;
            stopFlagOfHost = &stop;
            parts.sampleAccess = SampleAccessThatStops;
        }
        const RunningDecode turn(wave, kPsPerSample, m_transport, &wave, true);
        kit::DecodeOutput output;
        if (!mipi::WalkBusInParts(parts, output.lane,
                                  m_decoder == Bus::Rffe ? rffe::Listeners(parts) : spmi::Listeners(parts), starts)) {
            return std::nullopt;
        }
        return ItemsOf(output);
    }

    /// The position of entry `entry` of the host's list.
    int64_t PositionOf(size_t entry) const { return static_cast<int64_t>(m_wave.TimeAt(entry)) / kPsPerSample; }
    size_t Entries() const { return m_wave.Count(); }

    /// The items of the read changes walked in the stretches between `cuts`, with no running decode to call.
    std::vector<DecodedItem> Items(std::span<const int64_t> cuts) {
        const mipi::Changes& changes = Changes();
        kit::DecodeOutput output;
        EXPECT_TRUE(mipi::WalkBus(context, changes, output.lane,
                                  m_decoder == Bus::Rffe ? rffe::Listeners(context) : spmi::Listeners(context), cuts));
        return ItemsOf(output);
    }

    /// The middle of every span in which both lines are low for more than a sample, and whether one walk is then
    /// within a sequence.
    std::vector<std::pair<int64_t, bool>> LowSpans(const std::vector<DecodedItem>& walked) const {
        std::vector<std::pair<int64_t, bool>> spans;
        // The spans come in order, so the search for the first item after each goes on from the last one's.
        auto searched = walked.begin();
        for (size_t entry = 0; entry + 1 < m_wave.Count(); ++entry) {
            const auto from = static_cast<int64_t>(m_wave.TimeAt(entry)) / kPsPerSample;
            const auto to = static_cast<int64_t>(m_wave.TimeAt(entry + 1)) / kPsPerSample;
            if ((m_wave.WordAt(entry) & 3) != 0 || to - from < 2) {
                continue;
            }
            const int64_t cut = from + (to - from) / 2;
            const auto after = searched =
                std::find_if(searched, walked.end(), [cut](const DecodedItem& item) { return item.position > cut; });
            const bool idle = after == walked.begin() || IsIdle(std::prev(after)->code);
            spans.emplace_back(cut, !idle);
        }
        return spans;
    }

    /// Gives a shipped decoder the settings that this wave is read with.
    void SetUp(DecoderRun& run) const {
        run.context.channelCount = 2;
        run.context.optionFlags = 1;
        run.context.channelMap[1] = 1;
        run.context.pluginSettings[0] = context.pluginSettings[0];
    }

    _PLUGINCFG context{};

private:
    static constexpr int64_t kPsPerSample = 2000;

    static std::vector<DecodedItem> ItemsOf(const kit::DecodeOutput& output) {
        std::vector<DecodedItem> items;
        for (int64_t item = 0; item < output.lane.Count(); ++item) {
            items.push_back({output.lane.codes.At(item), output.lane.positions.At(item)});
        }
        return items;
    }

    bool IsIdle(uint32_t code) const {
        return m_decoder == Bus::Rffe ? rffe::KindOf(code) == rffe::Kind::Idle : spmi::KindOf(code) == spmi::kIdle;
    }

    WFM_LIST m_wave;
    ReportTransport m_transport;
    Bus m_decoder;
    mipi::Changes m_changes;
};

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

TEST(MipiStretches, GiveTheItemsOfOneWalkWhereverTheWaveIsCut) {
    for (const Bus decoder : {Bus::Rffe, Bus::Spmi}) {
        SCOPED_TRACE(decoder == Bus::Rffe ? "RFFE" : "SPMI");
        HostedWave wave(RandomTraffic(7, 400), decoder);
        const auto [stepped, read] = wave.Steps();
        EXPECT_EQ(read, stepped);
        const std::vector<DecodedItem> oneWalk = wave.OneWalk();
        ASSERT_GT(oneWalk.size(), 1000u);
        for (const int stretches : {2, 3, 8}) {
            const std::vector<int64_t> cuts = wave.FindCuts(stretches);
            EXPECT_EQ(cuts.size(), static_cast<size_t>(stretches - 1));
            EXPECT_EQ(wave.Items(cuts), oneWalk) << stretches << " stretches";
        }
        // Cuts in every low span, most of them within sequences, whose stretches are walked again by the listener
        // that holds the sequence; and cuts only within sequences.
        std::vector<int64_t> everywhere;
        std::vector<int64_t> withinSequences;
        const std::vector<std::pair<int64_t, bool>> spans = wave.LowSpans(oneWalk);
        // Of every third, for fewer threads.
        for (size_t span = 0; span < spans.size(); span += 3) {
            everywhere.push_back(spans[span].first);
            if (spans[span].second) {
                withinSequences.push_back(spans[span].first);
            }
        }
        ASSERT_GT(withinSequences.size(), 500u);
        ASSERT_LT(withinSequences.size(), everywhere.size());
        EXPECT_EQ(wave.Items(everywhere), oneWalk);
        EXPECT_EQ(wave.Items(withinSequences), oneWalk);
    }
}

TEST(MipiStretches, ReadTheStepsOfAReaderOfLinesOnAnyChannel) {
    // Random words of all sixteen channels, so that many entries change neither line, and an entry can lie in the same
    // sample as the next one.
    constexpr int64_t kPsPerSample = 2000;
    std::mt19937 random(3);
    const auto waveOf = [&](int entries) {
        WFM_LIST wave;
        int64_t sample = 0;
        for (int entry = 0; entry < entries; ++entry) {
            wave.Append(static_cast<uint64_t>(sample * kPsPerSample + static_cast<int64_t>(random() % 3)),
                        static_cast<uint16_t>(random()));
            sample += static_cast<int64_t>(random() % 4);
        }
        wave.Close(sample + 1, kPsPerSample);
        return wave;
    };
    const WFM_LIST wave = waveOf(20'000);
    // Long enough for its changes' pages to be made ahead of the reading; the host counts it whole, or counts half of
    // it, so that the changes outgrow their room.
    const WFM_LIST longWave = waveOf(2'200'000);
    ReportTransport transport(ScratchPath());
    const int64_t lastSample = static_cast<int64_t>(wave.LastTime()) / kPsPerSample;
    const int64_t longLast = static_cast<int64_t>(longWave.LastTime()) / kPsPerSample;
    const auto longCount = static_cast<int64_t>(longWave.Count());
    // Lines in both bytes of the host's record, in one byte, and on a channel that does not exist; the whole wave, and
    // a range that ends within it.
    std::vector<std::tuple<const WFM_LIST*, int, int, int64_t, int64_t>> cases = {
        {&wave, 9, 2, lastSample, 0},
        {&wave, 4, 5, lastSample, 0},
        {&wave, 12, 200, lastSample, 0},
        {&longWave, 0, 1, longLast, longCount},
        {&longWave, 0, 1, longLast, longCount / 2}};
    for (int64_t end = 1; end < lastSample; end += lastSample / 16 + 1) {
        cases.emplace_back(&wave, 0, 1, end, 0);
    }
    for (const auto& [each, sclk, sdata, end, counted] : cases) {
        SCOPED_TRACE(testing::Message() << "SCLK on " << sclk << ", SDATA on " << sdata << ", up to " << end
                                        << ", counted " << counted);
        _PLUGINCFG context{};
        context.sampleAccess = RunningDecode::SampleAccess;
        context.channelCount = 2;
        context.channelMap[mipi::kSclk] = sclk;
        context.channelMap[mipi::kSdata] = sdata;
        context.itemCount = counted != 0 ? counted : static_cast<int64_t>(each->Count());
        context.lastSample = end;
        context.positions[0] = static_cast<int64_t>(each->LastTime()) / kPsPerSample;
        const RunningDecode turn(*each, kPsPerSample, transport);
        std::vector<std::pair<int64_t, uint32_t>> stepped;
        kit::ChangeReader reader(context, mipi::kInputCount);
        do {
            stepped.emplace_back(reader.Position(), reader.Levels());
        } while (reader.Next());
        // The reading also holds where the reader stands at the end, which may be an entry that changes nothing.
        if (reader.Position() != stepped.back().first) {
            stepped.emplace_back(reader.Position(), reader.Levels());
        }
        mipi::Changes changes;
        ASSERT_TRUE(changes.Read(context));
        std::vector<std::pair<int64_t, uint32_t>> read;
        for (size_t change = 0; change < changes.Count(); ++change) {
            read.emplace_back(changes.Position(change), changes.Levels(change));
        }
        EXPECT_EQ(read, stepped);
    }
}

TEST(MipiStretches, RefuseACutWithinASequenceAndWalkOnFromItsStart) {
    // Register Writes of 0x3C to slave 5, the last of which has its clock held low after the command for longer than
    // any idle span.
    MipiBus bus;
    const QString command = WithParity(0x542, 12);
    const QString data = WithParity(0x3C, 8) + "0";
    for (int sequence = 0; sequence < 20; ++sequence) {
        bus.Start().Send(command + data).Idle(100);
    }
    bus.Start().Send(command).Idle(5000).Send(data).Idle(400);
    HostedWave wave(bus, Bus::Rffe);
    const std::vector<int64_t> cuts = wave.FindCuts(2);
    ASSERT_EQ(cuts.size(), 1u);
    const std::vector<DecodedItem> oneWalk = wave.OneWalk();
    // Its command, data, bus park and idle end the items.
    ASSERT_EQ(oneWalk.size(), 1 + 21 * 5u);
    EXPECT_GT(cuts[0], oneWalk[oneWalk.size() - 4].position);
    EXPECT_LT(cuts[0], oneWalk[oneWalk.size() - 3].position);
    EXPECT_EQ(wave.Items(cuts), oneWalk);
}

TEST(MipiStretches, OfAWaveCutOnlyWithinSequencesGiveTheItemsAndRowsOfOneWalk) {
    // Register Writes whose clock is held low after the command for longer than the bus is ever idle, so that every
    // cut lies within a sequence and every stretch after the first is walked again by the one before it.
    MipiBus bus;
    for (int sequence = 0; sequence < 3000; ++sequence) {
        bus.Start().Send(WithParity(0x542, 12)).Idle(3000).Send(WithParity(0x3C, 8) + "0").Idle(100);
    }
    for (const Bus decoder : {Bus::Rffe, Bus::Spmi}) {
        SCOPED_TRACE(decoder == Bus::Rffe ? "RFFE" : "SPMI");
        HostedWave wave(bus, decoder);
        ASSERT_GT(mipi::StretchesOf(wave.context), 1);
        DecoderRun run(decoder == Bus::Rffe ? "MIPI RFFE" : "MIPI SPMI", ScratchPath() + '/');
        wave.SetUp(run);
        ASSERT_TRUE(run.Decode(bus));
        EXPECT_EQ(run.Items(), wave.Items({}));
        EXPECT_EQ(run.Rows(), run.Labels());
    }
}

TEST(MipiStretches, OfTheShippedDecodersGiveTheItemsOfOneWalkOfALongWave) {
    for (const Bus decoder : {Bus::Rffe, Bus::Spmi}) {
        SCOPED_TRACE(decoder == Bus::Rffe ? "RFFE" : "SPMI");
        const MipiBus bus = RandomTraffic(11, 3000);
        HostedWave wave(bus, decoder);
        // Long enough to be cut.
        ASSERT_GT(wave.context.itemCount, 4 * 65'536);
        DecoderRun run(decoder == Bus::Rffe ? "MIPI RFFE" : "MIPI SPMI", ScratchPath() + '/');
        wave.SetUp(run);
        ASSERT_TRUE(run.Decode(bus));
        EXPECT_EQ(run.Items(), wave.Items({}));
        EXPECT_EQ(run.Items(), wave.Items(wave.FindCuts(8)));
        // A report row for each item that is not idle, in order, though the rows were made beside the walks.
        EXPECT_EQ(run.Rows(), run.Labels());

        // A host that takes the items before the report gets the same items, and the same report once it has joined
        // it, whether it was written beside or only when joined; one dropped unread ends the decode's turn all the
        // same.
        DecoderRun after(decoder == Bus::Rffe ? "MIPI RFFE" : "MIPI SPMI", ScratchPath() + '/');
        wave.SetUp(after);
        after.handler.SetReportAfter(true);
        for (const bool beside : {true, false}) {
            ASSERT_TRUE(after.Decode(bus));
            EXPECT_EQ(after.Items(), run.Items());
            EXPECT_TRUE(after.Rows().isEmpty());
            if (beside)
                after.handler.WriteReportBeside();
            after.handler.JoinReport();
            EXPECT_EQ(after.Rows(0), run.Rows(0));
        }
        ASSERT_TRUE(after.Decode(bus));
        after.handler.ClearDecodeData();
        ASSERT_TRUE(after.Decode(bus));
        after.handler.JoinReport();
        EXPECT_EQ(after.Rows(0), run.Rows(0));

        // The host's callback is called on the decoding thread alone, though the wave is walked on several.
        ASSERT_GT(mipi::StretchesOf(wave.context), 1);
        wave.context.sampleAccess = SampleAccessOnDecodingThread;
        decodingThread = std::this_thread::get_id();
        callsElsewhere = 0;
        EXPECT_EQ(wave.Decoded(), run.Items());
        EXPECT_EQ(callsElsewhere, 0);

        // A host that counts fewer entries than it gives: the changes outgrow their room while stretches are walked.
        wave.context.itemCount = wave.context.itemCount * 3 / 4;
        ASSERT_GT(mipi::StretchesOf(wave.context), 2);
        EXPECT_EQ(wave.Decoded(), run.Items());
    }
}

TEST(MipiStretches, ReadInPartsOnThreadsGiveTheItemsOfOneWalkWhereverThePartsBegin) {
    const MipiBus bus = RandomTraffic(5, 14'000);
    for (const Bus decoder : {Bus::Rffe, Bus::Spmi}) {
        SCOPED_TRACE(decoder == Bus::Rffe ? "RFFE" : "SPMI");
        HostedWave wave(bus, decoder);
        constexpr size_t kBlock = WFM_LIST::kEntriesABlock;
        ASSERT_GT(wave.Entries(), kBlock + 10'000);
        const std::vector<DecodedItem> oneWalk = wave.Items({});
        const int64_t last = wave.PositionOf(wave.Entries() - 1);
        std::vector<int64_t> even;
        for (int part = 1; part < 8; ++part) {
            even.push_back(last / 8 * part);
        }
        // Where both lines are low, and where one walk is within a sequence there.
        const std::vector<std::pair<int64_t, bool>> spans = wave.LowSpans(oneWalk);
        std::vector<int64_t> withinSequences;
        for (const auto& [middle, within] : spans) {
            if (within && withinSequences.size() < 12 &&
                (withinSequences.empty() || middle > withinSequences.back() + 50'000)) {
                withinSequences.push_back(middle);
            }
        }
        ASSERT_GT(withinSequences.size(), 4u);
        // Where a bit's clock rises, and a little after, where a part's search for a cut begins inside a sequence.
        std::vector<int64_t> atRises;
        std::vector<int64_t> withinBits;
        for (size_t item = 1000; item < oneWalk.size(); item += oneWalk.size() / 9) {
            atRises.push_back(oneWalk[item].position);
            withinBits.push_back(oneWalk[item].position + 3);
        }
        const int64_t idle = spans[spans.size() / 2].first;
        const std::vector<std::pair<const char*, std::vector<int64_t>>> cases = {
            {"even shares", even},
            {"at the end of a block of the host's list",
             {wave.PositionOf(kBlock - 1), wave.PositionOf(kBlock), wave.PositionOf(kBlock + 1) + 1}},
            {"a part in which nothing changes", {last / 3, idle - 1, idle, idle + 1, last / 3 * 2}},
            {"across sequences", withinSequences},
            {"at rises of the clock", atRises},
            {"within bits", withinBits},
            {"a last part of a few changes", {last / 2, wave.PositionOf(wave.Entries() - 20)}},
            {"one part", {}}};
        for (const auto& [name, starts] : cases) {
            SCOPED_TRACE(name);
            const std::optional<std::vector<DecodedItem>> items = wave.InParts(bus, starts);
            ASSERT_TRUE(items.has_value());
            EXPECT_EQ(*items, oneWalk);
        }
        // A stop asked for mid-way ends every part's reading.
        EXPECT_FALSE(wave.InParts(bus, even, static_cast<int64_t>(wave.Entries() / 3)).has_value());
        EXPECT_TRUE(wave.InParts(bus, even).has_value());
    }
}
