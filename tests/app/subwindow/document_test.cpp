#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QDir>
#include <QFile>

#include "app/subwindow/cursor_readouts.h"
#include "app/subwindow/frame_spool.h"
#include "app/subwindow/ref_ch_info_helper.h"
#include "app/subwindow/wfm_document.h"
#include "common/frame/wave_data_stream.h"
#include "common/settings/env_settings.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

WAVE_DATA SineFrame() {
    return FrameBuilder(1000, 1'000'000).Analog(1, sig::Sine(1e3, 2.0)).Build();
}

TEST(WfmDocument, EachModeHasItsSettingsAndOnlyOwnTriggers) {
    WfmDocument document;
    CtrlPanelParam foreign = WfmDocument().GetCtrlParam();
    foreign.horzPosition = 7;
    document.SetCtrlParam(foreign);
    EXPECT_EQ(document.GetCtrlParam().CurrentTrigParam(), document.TrigParams().Find(TrigType::Edge));

    document.SetWorkMode(WorkMode::Validation);
    EXPECT_EQ(document.GetCtrlParam().horzPosition, 0);
    document.SetCtrlParam(foreign);
    EXPECT_NE(document.GetCtrlParam().CurrentTrigParam(), foreign.CurrentTrigParam());
    EXPECT_NE(document.GetCtrlParam().CurrentTrigParam(), document.TrigParams().Find(TrigType::Edge));
}

TEST(WfmDocument, TheScreenReadsACopyOfTheTriggerTakenWithTheSettings) {
    WfmDocument document;
    const auto setLevel = [&](qint64 levelUv) {
        document.EditCtrlParam([&](CtrlPanelParam& panel) { return panel.SetTrigLevel(0, levelUv); });
    };
    setLevel(100'000);
    std::shared_ptr<const TrigParam> copy;
    const CtrlPanelParam drawn = document.GetCtrlParamForDrawing(copy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(drawn.CurrentTrigParam(), copy.get());
    EXPECT_NE(copy.get(), document.TrigParams().Find(TrigType::Edge));
    // Until the trigger changes the screen sees the same object, and so the same settings.
    std::shared_ptr<const TrigParam> again;
    EXPECT_EQ(document.GetCtrlParamForDrawing(again).CurrentTrigParam(), copy.get());

    setLevel(300'000);
    EXPECT_EQ(copy->GetLevel(0), 100'000);
    std::shared_ptr<const TrigParam> changed;
    EXPECT_EQ(document.GetCtrlParamForDrawing(changed).CurrentTrigParam()->GetLevel(0), 300'000);

    // The draw thread reads its copies while the window edits the trigger.
    std::atomic<bool> done = false;
    std::thread drawing([&] {
        while (!done) {
            std::shared_ptr<const TrigParam> each;
            const qint64 levelUv = document.GetCtrlParamForDrawing(each).CurrentTrigParam()->GetLevel(0);
            EXPECT_TRUE(levelUv == 300'000 || levelUv == 500'000) << levelUv;
        }
    });
    for (int edit = 0; edit < 2000; ++edit) {
        setLevel(edit % 2 == 0 ? 500'000 : 300'000);
    }
    done = true;
    drawing.join();
}

TEST(WfmDocument, RefusesAValidationOnAMissingChannel) {
    WfmDocument document;
    document.SetCtrlParam(MakePanel());
    EV_SETTINGS config;
    config.channelItems[1].sourceIndex = 4;
    EXPECT_FALSE(document.SetEVConfig(config));
    EXPECT_EQ(document.GetEVConfig().channelItems[1].sourceIndex, -1);
    config.channelItems[1].sourceIndex = 3;
    EXPECT_TRUE(document.SetEVConfig(config));
}

TEST(SharedValue, ALockKeepsTheOldValueAliveWithoutHoldingUpTheSetter) {
    SharedValue<std::shared_ptr<int>> value;
    value.Set(std::make_shared<int>(1));
    const std::weak_ptr<int> old = value.Get();
    value.Lock(true);
    std::jthread([&] { value.Set(std::make_shared<int>(2)); }).join();
    EXPECT_EQ(*value.Get(), 1);
    value.Lock(false);
    EXPECT_EQ(*value.Get(), 2);
    EXPECT_TRUE(old.expired());
}

TEST(FrameSpool, GivesFramesBackAndLeavesNoFiles) {
    const WAVE_DATA frame = SineFrame();
    QStringList files;
    {
        FrameSpool spool;
        ASSERT_TRUE(spool.Append(frame));
        ASSERT_TRUE(spool.WriteTempWaveFile(spool.ReadTempWaveFile(0).chopped(1)));
        EXPECT_TRUE(std::ranges::equal(spool.Load(0).value().UnitBytes(0), frame.UnitBytes(0)));
        EXPECT_FALSE(spool.Load(1) || spool.Load(2));
        files = spool.Files();
    }
    EXPECT_FALSE(QFile::exists(files[0]) || QFile::exists(files[1]));
}

// A frame whose block another file keeps, as the capture log does, is read from there: removing or replacing that file
// by name loses nothing, the cache leaves it in place, and cutting it gives the entries it would take files of their
// own.
TEST(FrameSpool, ReadsABlockThatAnotherFileKeepsWhereItLies) {
    const WAVE_DATA frame = SineFrame();
    const QByteArray block = CompressWaveData(frame, 1);
    const QString path = ScratchPath("log.bin");
    const QByteArray before = "a header";
    const QByteArray log = before + block + block;
    PutFile(path, log);
    const auto loaded = [](const FrameSpool& spool, int index) {
        const std::optional<WAVE_DATA> back = spool.Load(index);
        return back && back->sampleBuffers.size() == 1 &&
               std::ranges::equal(back->UnitBytes(0), SineFrame().UnitBytes(0));
    };
    QStringList files;
    {
        FrameSpool spool;
        ASSERT_TRUE(spool.AppendKept(path, before.size(), block.size()));
        ASSERT_TRUE(spool.Append(frame));
        ASSERT_TRUE(spool.AppendKept(path, before.size() + block.size(), block.size()));
        // Nothing is added for a block that the file cannot hold.
        for (const auto& [offset, size] : {std::pair{qint64{-1}, block.size()},
                                           {log.size() - 3, block.size()},
                                           {qint64{0}, 0},
                                           {qint64{0}, log.size() + 1}}) {
            EXPECT_FALSE(spool.AppendKept(path, offset, size)) << offset << " " << size;
        }
        EXPECT_FALSE(spool.AppendKept(path + ".none", 0, 4));
        ASSERT_EQ(spool.GetTempWaveFileCount(), 3);
        EXPECT_EQ(spool.ReadCompressed(0), block);
        EXPECT_EQ(spool.CompressedSize(2), block.size());
        files = spool.Files();
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0], path);

        // Another file in its place by name: the entries read the one they were given.
        ASSERT_TRUE(QFile::remove(path));
        PutFile(path, "another");
        EXPECT_TRUE(loaded(spool, 0) && loaded(spool, 1) && loaded(spool, 2));
        EXPECT_TRUE(spool.KeepBeyond(path, 0));
        EXPECT_EQ(spool.Files().size(), 2);

        // The file is cut behind its first block: the entry of the second takes a file of its own first.
        ASSERT_TRUE(QFile::remove(path));
        PutFile(path, log);
        ASSERT_TRUE(spool.AppendKept(path, before.size(), block.size()));
        ASSERT_TRUE(spool.AppendKept(path, before.size() + block.size(), block.size()));
        EXPECT_TRUE(spool.KeepBeyond(path, before.size() + block.size()));
        ASSERT_TRUE(QFile(path).resize(before.size() + block.size()));
        EXPECT_TRUE(loaded(spool, 3) && loaded(spool, 4));
        EXPECT_EQ(spool.Files().size(), 3);
        files = spool.Files();
    }
    // Only the files of its own go with it.
    EXPECT_TRUE(QFile::exists(path));
    for (const QString& file : files) {
        EXPECT_EQ(QFile::exists(file), file == path) << file.toStdString();
    }

    // An entry whose block cannot be given a file of its own, where the cache's folder is a file, reads where it did.
    FrameSpool spool;
    ASSERT_TRUE(spool.AppendKept(path, before.size(), block.size()));
    const QString folder = QDir::cleanPath(GetTempFolder());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    PutFile(folder, "");
    EXPECT_FALSE(spool.KeepBeyond(path, 0));
    ASSERT_TRUE(QFile::remove(folder) && QDir().mkpath(folder));
    EXPECT_EQ(spool.Files(), QStringList{path});
    EXPECT_TRUE(loaded(spool, 0));
}

TEST(RefChInfoHelper, SlotsOfOneFileShareItsSamples) {
    RefChInfoHelper references;
    references.SetFileReader([](const QString& path, bool) -> std::optional<RefFileContent> {
        CtrlPanelParam settings;
        settings.voltDiv[1] = 200'000;
        return path == "good" ? std::optional(RefFileContent{false, settings, SineFrame()}) : std::nullopt;
    });
    ASSERT_TRUE(references.LoadRefFromFile(0, 1, "good"));
    ASSERT_TRUE(references.SetRefChInfo(2, {.filePath = "good", .sourceChannel = 1, .label = "again"}));
    EXPECT_FALSE(references.LoadRefFromFile(0, 1, "bad") || references.LoadRefFromFile(4, 1, "good"));

    const REF_CH_INFO second = references.GetRefChInfo(2);
    EXPECT_TRUE(second.IsDrawnInRow(0));
    EXPECT_EQ(std::tuple(second.label, second.voltDiv, second.availableChannels), std::tuple("again", 200'000, 0b10U));
    EXPECT_EQ(second.frame.UnitBytes(0).data(), references.GetRefChInfo(0).frame.UnitBytes(0).data());

    references.SetRefChInfo(0, {.flags = REF_CH_INFO::kRemove});
    EXPECT_FALSE(references.GetRefChInfo(0).IsLoaded());
}

TEST(CursorReadouts, GivePositionsAndDistancesInTheChannelsUnit) {
    CtrlPanelParam panel = MakePanel();
    EXPECT_TRUE(CursorReadouts(panel, 0).isEmpty());

    // Channel 1 has its ground one division above the centre, at 1 V/div.
    panel.cursorMode[0] = CursorBit::kTime | CursorBit::kAmplitude | CursorBit::kReadFrequency;
    QList<CursorReadoutLine> lines = CursorReadouts(panel, 0);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, "t: -50 μs    t': 50 μs    1/Δt: 10 kHz");
    EXPECT_EQ(lines[1].text, "V: -1.5 V    V': -500 mV    ΔV: 1 V");

    panel.cursorMode[0] |= CursorBit::kNoTimeReadout;
    panel.probeCode[0] = ProbeKind::Current;
    lines = CursorReadouts(panel, 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].text.endsWith("ΔI: 1 A"));
}

}  // namespace
