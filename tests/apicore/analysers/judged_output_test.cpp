// What the I2C, SMBus, SPI, I2S, PDM, MIPI I3C, RFFE and SPMI analysers make of long, noisy frames of random traffic:
// every spill file, the overview, the detail report, the marks and histogram of every item, and the saved state.
//
// The expected digests are those of the outputs as the analysers first gave them. The analysers' fast paths (edges
// found once, records moved and streamed, level tables) must not change one byte of them; a deliberate change of a
// result changes a digest, and the commit that makes it says so.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/pdm/pdm_engine.h"
#include "common/validation/models/ev_i2s_struct.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "common/validation/models/ev_spmi_struct.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int kAcquisitions = 3;

/// Moves a quarter of the codes by one, and a few by many, as noise and glitches would.
WAVE_DATA Noisy(WAVE_DATA frame, uint32_t seed) {
    std::mt19937 random(seed);
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        SampleBuffer copy = SampleBuffer::CopyOf(frame.UnitBytes(unit));
        for (uint8_t& code : copy.MutableBytes().first(frame.UnitBytes(unit).size())) {
            const uint32_t draw = random();
            const int step = draw % 5000 == 0 ? 24 : (draw >> 13) % 4 == 0 ? 1 : 0;
            const int moved = code + ((draw >> 16) % 2 == 0 ? step : -step);
            code = static_cast<uint8_t>(std::clamp(moved, 0, 255));
        }
        frame.sampleBuffers[unit] = copy;
    }
    return frame;
}

QString RandomBytes(std::mt19937& random, int count) {
    QStringList bytes;
    for (int byte = 0; byte < count; ++byte) {
        bytes << QString("%1").arg(random() % 256, 2, 16, QChar('0')).toUpper();
    }
    return bytes.join(' ');
}

QString RandomI2cTraffic(uint32_t seed) {
    std::mt19937 random(seed);
    QStringList words;
    for (int transfer = 0; transfer < 6; ++transfer) {
        words << "S" << RandomBytes(random, 1) << "+";
        for (int byte = 0, count = 1 + static_cast<int>(random() % 4); byte < count; ++byte) {
            words << RandomBytes(random, 1) << (random() % 5 == 0 ? "-" : "+");
        }
        words << "P";
    }
    return words.join(' ');
}

QString RandomSpiTraffic(uint32_t seed) {
    std::mt19937 random(seed);
    QStringList frames;
    for (int frame = 0; frame < 8; ++frame) {
        QStringList words;
        for (int word = 0, count = 1 + static_cast<int>(random() % 4); word < count; ++word) {
            words << RandomBytes(random, 1) + "/" + RandomBytes(random, 1);
        }
        frames << words.join(' ');
    }
    return frames.join("; ");
}

QString RandomI2sWords(uint32_t seed, int bytes = 2) {
    std::mt19937 random(seed);
    QStringList words;
    for (int word = 0; word < 24; ++word) {
        words << RandomBytes(random, bytes).remove(' ');
    }
    return words.join(' ');
}

QString Hex(uint32_t value, int digits) {
    return QString("%1").arg(value, digits, 16, QChar('0')).toUpper();
}

/// Sequences of the commands that both MIPI buses share: register writes and reads, register 0 writes and extended
/// writes. A read hands the bus to the slave after a bus park, at half the clock rate on RFFE; SPMI acknowledges
/// writes.
QString RandomMipiTraffic(uint32_t seed, bool spmi) {
    std::mt19937 random(seed);
    QStringList words;
    for (int sequence = 0; sequence < 8; ++sequence) {
        const QString slave = Hex(random() % 16, 1);
        const QString address = Hex(random() % 32, 2);
        words << "S";
        switch (random() % 4) {
        case 0: words << "C" + slave + "." + Hex(0x40 | (random() % 32), 2) << RandomBytes(random, 1) << "P"; break;
        case 1:
            words << "C" + slave + "." + Hex(0x60 | (random() % 32), 2);
            words << (spmi ? QStringList{"P", RandomBytes(random, 1), "P"}
                           : QStringList{"H", "P", RandomBytes(random, 1), "P", "H"});
            continue;
        case 2: words << "C" + slave + "." + Hex(0x80 | (random() % 128), 2) << "P"; break;
        default: {
            const uint32_t count = random() % 3;
            words << "C" + slave + "." + Hex(count, 2) << address << RandomBytes(random, static_cast<int>(count) + 1)
                  << "P";
            break;
        }
        }
        if (spmi) {
            words << "A"
                  << "P";
        }
    }
    return words.join(' ');
}

void AddCells(QCryptographicHash& hash, const QAbstractItemModel& report) {
    for (const QStringList& row : AllCells(report)) {
        hash.addData(row.join('\t').toUtf8() + '\n');
    }
}

/// The records of each file, as the images that saved states hold: the files themselves are compact.
void AddFiles(QCryptographicHash& hash, BusBench& bench, const QString& workFolder) {
    bench->FlushFiles();
    const QDir spill(workFolder + "/Temp/EV");
    const int groups = bench->Results().GroupCount();
    for (const QString& name : spill.entryList(QDir::Files, QDir::Name)) {
        QFile file(spill.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const int acquisition = name.mid(3).chopped(4).toInt();
        const auto records = ev::DecodeSpillFrame(file.readAll(), groups, acquisition);
        EXPECT_TRUE(records) << name.toStdString();
        hash.addData(name.toUtf8());
        hash.addData(ev::EncodeSpill(records.value_or(ev::FrameRecords()), groups));
    }
}

/// Every sum that the store keeps of each item's values in each acquisition, bit for bit, where the reports show them
/// rounded.
void AddSums(QCryptographicHash& hash, const ev::ResultStore& store) {
    const auto add = [&](const auto& value) {
        hash.addData(reinterpret_cast<const char*>(&value), static_cast<int>(sizeof value));
    };
    for (const ev::ItemSlot& slot : store.Slots()) {
        for (const auto& [acquisition, values] : slot.acquisitions) {
            add(acquisition);
            add(values.count);
            add(values.valueSum);
            add(values.lowestValue);
            add(values.highestValue);
            add(values.failedRecords);
            add(values.failsTest);
            const ev::ItemStatistics statistics = values.sums.Statistics();
            for (const int64_t each :
                 {statistics.min, statistics.max, statistics.sum, statistics.mean, statistics.count}) {
                add(each);
            }
            for (const double each : {statistics.deviation, statistics.lowest, statistics.highest}) {
                add(each);
            }
        }
    }
}

/// The files, the overview and the sums of every acquisition of the frames, judged with every item on a pool of that
/// width, each frame of `valuesWalkedInChunks` or more going to its file in chunks.
QByteArray DigestOfFilesAndSums(EvProtocolId bus, const std::vector<WAVE_DATA>& frames, int width,
                                size_t valuesWalkedInChunks) {
    const QTemporaryDir work;
    BusBench bench(bus, work.path());
    ev::WorkPool several(width);
    bench->MeasureOn(several, ev::BusAnalyser::kValuesAnEngine, valuesWalkedInChunks);
    bench.EnableAllItems();
    for (const WAVE_DATA& frame : frames) {
        EXPECT_TRUE(bench.Judge(frame));
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    AddFiles(hash, bench, work.path());
    AddCells(hash, *bench->GetOverviewReport());
    AddSums(hash, bench->Results());
    return hash.result();
}

/// Of everything that the analyser gives for its acquisitions.
QString DigestOfOutputs(BusBench& bench, const QString& workFolder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    AddFiles(hash, bench, workFolder);
    const auto overview = bench->GetOverviewReport();
    AddCells(hash, *overview);
    for (int item = 0; item < overview->rowCount(); ++item) {
        AddCells(hash, *bench->GetDetailReport(item));
        for (int acquisition = 1; acquisition <= kAcquisitions; ++acquisition) {
            QList<EVAcqMark> marks;
            bench->GetItemAcqRecords(acquisition, item, -1, marks);
            for (const EVAcqMark& mark : marks) {
                hash.addData(reinterpret_cast<const char*>(&mark), sizeof mark);
            }
        }
        if (const auto histogram = bench->GetItemHistogram(item, 16)) {
            for (const int count : histogram->counts) {
                hash.addData(QByteArray::number(count) + ' ');
            }
        }
    }
    hash.addData(bench->SaveState());
    return QString::fromLatin1(hash.result().toHex().left(16));
}

/// `prepare` may change the general settings first. `pool` measures each frame, with an engine for every
/// `valuesAnEngine` values of the last one, and a frame of `valuesWalkedInChunks`, if given, goes to its file in
/// chunks.
QString DigestOfRun(EvProtocolId bus, const std::vector<WAVE_DATA>& frames,
                    const std::function<void(BusBench&)>& prepare, ev::WorkPool& pool, size_t valuesAnEngine,
                    std::optional<size_t> valuesWalkedInChunks = std::nullopt) {
    const QTemporaryDir work;
    BusBench bench(bus, work.path());
    bench->MeasureOn(pool, valuesAnEngine, valuesWalkedInChunks);
    if (prepare) {
        prepare(bench);
    }
    bench.EnableAllItems();
    for (const WAVE_DATA& frame : frames) {
        EXPECT_TRUE(bench.Judge(frame));
    }
    EXPECT_EQ(bench->GetTestCount(), kAcquisitions);
    return DigestOfOutputs(bench, work.path());
}

/// By a single engine on the caller's thread alone; the same engine with other threads searching the lines while the
/// decoder runs, and the definitions split among as many engines as their bus allows, must give the same.
QString JudgeAndDigest(EvProtocolId bus, const std::vector<WAVE_DATA>& frames,
                       const std::function<void(BusBench&)>& prepare = {}) {
    ev::WorkPool alone(0);
    ev::WorkPool several(3);
    const QString single = DigestOfRun(bus, frames, prepare, alone, ev::BusAnalyser::kValuesAnEngine);
    EXPECT_EQ(DigestOfRun(bus, frames, prepare, several, SIZE_MAX), single) << "beside the decode";
    EXPECT_EQ(DigestOfRun(bus, frames, prepare, several, 1), single) << "split among engines";
    return single;
}

/// I2C and SMBus are judged on the same frames.
std::vector<WAVE_DATA> I2cFrames() {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        const sim::I2cShape shape{.traffic = RandomI2cTraffic(seed), .pause = 30e-6};
        frames.push_back(Noisy(BusFrame(shape, {.seconds = 2.5e-3, .sampleRate = 500'000'000}), seed));
    }
    return frames;
}

}  // namespace

TEST(JudgedOutput, OfI2cIsUnchanged) {
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::I2c, I2cFrames()), "0a8ed7caf4963dd9");
}

TEST(JudgedOutput, OfSmbusIsUnchanged) {
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::Smbus, I2cFrames()), "ac42f8ee9b27713c");
}

TEST(JudgedOutput, OfSpiIsUnchanged) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        sim::SpiShape shape{.traffic = RandomSpiTraffic(seed),
                            .clockPeriod = 100e-9,
                            .csSetup = 52e-9,
                            .csHold = 100e-9,
                            .deselect = 200e-9,
                            .pause = 400e-9};
        frames.push_back(Noisy(SpiFrame(shape, {0, 200e-6, 250'000'000}), seed));
    }
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::Spi, frames), "b8ae82620179f33e");
}

TEST(JudgedOutput, OfI2sIsUnchanged) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        const sim::I2sShape shape{.words = RandomI2sWords(seed)};
        frames.push_back(
            Noisy(I2sSimFrame(shape, {.startSeconds = 3.3e-6, .seconds = 2e-3, .sampleRate = 250'000'000}), seed));
    }
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::I2s, frames), "0adb10e5bd7f9c03");
}

TEST(JudgedOutput, OfWideI2sWordsIsTheSameWhereverTheFrameIsCut) {
    // Each word is three items, at which a frame may be cut as well as at the word; each frame opens at another place
    // of the clock and of WS.
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        const sim::I2sShape shape{.words = RandomI2sWords(seed, 3), .bits = 24};
        frames.push_back(Noisy(
            I2sSimFrame(shape, {.startSeconds = 3.3e-6 + 0.37e-6 * seed, .seconds = 1e-3, .sampleRate = 250'000'000}),
            seed));
    }
    const auto wide = [](BusBench& bench) {
        EVI2S_GeneralBlock general;
        general.dataBitsLess1 = 23;
        ASSERT_TRUE(bench.SetGeneral(general));
    };
    EXPECT_FALSE(JudgeAndDigest(EvProtocolId::I2s, frames, wide).isEmpty());
}

TEST(JudgedOutput, OfPdmIsUnchanged) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        // Stereo, one round of tones, and then mono microphones on each edge.
        const QString mode = seed == 1 ? "stereo" : seed == 2 ? "rise" : "fall";
        const sim::PdmShape shape{.mode = mode, .clockHz = 2.4e6 + 0.3e6 * seed, .clocks = 1024};
        frames.push_back(
            Noisy(PdmSimFrame(shape, {.startSeconds = 0.7e-6, .seconds = 1e-3, .sampleRate = 500'000'000}), seed));
    }
    const auto atOnePointEight = [](BusBench& bench) {
        EVPDM_GeneralBlock general;
        general.workingVoltage = 1'800'000;
        ASSERT_TRUE(bench.SetGeneral(general));
    };
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::Pdm, frames, atOnePointEight), "99adc4032c87a71a");
}

TEST(JudgedOutput, OfLongPdmIsTheSameWhereverTheFrameIsCut) {
    // Past the samples that are followed the last of them lasts to the end, so a frame that is cut there takes up the
    // count of its periods from the clock; each frame opens at another place of the clock.
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        const QString mode = seed == 1 ? "stereo" : seed == 2 ? "rise" : "fall";
        const sim::PdmShape shape{.mode = mode, .clockHz = 2.4e6 + 0.3e6 * seed, .clocks = 1024};
        frames.push_back(Noisy(
            PdmSimFrame(shape, {.startSeconds = 0.7e-6 + 0.13e-6 * seed, .seconds = 4e-3, .sampleRate = 250'000'000}),
            seed));
    }
    const auto fewClocksASample = [](BusBench& bench) {
        EVPDM_GeneralBlock general;
        general.workingVoltage = 1'800'000;
        general.decimationIndex = 0;
        ASSERT_TRUE(bench.SetGeneral(general));
    };
    {
        const QTemporaryDir work;
        BusBench bench(EvProtocolId::Pdm, work.path());
        fewClocksASample(bench);
        ASSERT_TRUE(bench.Judge(frames.front()));
        // So that every cut of the frame into four lies beyond them.
        ASSERT_GT(bench->DecodedItems().codes.size(), 4 * ev::kPdmMostSegments);
    }
    EXPECT_FALSE(JudgeAndDigest(EvProtocolId::Pdm, frames, fewClocksASample).isEmpty());
}

/// SDR with ENTDAA, then the ternary modes and HDR-BT.
constexpr const char* kI3cModesTraffic =
    "S W7E 07 R r7E I0123456789ABCDEF D52 R N7E R W7E 01 0B R W52 A5 3C P S W7E 21 T80A5 T1234 X P S W7E 23 B80 BA4 "
    "B00 B02 BAB B12 X P";

namespace {

/// SDR with an HDR-DDR write, then the ternary modes and HDR-BT, each cut at another point of its rounds.
std::vector<WAVE_DATA> I3cFrames(double seconds = 150e-6) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        sim::I3cShape shape;
        if (seed > 1) {
            shape.traffic = kI3cModesTraffic;
        }
        frames.push_back(
            Noisy(I3cFrame(shape, {.startSeconds = 7e-6 * seed, .seconds = seconds, .sampleRate = 500'000'000}), seed));
    }
    return frames;
}

}  // namespace

TEST(JudgedOutput, OfI3cIsUnchanged) {
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::I3c, I3cFrames()), "6c702cc558b45b10");
}

TEST(JudgedOutput, OfLongI3cIsTheSameWhenItGoesToItsFilesInChunks) {
    // Frames of more records than the store holds before it writes them to the file in chunks.
    const std::vector<WAVE_DATA> frames = I3cFrames(12e-3);
    // Their files and overview, as a frame held whole until it is in gives them: the detail reports read the same
    // records back.
    EXPECT_EQ(DigestOfFilesAndSums(EvProtocolId::I3c, frames, 3, 1),
              DigestOfFilesAndSums(EvProtocolId::I3c, frames, 3, SIZE_MAX));
}

TEST(JudgedOutput, OfI3cIsTheSameWhereverItsRecordsAreHandedOverAsItIsWalked) {
    // Each frame goes to its file in chunks, its engine handing its records to the store at every edge of the walk,
    // but for the newest rise or fall time of SDA, which a T bit may still withdraw.
    ev::WorkPool several(3);
    EXPECT_EQ(DigestOfRun(EvProtocolId::I3c, I3cFrames(), {}, several, ev::BusAnalyser::kValuesAnEngine, 1),
              "6c702cc558b45b10");
}

namespace {

const struct {
    EvProtocolId bus;
    sim::MipiShape shape;
    const char* digest;
} kMipiBuses[] = {{EvProtocolId::Rffe, sim::MipiShape(), "0fa5edcfe5c277d5"},
                  {EvProtocolId::Spmi, sim::SpmiShape(), "91655cc32a54af6d"}};

std::vector<WAVE_DATA> MipiFrames(EvProtocolId bus, const sim::MipiShape& defaults) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        sim::MipiShape shape = defaults;
        shape.traffic = RandomMipiTraffic(seed, bus == EvProtocolId::Spmi);
        shape.pause = 1e-6;
        frames.push_back(Noisy(MipiFrame(shape, {.seconds = 150e-6, .sampleRate = 500'000'000}), seed));
    }
    return frames;
}

}  // namespace

TEST(JudgedOutput, OfMipiBusesIsUnchanged) {
    for (const auto& [bus, defaults, digest] : kMipiBuses) {
        EXPECT_EQ(JudgeAndDigest(bus, MipiFrames(bus, defaults)), digest) << static_cast<int>(bus);
    }
}

TEST(JudgedOutput, OfLongMipiFramesIsUnchangedWhereTheirLegsFindWhatTheyReadBeforeTheirEdges) {
    // Each frame goes to its file in chunks, cut into legs at many of its items, each leg finding the crossings before
    // its edges and the summaries of its stretches from the samples: they must be those that lists found for the whole
    // frame give, wherever a leg begins, inside a stretch or at an edge.
    for (const auto& [bus, defaults, digest] : kMipiBuses) {
        for (const int threads : {3, 7}) {
            ev::WorkPool pool(threads);
            EXPECT_EQ(DigestOfRun(bus, MipiFrames(bus, defaults), {}, pool, 1, 1), digest)
                << static_cast<int>(bus) << " " << threads;
        }
    }
}

TEST(JudgedOutput, OfLongMipiBusesIsTheSameWhenTheirLegsGoToTheirFilesInChunks) {
    // Frames walked in many legs on several threads, whose lists go to the file in chunks as the legs are done, those
    // of a leg done before the legs ahead of it coded at once and handed over in their turn: their files and overview,
    // the sums of every item included, are those of the same frames held whole until they are in.
    for (const bool spmi : {false, true}) {
        SCOPED_TRACE(spmi);
        const EvProtocolId bus = spmi ? EvProtocolId::Spmi : EvProtocolId::Rffe;
        std::vector<WAVE_DATA> frames;
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            sim::MipiShape shape = spmi ? sim::SpmiShape() : sim::MipiShape();
            shape.traffic = RandomMipiTraffic(seed, spmi);
            frames.push_back(Noisy(MipiFrame(shape, {.seconds = 8e-3, .sampleRate = 500'000'000}), seed));
        }
        EXPECT_EQ(DigestOfFilesAndSums(bus, frames, 4, 1), DigestOfFilesAndSums(bus, frames, 4, SIZE_MAX));
    }
}

TEST(JudgedOutput, OfSpmiThroughAnAddressFilterIsUnchanged) {
    // Some sequences and segments are shown and the others hidden, wherever the frame is cut.
    const struct {
        SpmiFilterType type;
        uint16_t value;
        const char* digest;
    } kFilters[] = {{SpmiFilterType::SlaveAddress, 5, "a981598d8c216a1c"},
                    {SpmiFilterType::RegisterAddress, 0x11, "67f566c1a37f52fb"}};
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        sim::MipiShape shape = sim::SpmiShape();
        shape.traffic = RandomMipiTraffic(seed, true);
        shape.pause = 1e-6;
        frames.push_back(Noisy(MipiFrame(shape, {.seconds = 150e-6, .sampleRate = 500'000'000}), seed));
    }
    for (const auto& [type, value, digest] : kFilters) {
        const auto filtered = [&](BusBench& bench) {
            auto general = ReadArea<EVSPMI_GeneralBlock>(bench.settings.generalArea);
            general.filterEnabled = 1;
            general.filterType = type;
            general.filterValue = value;
            ASSERT_TRUE(bench.SetGeneral(general));
        };
        EXPECT_EQ(JudgeAndDigest(EvProtocolId::Spmi, frames, filtered), digest) << static_cast<int>(type);
    }
}

TEST(JudgedOutput, OfI3cFromAnIdleBusIsUnchanged) {
    std::vector<WAVE_DATA> frames;
    for (uint32_t seed = 1; seed <= kAcquisitions; ++seed) {
        // As a bus trigger starts them after a long rest: between the last STOP of a round and the START of the next.
        sim::I3cShape shape;
        if (seed > 1) {
            shape.traffic = kI3cModesTraffic;
        }
        const double round = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
        const BusCapture capture{
            .startSeconds = round - 1.9e-6 + 0.6e-6 * seed, .seconds = 150e-6, .sampleRate = 500'000'000};
        frames.push_back(Noisy(I3cFrame(shape, capture), seed));
    }
    EXPECT_EQ(JudgeAndDigest(EvProtocolId::I3c, frames), "b67e48503dbf3278");
}

TEST(JudgedOutput, AFrameOtherThanTheDigitisedOneIsMeasuredOnItsOwnEdges) {
    const WAVE_DATA digitised = BusFrame();
    const WAVE_DATA measured = BusFrame({}, {.startSeconds = 37e-6});
    static const CtrlPanelParam panel;
    // Both measure the second frame with the items decoded from the first; only one has digitised the second too.
    const auto recordsOf = [&](bool digitiseMeasured) {
        const QTemporaryDir work;
        BusBench bench(EvProtocolId::I2c, work.path());
        bench.EnableAllItems();
        const auto waves = bench->PrepareWaves(digitised, panel);
        EXPECT_TRUE(waves && bench->DecodeBus(*waves, panel, StopFlag()));
        if (digitiseMeasured) {
            bench->PrepareWaves(measured, panel);
        }
        EXPECT_TRUE(bench->Evaluate(measured, panel, false));
        return ev::EncodeSpill(bench->Results().RecordsOf(1), bench->Results().GroupCount());
    };
    const QByteArray own = recordsOf(true);
    EXPECT_GT(own.size(), 100'000);
    EXPECT_TRUE(recordsOf(false) == own);
}

TEST(JudgedOutput, LevelSummariesAreThoseOfEachSampleInWholeMillivolts) {
    std::mt19937 random(11);
    // At 2.56 V a division every 8-bit code is 100 mV from the next, a whole number of them. Levels hold a few codes
    // of noise for hundreds of samples or thousands, as a bus's lines do between edges.
    for (const auto& [bits, voltsPerDiv, levels] :
         {std::tuple(8, 0.37, false), std::tuple(12, 0.37, false), std::tuple(8, 2.56, false),
          std::tuple(8, 0.37, true), std::tuple(12, 0.37, true)}) {
        const int top = (1 << bits) - 1;
        std::vector<int> codes(50'000);
        if (levels) {
            for (size_t first = 0, level = 0; first < codes.size(); ++level) {
                const size_t end = std::min(codes.size(), first + 300 + random() % 3000);
                const int base = level % 2 == 0 ? 20 : top - 30;
                std::generate(codes.begin() + static_cast<ptrdiff_t>(first),
                              codes.begin() + static_cast<ptrdiff_t>(end),
                              [&] { return base + static_cast<int>(random() % (1 + level % 5)); });
                first = end;
            }
        } else {
            std::ranges::generate(codes, [&] { return static_cast<int>(random() % 40 + (random() % 2) * (top - 40)); });
        }
        const WAVE_DATA frame =
            FrameBuilder(std::ssize(codes), 100'000'000).Bits(bits).Codes(0, codes, voltsPerDiv).Build();
        const ev::LineSamples line(frame, 0);
        if (voltsPerDiv == 2.56) {
            for (int64_t sample = 0; sample < 100; ++sample) {
                ASSERT_EQ(static_cast<int>(line.MillivoltsAt(sample)),
                          codes[static_cast<size_t>(sample)] * 100 - 12'800);
            }
        }
        const auto check = [&](ev::Stretch stretch, double floorMv, double ceilingMv) {
            ev::LevelSummary expected;
            for (int64_t sample = stretch.first; sample < stretch.end; ++sample) {
                const double exact = line.MillivoltsAt(sample);
                if (exact >= floorMv && exact <= ceilingMv) {
                    const int millivolts = static_cast<int>(exact);
                    ++expected.count;
                    expected.sumMv += millivolts;
                    expected.sumSquaresMv += int64_t{millivolts} * millivolts;
                    expected.lowestMv = std::min(expected.lowestMv, millivolts);
                    expected.highestMv = std::max(expected.highestMv, millivolts);
                }
            }
            const ev::LevelSummary summary = line.Summarise(stretch, floorMv, ceilingMv);
            const auto fields = [](const ev::LevelSummary& each) {
                return std::tuple(each.count, each.sumMv, each.sumSquaresMv, each.lowestMv, each.highestMv);
            };
            EXPECT_EQ(fields(summary), fields(expected))
                << bits << " bits, " << stretch.first << ".." << stretch.end << ", " << floorMv << " to " << ceilingMv;
        };
        for (int round = 0; round < 40; ++round) {
            const int64_t first = random() % line.Count();
            // Some stretches run past the end, where the samples read 0.
            const ev::Stretch stretch{first, first + static_cast<int64_t>(random() % (round % 2 == 0 ? 300 : 20'000))};
            const double floorMv = round % 3 == 0 ? -ev::LineSamples::kUnboundedMv : line.MillivoltsAt(first);
            const double ceilingMv = round % 4 == 0 ? ev::LineSamples::kUnboundedMv : floorMv + random() % 3000;
            check(stretch, floorMv, ceilingMv);
        }
        // Bounds a hair off a sample's millivolts, bounds far beyond every code, whose codes are not near where
        // their millivolts would put them, and unknown bounds, which no sample lies within.
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        const double sampleMv = line.MillivoltsAt(17);
        const std::pair<double, double> bounds[] = {
            {std::nextafter(sampleMv, -kInfinity), std::nextafter(sampleMv, kInfinity)},
            {std::nextafter(sampleMv, kInfinity), 1e8},
            {-1e8, std::nextafter(sampleMv, -kInfinity)},
            {-kInfinity, kInfinity},
            {1e300, 1e301},
            {-1e301, -1e300},
            {-1e300, 1e300},
            {-1e8, kUnknown},
            {kUnknown, 1e8},
            {kUnknown, kUnknown},
        };
        for (const auto& [floorMv, ceilingMv] : bounds) {
            for (const ev::Stretch stretch : {ev::Stretch{0, 200}, ev::Stretch{0, 20'000}}) {
                check(stretch, floorMv, ceilingMv);
            }
        }
    }
    // Zeros past the end that lie far below every sample, and a summary after them that finds no count left over.
    const WAVE_DATA high = FrameBuilder(1000, 100'000'000).Codes(0, std::vector<int>(1000, 200), 1).Build();
    const ev::LineSamples line(high, 0);
    const int highMv = static_cast<int>(line.MillivoltsAt(0));
    const int zeroMv = static_cast<int>(line.MillivoltsAt(-1));
    for (const auto& [first, end] : {std::pair(997, 1005), std::pair(700, 1300)}) {
        const ev::LevelSummary past = line.Summarise({first, end});
        const int inside = 1000 - first;
        const int beyond = end - 1000;
        EXPECT_EQ(std::tuple(past.count, past.sumMv, past.lowestMv, past.highestMv),
                  std::tuple(end - first, inside * highMv + beyond * zeroMv, std::min(highMv, zeroMv),
                             std::max(highMv, zeroMv)));
    }
    const ev::LevelSummary after = line.Summarise({0, 10});
    EXPECT_EQ(std::tuple(after.count, after.sumMv, after.lowestMv), std::tuple(10, 10 * highMv, highMv));
}

TEST(JudgedOutput, SummariesNearTheMeanAreThoseOfEachSample) {
    std::mt19937 random(5);
    const auto fields = [](const ev::LevelSummary& each) {
        return std::tuple(each.count, each.sumMv, each.lowestMv, each.highestMv);
    };
    for (const int bits : {8, 12}) {
        const int top = (1 << bits) - 1;
        // Runs of one level with a little noise, and edges between them: stretches of one code, of a few and of many.
        std::vector<int> codes;
        while (codes.size() < 60'000) {
            const int level = static_cast<int>(random() % static_cast<uint32_t>(top + 1));
            const int noise = static_cast<int>(random() % 4) * (bits == 8 ? 1 : 16);
            for (int sample = 0, length = 1 + static_cast<int>(random() % 600); sample < length; ++sample) {
                const int moved = level + (noise > 0 ? static_cast<int>(random() % (2 * noise + 1)) - noise : 0);
                codes.push_back(std::clamp(moved, 0, top));
            }
        }
        // At a large scale the sums of a short stretch's millivolts may no longer fit 32 bits; at the larger one for
        // 12 bits, they do not.
        for (const double voltsPerDiv : {0.61, bits == 8 ? 61.0 : 4000.0}) {
            const WAVE_DATA frame =
                FrameBuilder(std::ssize(codes), 100'000'000).Bits(bits).Codes(0, codes, voltsPerDiv).Build();
            const ev::LineSamples line(frame, 0);
            ASSERT_GT(line.Count(), 0);
            const auto expectedOf = [&](ev::Stretch stretch) {
                double count = 0;
                double sum = 0;
                double squares = 0;
                for (int64_t sample = stretch.first; sample < stretch.end; ++sample) {
                    const auto millivolts = static_cast<double>(static_cast<int>(line.MillivoltsAt(sample)));
                    ++count;
                    sum += millivolts;
                    squares += millivolts * millivolts;
                }
                ev::LevelSummary expected;
                const double mean = count > 0 ? sum / count : 0;
                const double deviation = count > 0 ? std::sqrt(std::max(0.0, squares / count - mean * mean)) : 0;
                for (int64_t sample = stretch.first; count > 0 && sample < stretch.end; ++sample) {
                    const int millivolts = static_cast<int>(line.MillivoltsAt(sample));
                    if (millivolts >= mean - deviation && millivolts <= mean + deviation) {
                        ++expected.count;
                        expected.sumMv += millivolts;
                        expected.lowestMv = std::min(expected.lowestMv, millivolts);
                        expected.highestMv = std::max(expected.highestMv, millivolts);
                    }
                }
                return expected;
            };
            for (int round = 0; round < 400; ++round) {
                const int64_t first = random() % (line.Count() + 50);
                const ev::Stretch stretch{first,
                                          first + static_cast<int64_t>(random() % (round % 2 == 0 ? 300 : 5000))};
                EXPECT_EQ(fields(line.SummariseNearMean(stretch)), fields(expectedOf(stretch)))
                    << bits << " bits, " << voltsPerDiv << " V/div, round " << round;
            }
            // Stretches one after the other, as between a line's edges: empty ones, short and long ones, one longer
            // than the summaries read at once, and one that runs past the last sample.
            std::vector<ev::EdgeSample> bounds = {0, 0, 1, 40, 300, 20'000, 20'001, 45'000};
            while (bounds.back() < line.Count()) {
                bounds.push_back(bounds.back() + 1 + static_cast<int64_t>(random() % 700));
            }
            bounds.push_back(line.Count() + 30);
            std::vector<ev::LevelSummary> summaries(bounds.size() - 1);
            line.SummariseEachNearMean(bounds, summaries);
            for (size_t each = 0; each < summaries.size(); ++each) {
                const ev::Stretch stretch{bounds[each], bounds[each + 1]};
                EXPECT_EQ(fields(summaries[each]), fields(expectedOf(stretch)))
                    << bits << " bits, " << voltsPerDiv << " V/div, from " << stretch.first << " to " << stretch.end;
            }
        }
    }
}

TEST(JudgedOutput, AFlatLevelIsAllNearItsMean) {
    // Codes whose millivolts have a fraction: a level without noise keeps every sample, whatever the scale.
    for (const double voltsPerDiv : {0.37, 0.61, 1.0}) {
        for (const int code : {3, 77, 200}) {
            const WAVE_DATA frame =
                FrameBuilder(500, 100'000'000).Codes(0, std::vector<int>(500, code), voltsPerDiv).Build();
            const ev::LineSamples line(frame, 0);
            const int millivolts = static_cast<int>(line.MillivoltsAt(0));
            // Settled levels too, of a fast clock's few samples and of a slow one's many.
            for (const auto& [how, summary, length] :
                 {std::tuple("near the mean", line.SummariseNearMean({10, 410}), 400),
                  std::tuple("settled", line.SettledLevel({10, 410}), 400),
                  std::tuple("settled, short", line.SettledLevel({10, 30}), 20)}) {
                EXPECT_EQ(std::tuple(summary.count, summary.sumMv, summary.lowestMv, summary.highestMv),
                          std::tuple(length, length * int64_t{millivolts}, millivolts, millivolts))
                    << how << ", " << voltsPerDiv << " V/div, code " << code << ", " << line.MillivoltsAt(0) << " mV";
            }
        }
    }
}

TEST(JudgedOutput, SettledLevelsAndLastCrossingsAreThoseOfEachSample) {
    std::mt19937 random(23);
    // Codes that change at nearly every sample, and runs of one code, as a line holds between its edges, which the
    // search for crossings passes over in strides.
    // Codes of a byte take the line's tables, wider ones their own millivolts.
    for (const auto& [held, bits] : {std::pair(false, 8), std::pair(true, 8), std::pair(true, 12)}) {
        std::vector<int> codes;
        while (codes.size() < 20'000) {
            const int code = static_cast<int>(random() % 60 + (random() % 2) * 190);
            codes.insert(codes.end(), held ? 1 + random() % 40 : 1, code);
        }
        const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 100'000'000).Bits(bits).Codes(0, codes, 0.37).Build();
        const ev::LineSamples line(frame, 0);
        const std::vector<int32_t> levelsMv = {-20'000, 15, 40, 60, 90, 3'000};
        for (int round = 0; round < 300; ++round) {
            // Short stretches, as between the edges of a fast clock, and a few long ones.
            const int64_t first = random() % line.Count();
            const ev::Stretch stretch{first, first + static_cast<int64_t>(random() % (round % 10 == 0 ? 2000 : 40))};
            const double floorMv = round % 2 == 0 ? -ev::LineSamples::kUnboundedMv : line.MillivoltsAt(first);
            const double ceilingMv = round % 3 == 0 ? ev::LineSamples::kUnboundedMv : floorMv + random() % 100;
            std::vector<std::pair<double, int>> within;
            for (int64_t sample = stretch.first; sample < stretch.end; ++sample) {
                const double exact = line.MillivoltsAt(sample);
                if (exact >= floorMv && exact <= ceilingMv) {
                    within.emplace_back(exact, static_cast<int>(exact));
                }
            }
            double sum = 0;
            double squares = 0;
            for (const auto& [exact, millivolts] : within) {
                sum += millivolts;
                squares += static_cast<double>(millivolts) * millivolts;
            }
            const double mean = sum / static_cast<double>(within.size());
            const double deviation =
                std::sqrt(std::max(0.0, squares / static_cast<double>(within.size()) - mean * mean));
            int64_t count = 0;
            int64_t kept = 0;
            int lowest = INT_MAX;
            int highest = INT_MIN;
            // A level all of one whole millivolt keeps every sample, whatever their fractions.
            const bool flat =
                std::ranges::all_of(within, [&](const auto& each) { return each.second == within[0].second; });
            for (const auto& [exact, millivolts] : within) {
                if (flat || (exact >= mean - deviation && exact <= mean + deviation)) {
                    ++count;
                    kept += millivolts;
                    lowest = std::min(lowest, millivolts);
                    highest = std::max(highest, millivolts);
                }
            }
            const ev::LevelSummary settled = line.SettledLevel(stretch, floorMv, ceilingMv);
            EXPECT_EQ(std::tuple(settled.count, settled.sumMv, settled.lowestMv, settled.highestMv),
                      std::tuple(count, kept, lowest, highest))
                << (held ? "held, " : "") << bits << " bits, round " << round;

            std::vector<std::optional<double>> crossings(levelsMv.size());
            line.LastCrossings(levelsMv, stretch.first, stretch.end - 1, crossings);
            for (size_t level = 0; level < levelsMv.size(); ++level) {
                // The last pair of samples, from the end back, that has the level between them.
                const auto levelMv = static_cast<double>(levelsMv[level]);
                std::optional<double> expected;
                for (int64_t sample = stretch.end - 2; sample >= stretch.first && !expected; --sample) {
                    const double before = line.MillivoltsAt(sample);
                    const double after = line.MillivoltsAt(sample + 1);
                    if ((before < levelMv && levelMv <= after) || (before > levelMv && levelMv >= after)) {
                        expected = static_cast<double>(sample) + (levelMv - before) / (after - before);
                    }
                }
                EXPECT_EQ(crossings[level], expected)
                    << (held ? "held, " : "") << "round " << round << ", level " << levelsMv[level];
                EXPECT_EQ(crossings[level], line.LastCrossing(levelsMv[level], stretch.first, stretch.end - 1))
                    << "round " << round << ", level " << levelsMv[level];
            }
        }
    }
}

TEST(JudgedOutput, EdgesAreThoseOfEachSample) {
    std::mt19937 random(31);
    for (const int bits : {8, 12}) {
        const int top = (1 << bits) - 1;
        // A line that toggles every few samples, and rests now and then, with samples between the levels.
        std::vector<int> codes(100'003);
        int level = 0;
        for (size_t sample = 0; sample < codes.size(); ++sample) {
            level = random() % (sample % 5000 < 4000 ? 5 : 3000) == 0 ? top - level : level;
            codes[sample] = random() % 4 == 0 ? static_cast<int>(random() % (top + 1)) : level;
        }
        const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 100'000'000).Bits(bits).Codes(0, codes, 0.37).Build();
        const ev::LineSamples line(frame, 0);
        double lowestMv = line.MillivoltsAt(0);
        double highestMv = lowestMv;
        for (int64_t sample = 0; sample < line.Count(); ++sample) {
            lowestMv = std::min(lowestMv, line.MillivoltsAt(sample));
            highestMv = std::max(highestMv, line.MillivoltsAt(sample));
        }
        const auto at = [&](double share) { return lowestMv + share * (highestMv - lowestMv); };
        const ev::Hysteresis band{at(0.3), at(0.5), at(0.7)};
        ev::LineEdges expected{.startsHigh = line.MillivoltsAt(0) >= band.middleMv};
        bool high = expected.startsHigh;
        for (int64_t sample = 0; sample < line.Count(); ++sample) {
            const double millivolts = line.MillivoltsAt(sample);
            if (high ? millivolts <= band.lowMv : millivolts >= band.highMv) {
                high = !high;
                expected.samples.push_back(sample);
            }
        }
        const ev::LineEdges edges = line.FindEdges(band);
        EXPECT_GT(expected.samples.size(), 5000U);
        EXPECT_EQ(edges.startsHigh, expected.startsHigh);
        EXPECT_EQ(edges.samples, expected.samples) << bits << " bits";
    }
}
