#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include "apicore/base/ev_capture_log.h"
#include "apicore/base/spill_files.h"
#include "apicore/base/trig_param_protocol_raw.h"
#include "apicore/base/value_texts.h"
#include "apicore/base/virtual_ev.h"
#include "common/frame/wave_data_stream.h"
#include "tests/support/counting_analyser.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

/// The number of whole records; -1 for a refused header.
int CountRecords(QByteArray log) {
    QBuffer device(&log);
    device.open(QIODevice::ReadOnly);
    if (!EVCaptureLog::ReadFileHeader(&device, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return -1;
    }
    int count = 0;
    for (EVCaptureLog::LoadedRecord record; EVCaptureLog::ReadNextRecord(&device, &record);) {
        ++count;
    }
    return count;
}

}  // namespace

TEST(CaptureLog, HoldsEachCountedFrameOnceBehindTheStateFromBefore) {
    const QString folder = ScratchPath();
    const QString path = PutFile(folder + "Temp/EVWorkFile.bin", "an earlier process's log");
    ASSERT_EQ(EVCaptureLog::DefaultLogPath(folder + "//"), path);
    CountingAnalyser analyser(folder);
    // Two units: each one's samples are written from its own buffer.
    const WAVE_DATA frame =
        FrameBuilder(1000, 1'000'000).Analog(0, sig::Sine(1e4, 1)).Analog(5, sig::Sine(2e4, 1)).Build();
    ASSERT_EQ(frame.sampleBuffers.size(), 2);
    const auto append = [&](int count) {
        analyser.count = count;
        EVCaptureLog::AppendIfEnabled(analyser, frame, PanelFor(frame), folder, "first state");
        return CountRecords(FileBytes(path));
    };
    EXPECT_TRUE(EVCaptureLog::NeedsHeader(folder));
    EXPECT_EQ(append(1), 1);
    EXPECT_FALSE(EVCaptureLog::NeedsHeader(folder));
    EXPECT_EQ(append(2), 2);
    EXPECT_EQ(append(2), 2);
    EVCaptureLog::SetSuppressCapture(true);
    EXPECT_EQ(append(3), 2);
    EVCaptureLog::SetSuppressCapture(false);
    EXPECT_EQ(append(1), 3);

    const QByteArray log = FileBytes(path);
    // The header's state and settings are compressed, as its first reserved word says.
    EXPECT_EQ(log.left(36), Hex("43525645 00000003 00000001") + QByteArray(20, 0) + Hex("00000008"));
    const qint32 stateBytes = qFromBigEndian<qint32>(log.constData() + 36);
    const qint64 firstRecord = 44 + stateBytes + qFromBigEndian<qint32>(log.constData() + 40 + stateBytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray settings;
    QByteArray state;
    EVCaptureLog::LoadedRecord record;
    ASSERT_TRUE(EVCaptureLog::ReadFileHeader(&file, nullptr, nullptr, nullptr, nullptr, &state, &settings));
    EXPECT_EQ(state, "first state");
    ASSERT_EQ(file.pos(), firstRecord);
    ASSERT_TRUE(EVCaptureLog::ReadNextRecord(&file, &record));
    EXPECT_TRUE(EV_SETTINGS().Load(settings) && CtrlPanelParam().Load(record.settings));
    EXPECT_EQ(record.settings, PanelFor(frame).Save());
    // The settings go compressed with every frame, and the next record's are the same.
    EXPECT_LT(qFromBigEndian<qint32>(log.constData() + firstRecord + 28), record.settings.size() / 2);
    EVCaptureLog::LoadedRecord second;
    ASSERT_TRUE(EVCaptureLog::ReadNextRecord(&file, &second));
    EXPECT_EQ(second.settings, record.settings);
    WAVE_DATA loaded;
    CompressedDataStream stream(record.frame);
    ASSERT_TRUE(ReadWaveData(loaded, stream));
    EXPECT_TRUE(std::ranges::equal(loaded.UnitBytes(0), frame.UnitBytes(0)));
    EXPECT_TRUE(std::ranges::equal(loaded.UnitBytes(1), frame.UnitBytes(1)));
    // Byte for byte what a waveform stream holds, which the replay and older logs read.
    QByteArray stored;
    CompressedDataStream writer(&stored, QIODevice::WriteOnly);
    ASSERT_TRUE(WriteWaveData(frame, writer));
    EXPECT_EQ(record.frame, stored);
    // Kept compressed, as its reserved word says. A word that names no way of keeping it, or a block that does not
    // inflate, is a damaged frame, which is given empty; the records go on.
    EXPECT_EQ(qFromBigEndian<qint32>(log.constData() + firstRecord + 20), 0x11);
    const qint32 frameBytes = qFromBigEndian<qint32>(log.constData() + firstRecord + 32);
    const qint64 frameStart = firstRecord + 48 + qFromBigEndian<qint32>(log.constData() + firstRecord + 28);
    EXPECT_LT(frameBytes, stored.size() / 2);
    for (QByteArray damaged : {QByteArray(log).replace(firstRecord + 23, 1, "\x12"),
                               QByteArray(log).replace(frameStart + 10, 8, QByteArray(8, '\x7F'))}) {
        QBuffer device(&damaged);
        device.open(QIODevice::ReadOnly);
        ASSERT_TRUE(EVCaptureLog::ReadFileHeader(&device, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        EVCaptureLog::LoadedRecord first;
        ASSERT_TRUE(EVCaptureLog::ReadNextRecord(&device, &first));
        EXPECT_TRUE(first.frame.isEmpty());
        EXPECT_EQ(CountRecords(damaged), 3);
    }

    EXPECT_EQ(CountRecords(log.chopped(1)), 2);
    EXPECT_EQ(CountRecords(log.left(100)), -1);
    EXPECT_EQ(CountRecords(QByteArray(log).replace(7, 1, "\x04")), -1);
    EXPECT_EQ(CountRecords(QByteArray(log).replace(36, 4, Hex("7FFFFFFF"))), -1);
    EXPECT_EQ(CountRecords(log.left(40 + stateBytes).replace(7, 1, "\x02") + log.mid(firstRecord)), 3);
    // A header whose blobs do not inflate is refused.
    EXPECT_EQ(CountRecords(QByteArray(log).replace(42, 8, QByteArray(8, '\x7F'))), -1);

    // The last record's frame lies in the log as the block that a frame file would hold, for the cache to read there.
    const std::optional<EVCaptureLog::FramePlace> place = EVCaptureLog::LoggedFrame(1);
    ASSERT_TRUE(place.has_value());
    EXPECT_FALSE(EVCaptureLog::LoggedFrame(2).has_value());
    EXPECT_EQ(place->path, path);
    EXPECT_EQ(qUncompress(log.mid(place->offset, place->size)), stored);
    EXPECT_EQ(place->offset + place->size, log.size());
    // Once the next frame is on its way, whether it is logged or not, no place is given for an earlier one's count.
    EVCaptureLog::NoteTestCount(1);
    EXPECT_FALSE(EVCaptureLog::LoggedFrame(1).has_value());
    // A record whose block was made beside the judging is the one that the log would have made.
    analyser.count = 2;
    EVCaptureLog::AppendIfEnabled(analyser, frame, PanelFor(frame), folder, {}, EVCaptureLog::FrameBlock(frame));
    const QByteArray withBlock = FileBytes(path);
    const qint64 recordBytes = (log.size() - firstRecord) / 3;
    const auto timeless = [](QByteArray record) { return record.replace(8, 8, QByteArray(8, '\0')); };
    EXPECT_EQ(timeless(withBlock.mid(log.size())), timeless(log.mid(firstRecord, recordBytes)));
    EXPECT_EQ(CountRecords(withBlock), 4);
    EXPECT_TRUE(EVCaptureLog::LoggedFrame(2).has_value());
    EVCaptureLog::DeleteLogFile(folder);
    EXPECT_FALSE(EVCaptureLog::LoggedFrame(2).has_value());
}

// A log that an earlier build wrote reads as ever: a header whose state and settings lie as they stand (or a version 2
// one without settings), records whose settings lie as they stand and whose frame is compressed or lies as it stands.
TEST(CaptureLog, ALogOfTheEarlierLayoutReadsAsEver) {
    const WAVE_DATA frame = FrameBuilder(1000, 1'000'000).Analog(0, sig::Sine(1e4, 1)).Build();
    QByteArray stored;
    CompressedDataStream writer(&stored, QIODevice::WriteOnly);
    ASSERT_TRUE(WriteWaveData(frame, writer));
    const QByteArray panel = PanelFor(frame).Save();
    const auto word = [](qint64 value, int bytes) {
        QByteArray out(bytes, '\0');
        for (int at = bytes - 1; at >= 0; --at, value >>= 8) {
            out[at] = char(value & 0xFF);
        }
        return out;
    };
    const auto blob = [&](const QByteArray& bytes) { return word(bytes.size(), 4) + bytes; };
    const auto record = [&](qint32 packing, const QByteArray& frameBytes) {
        return word(48 + panel.size() + frameBytes.size(), 8) + word(7, 8) + word(8, 4) + word(packing, 4) +
               word(0, 4) + word(panel.size(), 4) + word(frameBytes.size(), 4) + QByteArray(12, '\0') + panel +
               frameBytes;
    };
    const QByteArray records = record(1, qCompress(stored, 1)) + record(0, stored);
    for (const int version : {2, 3}) {
        QByteArray log = Hex("43525645") + word(version, 4) + QByteArray(24, '\0') + word(8, 4) + blob("raw state");
        if (version == 3) {
            log += blob("raw settings");
        }
        log += records;
        QBuffer device(&log);
        device.open(QIODevice::ReadOnly);
        quint32 read = 0;
        QByteArray state;
        QByteArray settings;
        ASSERT_TRUE(EVCaptureLog::ReadFileHeader(&device, &read, nullptr, nullptr, nullptr, &state, &settings));
        EXPECT_EQ(read, quint32(version));
        EXPECT_EQ(state, "raw state");
        EXPECT_EQ(settings, version == 3 ? QByteArray("raw settings") : QByteArray());
        int count = 0;
        for (EVCaptureLog::LoadedRecord loaded; EVCaptureLog::ReadNextRecord(&device, &loaded); ++count) {
            EXPECT_EQ(loaded.timeNs, 7);
            EXPECT_EQ(loaded.settings, panel);
            EXPECT_EQ(loaded.frame, stored);
        }
        EXPECT_EQ(count, 2) << version;
    }
}

// A frame whose record the reader would refuse is not logged, and the state that a new log would begin with, which at
// the longest record holds every record of the run, is not taken for it. The next frame that fits begins the log.
TEST(CaptureLog, AFrameTooLongForARecordTakesNoStateAndTheNextOneBeginsTheLog) {
    const QString folder = ScratchPath();
    const QString path = EVCaptureLog::DefaultLogPath(folder);
    CountingAnalyser analyser(folder);
    // Whatever frame an earlier log counted last.
    EVCaptureLog::NoteTestCount(0);
    const WAVE_DATA frame = FrameBuilder(1000, 1'000'000).Analog(0, sig::Sine(1e4, 1)).Build();
    // Its samples are never written to: the pages of the long buffer are not touched.
    constexpr qint64 kLongest = 256 << 20;
    for (const auto& [bytes, taken] : {std::pair{kLongest - 4096, true}, std::pair{kLongest + 1, false}}) {
        WAVE_DATA deep = frame;
        deep.sampleBuffers[0] = SampleBuffer::Allocate(bytes);
        deep.sampleBytes[0] = bytes;
        EXPECT_EQ(EVCaptureLog::TakesFrame(deep), taken) << bytes;
        if (!taken) {
            analyser.count = 1;
            EVCaptureLog::AppendIfEnabled(analyser, deep, PanelFor(deep), folder, {});
            EXPECT_FALSE(analyser.stateTaken);
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(EVCaptureLog::NeedsHeader(folder));
        }
    }
    EXPECT_TRUE(EVCaptureLog::TakesFrame(frame));
    analyser.count = 2;
    EVCaptureLog::AppendIfEnabled(analyser, frame, PanelFor(frame), folder, {});
    EXPECT_TRUE(analyser.stateTaken);
    EXPECT_EQ(CountRecords(FileBytes(path)), 1);
}

TEST(SpillFolder, OnlyAnAnalysersOwnFolderIsEmptied) {
    const QString spill = PutFile(ScratchPath("TEMP/EV/sub/EV_1.tmp"), "x");
    EXPECT_TRUE(ResetSpillFolder(ScratchPath("TEMP/EV/")));
    EXPECT_TRUE(!QFile::exists(spill) && QDir(ScratchPath("TEMP/EV")).exists());

    const QString precious = PutFile(ScratchPath("Temp/EV2/keep"), "x");
    ASSERT_TRUE(QFile::link(ScratchPath("Temp/EV2"), ScratchPath("Temp/EV")));
    for (const char* folder : {"Temp/EV2", "Temp/EV", "missing/Temp/EV"}) {
        EXPECT_FALSE(ResetSpillFolder(ScratchPath(folder))) << folder;
    }
    EXPECT_TRUE(QFile::exists(precious));

    QByteArray data;
    EXPECT_TRUE(WriteFileWithRetry(precious, "new") && ReadFileWithRetry(precious, data) && data == "new");
    EXPECT_FALSE(ReadFileWithRetry(PutFile(precious, ""), data));
    EXPECT_FALSE(WriteFileWithRetry(ScratchPath("missing/a"), "x"));
}

TEST(SpillFolder, AFileWrittenInPiecesHoldsThemAllOrFailsWhenOneIsRefused) {
    const QString path = ScratchPath("pieces");
    const auto twoPieces = [](const FilePieceWriter& write) {
        return write(std::span("abc", 3)) && write(std::span("defg", 4));
    };
    QByteArray data;
    EXPECT_TRUE(WriteFileWithRetry(path, twoPieces) && ReadFileWithRetry(path, data) && data == "abcdefg");

    // Small and large pieces, some of which are gathered before they are written, come out in their order.
    QByteArray expected;
    const auto manyPieces = [&](const FilePieceWriter& write) {
        expected.clear();
        for (const int size : {2, 70'000, 3, 65'536, 1, 40'000, 40'000, 1'000'000, 7}) {
            const QByteArray piece(size, static_cast<char>('a' + expected.size() % 26));
            expected += piece;
            if (!write(std::span(piece.constData(), piece.size()))) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(WriteFileWithRetry(path, manyPieces) && ReadFileWithRetry(path, data) && data == expected);

    int attempts = 0;
    EXPECT_FALSE(WriteFileWithRetry(
        path, [&](const FilePieceWriter&) { return ++attempts < 0; }, 2));
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(WriteFileWithRetry(ScratchPath("missing/a"), twoPieces));
}

TEST(ValueTexts, MatchTheirExamples) {
    const std::pair<QString, const char*> cases[] = {
        {FormatValueByKind(ValueKind::Hertz, 99'009), "99.009 KHz"},
        {FormatValueByKind(ValueKind::Picoseconds, 5e13), "50.000 s"},
        {FormatValueByKind(ValueKind::Microvolts, -2.5e6), "-2.500 V"},
        {FormatValueByKind(ValueKind::Microvolts, 0), "0.000 V"},
        {FormatValueByKind(ValueKind::Microvolts, -0.0), "0.000 V"},
        {FormatValueByKind(ValueKind::Picoseconds, 0), "0.000 s"},
        {FormatValueByKind(ValueKind::Hertz, 0), "0.000 Hz"},
        {FormatValueByKind(ValueKind::Microvolts, 0.4), "0.400 uV"},
        {FormatValueByKind(ValueKind::TenthsOfPercent, 1234), "123.4 %"},
        {FormatValueByKind(ValueKind{3}, 1), "<N/A>"},
        {FormatValueByKind(ValueKind::Picoseconds, 1'234'567), "1.235 us"},
        {FormatValueByKind(ValueKind::Picoseconds, 0.5), "0.500 ps"},
        {FormatValueByKind(ValueKind::Hertz, 400'000), "400.000 KHz"},
        {FormatValueByKind(ValueKind::Microvolts, 540'000), "540.000 mV"},
        {FormatValueByKind(ValueKind::TenthsOfPercent, 550), "55.0 %"},
        {FormatPercent(1), "100.0%"},
        {FormatPercent(0.1234), "12.34%"},
        {FormatPercent(0.0000012), "0.0001%"},
        {FormatSlewRate(12.3456), "12.345mV/us"},
        {FormatSlewRate(999.9996), "999.999mV/us"},
        {FormatSlewRate(1200), "1.200V/us"},
        {FormatSlewRate(2000), "2V/us"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(RawTrigger, WritesItsSourcesIntoTheBuffer) {
    TrigParam_Protocol_RAW trigger;
    trigger.SetRawData(TrigType::I2c, QByteArray(9, 7));
    trigger.SetSource(1, 3);
    trigger.SetSource(-1, 5);
    EXPECT_EQ(trigger.ChannelBytes(false, 16), QByteArray(8, 7) + Hex("00 03"));
    EXPECT_EQ(trigger.ChannelBytes(true, 16), QByteArray(8, 7) + Hex("10 13"));
}
