#include "app/files/wave_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QtEndian>

#include "common/analysis/meas_result_block.h"
#include "common/frame/wave_data_stream.h"
#include "common/trigger/plain_triggers.h"
#include "common/trigger/trig_param_set.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/test_files.h"

namespace {

WaveFile SampleFile() {
    WaveFile file{.panel = MakePanel(), .triggers = SaveTriggers(TrigParamSet())};
    file.frame = FrameBuilder(100'000, 10'000'000).Analog(0, sig::Sine(1e3, 2)).Build();
    file.measTable = {{"Type", "Current"}, {"VMax", "2 V"}};
    return file;
}

QByteArray BytesOf(const WaveFile& file) {
    TaskControl control;
    EXPECT_TRUE(SaveWaveformFile(ScratchPath("saved.LYV"), file, control));
    return FileBytes(ScratchPath("saved.LYV"));
}

WaveFileError Load(const QByteArray& bytes, WaveFile& file) {
    TaskControl control;
    return LoadWaveformFile(PutFile(ScratchPath("loaded.LYV"), bytes), file, control);
}

QByteArray WithTrueSize(QByteArray bytes) {
    qToLittleEndian<qint64>(bytes.size(), bytes.data() + 8);
    return bytes;
}

TEST(WaveFile, KeepsWhatItWasGiven) {
    WaveFile file = SampleFile();
    TrigParamSet triggers;
    TrigCast<TrigParam_B_Event>(triggers.Find(TrigType::BEvent))->eventCount = 7;
    file.triggers = SaveTriggers(triggers);
    file.triggers.append({0x777, "of a later model"});
    file.panel.SetChannelLabel(0, "Ω1");
    file.panel.measSettings.Append({.source1 = 0, .type = MeasType::EdgeCount, .level1 = {0.9, 0.1, 0.2}});
    file.layout = {{900, 700}, {1, 2}, {3, 4}, 1, {5, 6}};
    file.displayState = "pictures";
    file.testCount = 12;

    const QByteArray bytes = BytesOf(file);
    EXPECT_EQ(bytes.left(8), Hex("00 00 00 16 16 17 8B 13"));
    EXPECT_EQ(qFromLittleEndian<qint64>(bytes.constData() + 8), bytes.size());
    EXPECT_EQ(bytes.mid(16, 4), Hex("00 02 02 09"));

    WaveFile read;
    TrigParamSet readTriggers;
    ASSERT_EQ(Load(bytes, read), WaveFileError::None);
    ASSERT_TRUE(LoadTriggers(read.triggers, readTriggers));
    EXPECT_EQ(TrigCast<TrigParam_B_Event>(readTriggers.Find(TrigType::BEvent))->eventCount, 7);
    EXPECT_EQ(read.panel.ChannelLabel(0), "Ω1");
    EXPECT_EQ(read.panel.measSettings.items.value(0).level1[kMiddleLevel], 0.2);
    EXPECT_TRUE(std::ranges::equal(read.frame->UnitBytes(0), file.frame->UnitBytes(0)));
    EXPECT_EQ(read.measTable, file.measTable);
    EXPECT_EQ(read.layout->subWindowSizes, (QList{5, 6}));
    EXPECT_EQ(read.displayState, file.displayState);
    EXPECT_EQ(read.testCount, 12);

    file.settingsOnly = true;
    ASSERT_EQ(Load(BytesOf(file), read), WaveFileError::None);
    EXPECT_FALSE(read.frame);
    EXPECT_EQ(read.measTable.cells, (QStringList{"VMax", "---"}));
}

TEST(WaveFile, ALargeFrameIsWrittenAsTheFrameWriterPutsItInMemoryAndReadsBackTheSame) {
    // Large enough that the file is pushed to the disk in several steps before the writer goes back to patch the size.
    const auto noise = [](int64_t index) {
        uint64_t mixed = (static_cast<uint64_t>(index) + 1) * 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 31) * 0xBF58476D1CE4E5B9;
        return static_cast<int>((mixed ^ mixed >> 29) & 0xFF);
    };
    WaveFile large = SampleFile();
    large.frame = FrameBuilder(int64_t{40} << 20, 10'000'000).Codes(0, noise).Build();
    const auto framePart = [](const WAVE_DATA& frame) {
        QByteArray bytes;
        CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(WriteWaveData(frame, stream));
        return bytes;
    };

    // The same file as a small frame's, with the large frame in the small one's place.
    const QByteArray small = BytesOf(SampleFile());
    const QByteArray smallFrame = framePart(*SampleFile().frame);
    const qsizetype at = small.indexOf(smallFrame);
    ASSERT_GT(at, 0);
    const QByteArray expected =
        WithTrueSize(small.left(at) + framePart(*large.frame) + small.mid(at + smallFrame.size()));
    const QByteArray bytes = BytesOf(large);
    EXPECT_GT(bytes.size(), 40 << 20);
    EXPECT_TRUE(bytes == expected);

    // Read back in its many pieces, it is the frame that was saved.
    WaveFile read;
    ASSERT_EQ(Load(bytes, read), WaveFileError::None);
    ASSERT_TRUE(read.frame);
    EXPECT_EQ(read.frame->recordLength, large.frame->recordLength);
    EXPECT_TRUE(std::ranges::equal(read.frame->UnitBytes(0), large.frame->UnitBytes(0)));
}

TEST(WaveFile, WhateverTheInstrumentDeliversCanBeOpenedAgain) {
    const std::function<ChangeMask(CtrlPanelParam&)> modes[] = {
        [](CtrlPanelParam& p) { return p.SetAcqMode(AcqMode::PeakDetect); },
        [](CtrlPanelParam& p) { return p.SetAcqMode(AcqMode::Average); },
        [](CtrlPanelParam& p) { return p.SetAcqMode(AcqMode::Envelope); },
        [](CtrlPanelParam& p) { return p.SetAcqMode(AcqMode::HighResolution); },
        [](CtrlPanelParam& p) { return p.SetAdcBits(12) | p.SetLaChannelsOn(true); },
        [](CtrlPanelParam& p) { return p.SetAdcBits(16) | p.SetChannelOn(1, false) | p.SetChannelOn(5, false); },
        [](CtrlPanelParam& p) { return p.SetTimeDiv(1000) | p.SetHorzPosition(-70'000, false); },
        [](CtrlPanelParam& p) { return p.SetHurMode(1000, true); },
        [](CtrlPanelParam& p) { return p.SetRollMode(true); },
    };
    const SimBench bench({simspec::Unit({simspec::Sine(10'000, 2.0)}), simspec::Unit({}, "SIM0002")});
    OsqHwCtrl hardware(QCoreApplication::applicationDirPath() + '/');
    OpenAllUnits(hardware, bench);
    const TrigParamSet triggers;
    for (const auto& mode : modes) {
        WaveFile file{.panel = MakePanel(2)};
        file.panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
        mode(file.panel);
        file.frame = AcquireFrame(hardware, file.panel);
        ASSERT_TRUE(file.frame->complete) << "mode " << &mode - modes;
        EXPECT_EQ(Load(BytesOf(file), file), WaveFileError::None) << "mode " << &mode - modes;
    }
}

TEST(WaveFile, RefusesDamageAndChangesNothing) {
    const WaveFile good = SampleFile();
    const QByteArray bytes = BytesOf(good);
    const auto patched = [&](int offset, const char* hex) { return QByteArray(bytes).replace(offset, 4, Hex(hex)); };
    const auto edited = [&](void (*edit)(WaveFile&)) {
        WaveFile file = good;
        edit(file);
        return BytesOf(file);
    };
    const int triggerCount = 32 + good.panel.Save().size() + 4;
    const std::pair<QByteArray, int> cases[] = {
        {"", 256},
        {patched(4, "16178B14"), 256},
        {patched(4, "16118B03").replace(0, 4, Hex("00000063")), 257},
        {patched(0, "00000017"), 258},
        {bytes.chopped(1), 259},
        {WithTrueSize(bytes.chopped(1)), 259},
        {patched(triggerCount, "7FFFFFFF"), 259},
        {WithTrueSize(bytes.left(bytes.size() - 50'000)), 259},
        {edited([](WaveFile& f) { f.panel.channelCount = 257; }), 259},
        {edited([](WaveFile& f) { f.triggers[0].bytes = "x"; }), 259},
        {edited([](WaveFile& f) { f.frame->recordLength *= 2; }), 259},
        {edited([](WaveFile& f) { f.frame->chScale.clear(); }), 259},
        {edited([](WaveFile& f) { f.frame->chDataType.append(f.frame->chDataType[0]); }), 259},
        {edited([](WaveFile& f) { f.frame->chDataType += QVector<int>(256).toList(); }), 259},
    };
    for (const auto& row : cases) {
        WaveFile file{.testCount = 5};
        EXPECT_EQ(static_cast<int>(Load(row.first, file)), row.second) << "case " << &row - cases;
        EXPECT_TRUE(file.testCount == 5 && file.triggers.isEmpty());
    }
}

TEST(WaveFile, RebuildsStatisticsFromTheTableOfAnOldFile) {
    CtrlPanelParam panel = MakePanel();
    panel.measSettings.Append({.source1 = 0, .type = MeasType::Period});
    panel.measSettings.Append({.source1 = 0, .type = MeasType::VMax});
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << 15 << 0x16178B13 << qint64(0) << 0 << 0 << 1 << panel.Save() << QByteArray() << 0 << false << false;
    out << true << 3 << 7;
    for (const QString& text :
         QString("a|b|c|d|e|f|g|Period|2 us|3 us|1 us|4 us|5 ns|6|VMax|500 mV|1 V|0|0|0|9").split('|'))
        out << text;
    out << QByteArray("dropped");

    WaveFile file;
    ASSERT_EQ(Load(WithTrueSize(bytes), file), WaveFileError::None);
    EXPECT_FALSE(file.layout);
    EXPECT_EQ(file.measTable.header.mid(6), (QStringList{"Ref. Count", "Acq. Count"}));
    const std::vector<MeasureStaticData> items = DecodeMeasResultBlock(file.measResultBlock).value();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::tuple(items[0].current, items[0].minimum, items[0].maximum, items[0].deviation),
              std::tuple(2000, 1000, 4000, 5));
    EXPECT_EQ(std::tuple(items[1].current, items[1].valueCount, items[1].frameCount), std::tuple(0.5, 9, 9));
}

TEST(WaveFile, StepsOverExclusionMarks) {
    const QByteArray head = BytesOf(SampleFile()).chopped(9);
    const QByteArray marks = "MFLG" + Hex("00000001 00 00000001") + QByteArray(16, 'm') + Hex("00000001 41 FFFFFFFF");
    for (const QByteArray& tagged : {marks, QByteArray("NONE")}) {
        WaveFile file;
        EXPECT_EQ(Load(WithTrueSize(head + '\1' + tagged + Hex("0000000000000003")), file), WaveFileError::None);
        EXPECT_EQ(file.testCount, 3);
    }
}

}  // namespace

// The format has no check of its bytes: a record that cannot be read is named, where it lies in the file, and the
// settings that it would have held are left as they were.
TEST(WaveFile, NamesTheSettingsThatItCouldNotRead) {
    const WaveFile good = SampleFile();
    const QByteArray bytes = BytesOf(good);
    const QByteArray panel = good.panel.Save();
    const int panelAt = bytes.indexOf(panel);
    ASSERT_GT(panelAt, 0);
    // The panel's second record, whose tag is 1002, and the first trigger, behind the panel and the reserved array.
    const int secondRecordAt = panelAt + 12;
    const int panelEnd = panelAt + panel.size();
    const int firstTriggerAt = panelEnd + 4 + 4;
    const int firstTriggerBytes = 4 + 4 + good.triggers[0].bytes.size();
    ASSERT_EQ(qFromBigEndian<qint32>(bytes.constData() + secondRecordAt), 1002);
    ASSERT_EQ(qFromBigEndian<qint32>(bytes.constData() + firstTriggerAt), good.triggers[0].code);
    const auto flipped = [&](int offset, char mask) {
        QByteArray copy = bytes;
        copy[offset] = static_cast<char>(copy[offset] ^ mask);
        return copy;
    };
    // 1002 is 0x3EA: with its third byte 0x01 it leaves the panel's range; 1030 is in the range, but of no setting.
    const auto asTag = [&](qint32 tag) {
        QByteArray copy = bytes;
        qToBigEndian(tag, copy.data() + secondRecordAt);
        return copy;
    };
    const std::pair<QByteArray, std::vector<UnreadBytes>> cases[] = {
        {flipped(secondRecordAt + 2, 0x02), {{secondRecordAt, panelEnd - secondRecordAt}}},
        {asTag(1030), {{secondRecordAt, 12}}},
        {flipped(firstTriggerAt + 3, 0x40), {{firstTriggerAt, firstTriggerBytes}}},
        {bytes, {}},
    };
    for (const auto& [file, unread] : cases) {
        WaveFile read;
        ASSERT_EQ(Load(file, read), WaveFileError::None) << &file - &cases[0].first;
        EXPECT_EQ(read.unread, unread) << &file - &cases[0].first;
    }
}
